/*
 * Answers each request for a speech window with a log entry and a message box, without reading the
 * request, and passes the folder request to the system's dialog.
 */
#include "player/audio/interimscriptwindows.h"

#include <QFileDialog>

#include "core/messages/messageboxes.h"
#include "player/logging.h"

namespace player {

void InterimScriptWindows::notAvailable(const QString& what) {
    qCInfo(lcPlayer) << what << "is not available yet";
    messages_.showMessageForm({what + QStringLiteral(" is not available yet."), 1, false, 0, QString()});
}

bool InterimScriptWindows::showSentenceWindow(const SentenceRequest&) {
    notAvailable(QStringLiteral("The sentence window"));
    return false;
}

void InterimScriptWindows::showSentencePronounce(const PronounceRequest&) {
    notAvailable(QStringLiteral("The pronunciation window"));
}

QString InterimScriptWindows::chooseDir(const QString& caption) {
    const QString folder = QFileDialog::getExistingDirectory(nullptr, caption);
    // A cancelled dialog stays empty, so the caller never receives a lone "/" as a folder.
    return folder.isEmpty() ? QString() : folder + u'/';
}

}  // namespace player
