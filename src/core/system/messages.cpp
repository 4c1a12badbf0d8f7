/*
 * Shows a message in a box or, in unattended mode, answers it without one. showMessage is the
 * entry: unattended, it passes the text to the log file and the status text, each behind its own
 * switch, and takes its answer from defaultButtonResult; otherwise it hands the text to the
 * MessageBoxes object given at construction.
 */
#include "core/system/messages.h"

#include <QFile>

#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/system/mousepointer.h"
#include "platform/files/winpath.h"
#include "platform/text/codepages.h"

namespace core {

int defaultButtonResult(int buttons) {
    // With both default bits set the second button wins. In a two-button set a third default gives
    // the second button's answer.
    int button = 1;
    if (buttons & msgbox::DefaultButton2)
        button = 2;
    else if (buttons & msgbox::DefaultButton3)
        button = 3;

    // Mask tests, larger sets first: Retry/Cancel (binary 101) holds the bits of Yes/No
    // (100) and OK/Cancel (001), Yes/No/Cancel (011) those of Abort/Retry/Ignore (010).
    const auto has = [buttons](int set) { return (buttons & set) == set; };
    if (has(msgbox::RetryCancel))
        return button == 1 ? msgbox::Retry : msgbox::Cancel;
    if (has(msgbox::YesNoCancel))
        return button == 1 ? msgbox::Yes : button == 2 ? msgbox::No : msgbox::Cancel;
    if (has(msgbox::AbortRetryIgnore))
        return button == 1 ? msgbox::Abort : button == 2 ? msgbox::Retry : msgbox::Ignore;
    if (has(msgbox::YesNo))
        return button == 1 ? msgbox::Yes : msgbox::No;
    // OK/Cancel with Cancel as the default answers Cancel, not OK.
    if (has(msgbox::OkCancel))
        return button == 1 ? msgbox::Ok : msgbox::Cancel;
    return msgbox::Ok;
}

MessageLog::MessageLog(MessageBoxes& boxes) : boxes_(boxes) {}

void MessageLog::setLogFile(bool on, const QString& path) {
    logOn_ = on;
    logFile_ = path;
}

int MessageLog::showMessage(const QString& text, int buttons, const QString& title) {
    if (unattended_) {
        if (logOn_)
            appendToLogFile(text);
        // The start of the text is kept: with 250 characters stored, a message of 10 adds its
        // first 5, and later ones add nothing until clearStatusText.
        if (statusOn_)
            statusText_ = (statusText_ + text).left(MaxStatusLength);
        return defaultButtonResult(buttons);
    }
    // Lives until the box has returned its answer, so the earlier pointer comes back only then.
    const ArrowPointerScope arrow;
    return boxes_.msgBox(text, buttons, title);
}

void MessageLog::appendToLogFile(const QString& text) const {
    QFile file(platform::resolvePath(logFile_));
    // A failure is only reported here; showMessage still answers.
    if (logFile_.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCWarning(lcCore) << "Cannot append to the message log" << logFile_;
        return;
    }
    file.write(platform::encodeText(text + QStringLiteral("\r\n"), platform::CodePage::Windows1252));
}

}  // namespace core
