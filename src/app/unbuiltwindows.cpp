/*
 * Logs requests under one logging category; notAvailable also puts up a message box naming what
 * was asked for, while setVoiceCommand writes a debug line and changes nothing else.
 */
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

void UnbuiltWindows::setVoiceCommand(const QString& words, int formId, bool) {
    qCDebug(lcUnbuilt) << "no voice-command hub for the words of window" << formId << words;
}

}  // namespace app
