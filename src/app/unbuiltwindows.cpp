#include "app/unbuiltwindows.h"

#include <QLoggingCategory>

#include "core/messages/messageboxes.h"

namespace app {
namespace {

Q_LOGGING_CATEGORY(lcUnbuilt, "courseplayer.app.unbuilt")

}  // namespace

void UnbuiltWindows::notAvailable(const QString& what) {
    qCInfo(lcUnbuilt) << what << "is not available yet";
    messages_.showMessageForm({what + QStringLiteral(" is not available yet."), 1, false, 0, QString()});
}

// The announcement window opens by itself at start-up: a box would greet every start.
void UnbuiltWindows::loadFormInternet() {
    qCInfo(lcUnbuilt) << "The announcement window is not available yet";
}

void UnbuiltWindows::showMovieGame(const QString&) {
    notAvailable(QStringLiteral("The movie game"));
}

void UnbuiltWindows::startRolePlay(const contracts::RolePlayRequest&) {
    notAvailable(QStringLiteral("The role-play window"));
}

void UnbuiltWindows::showSentencePronounce(const contracts::PronounceRequest&) {
    notAvailable(QStringLiteral("The pronunciation window"));
}

void UnbuiltWindows::showCompareVoice(const QString&) {
    notAvailable(QStringLiteral("The voice comparison window"));
}

void UnbuiltWindows::setVoiceCommand(const QString& words, int formId, bool) {
    qCDebug(lcUnbuilt) << "no voice-command hub for the words of window" << formId << words;
}

}  // namespace app
