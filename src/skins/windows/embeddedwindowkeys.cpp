#include "skins/windows/embeddedwindowkeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace skins {

EmbeddedWindowKeys::EmbeddedWindowKeys(QWidget& window) : QObject(&window), window_(window) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &EmbeddedWindowKeys::focusMovedTo);
}

void EmbeddedWindowKeys::focusMovedTo(QWindow* focused) {
    QWindow* own = window_.windowHandle();
    if (focused == nullptr || own == nullptr || focused == own)
        return;
    QWindow* top = focused;
    while (top->parent() != nullptr)
        top = top->parent();
    // Installed once: a filter installed again only moves to the front.
    if (top == own)
        focused->installEventFilter(this);
}

bool EmbeddedWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const QKeyEvent& key = static_cast<const QKeyEvent&>(*event);
    // The window's key handler, as if the key had been typed into the window itself.
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(&window_, &copy);
    return copy.isAccepted();
}

}  // namespace skins
