#include "app/unbuiltwindows.h"

#include <QLoggingCategory>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"

namespace app {
namespace {

Q_LOGGING_CATEGORY(lcUnbuilt, "courseplayer.app.unbuilt")

}  // namespace

void UnbuiltWindows::notAvailable(const QString& what) {
    qCInfo(lcUnbuilt) << what << "is not available yet";
    messages_.showMessageForm({what + QStringLiteral(" is not available yet."), 1, false, 0, QString()});
}

void UnbuiltWindows::setVoiceCommand(const QString& words, int formId, bool) {
    qCDebug(lcUnbuilt) << "no voice-command hub for the words of window" << formId << words;
}

void UnbuiltWindows::copyandPasteControl() {
    if (core::appState().modes.designMode)
        notAvailable(QStringLiteral("The duplicate of page objects"));
}

// Said once per press: a result other than 0 ends the press's search for further objects.
int UnbuiltWindows::editObject(int, int, int, int) {
    if (!core::appState().modes.designMode)
        return 0;
    notAvailable(QStringLiteral("The object's dialog"));
    return 1;
}

}  // namespace app
