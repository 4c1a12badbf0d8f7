/*
 * Turns a failed speech probe or a screen warning into message boxes, and ends the program through
 * ProgramExit when the learner's answer calls for it. The speech check probes once and uses that
 * one result for both the log line and the install text. The screen warning measures nothing, so
 * its caller decides when it is due.
 */
#include "core/checks/componentchecks.h"

#include "core/checks/componentprobe.h"
#include "core/logging.h"
#include "core/messages/messageboxes.h"
#include "core/startup/programexit.h"

namespace core {

namespace checktext {
// `problem` lands in mid-sentence and gets its full stop here, so it is passed without one.
QString installText(const QString& component, const QString& problem, const QString& packages) {
    return component + QStringLiteral(" cannot be used: ") + problem + QStringLiteral(".\r\nInstall ") +
           packages + QStringLiteral(" (ask your administrator), then start the program again.");
}
}  // namespace checktext

namespace {

const QString kResolutionWarning = QStringLiteral(
    "For better resolution set your windows reolution to : 1024x768\r\n"
    "you can set it from this address:\r\n"
    "Control Panel-> Display-> Settings -> Screen resolution");

}  // namespace

ComponentChecks::ComponentChecks(MessageBoxes& messages, ProgramExit& exit, const ComponentProbe& probe)
    : messages_(messages), exit_(exit), probe_(probe) {
}

bool ComponentChecks::checkSpeechEngine() {
    const ComponentStatus speech = probe_.speechRecognizer();
    if (speech.installed)
        return false;
    qCWarning(lcCore) << "speech recognition cannot be used:" << speech.problem;
    // Any answer but Ok keeps the program running, and the caller gets the same false as with a
    // working engine.
    if (messages_.showMessageForm({checktext::SpeechQuestion, -3355, false, 0, QString()}) != msgbox::Ok)
        return false;
    messages_.showMessageForm(
        {checktext::installText(QStringLiteral("The speech engine"), speech.problem, speech.whatToInstall), 1,
         false, 0, QString()});
    exit_.exitProgram();
    return false;
}

void ComponentChecks::warnScreenResolution() {
    messages_.msgBox(kResolutionWarning);
    // The Windows program opened the display settings here; the desktop's own settings
    // serve on Linux, and no program is started for them.
    const int answer = messages_.msgBox(
        QStringLiteral("Please set your 'Screen resolution' and press Ok to continue."),
        msgbox::OkCancel | msgbox::Exclamation, QStringLiteral("Screen resolution warning!"));
    // Just Cancel ends the program; after another answer the caller goes on without the screen
    // being measured again.
    if (answer == msgbox::Cancel)
        exit_.exitProgram();
}

}  // namespace core
