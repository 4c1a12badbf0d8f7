/*
 * Hands a text to the system clipboard through Qt, once the running application object has proved
 * to be one that has a clipboard.
 */
#include "platform/clipboard/clipboardtext.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/logging.h"

namespace platform {

void setClipboardText(const QString& text) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        qCWarning(lcPlatform) << "no clipboard without a graphical application; not copied:" << text;
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace platform
