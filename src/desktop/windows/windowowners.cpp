#include "desktop/windows/windowowners.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace desktop {
namespace {

QPointer<QWidget>& mainWindow() {
    static QPointer<QWidget> window;
    return window;
}

// A window the learner can see: shown and not minimised.
QWidget* seen(QWidget* window) {
    return window != nullptr && window->isVisible() && !window->isMinimized() ? window : nullptr;
}

}  // namespace

void setMainWindow(QWidget* window) {
    mainWindow() = window;
}

QWidget* ownerWindow() {
    if (QWidget* modal = seen(QApplication::activeModalWidget()))
        return modal;
    if (QWidget* main = seen(mainWindow().data()))
        return main;
    return seen(QApplication::activeWindow());
}

void standAbove(QWidget& window, QWidget* owner) {
    if (owner == nullptr || owner->window() == &window)
        return;
    // The native window is made now, so that the owner is set before the window manager maps it.
    window.winId();
    QWindow* handle = window.windowHandle();
    QWindow* ownerHandle = owner->window()->windowHandle();
    if (handle != nullptr && ownerHandle != nullptr)
        handle->setTransientParent(ownerHandle);
}

ModalWindowOwners::ModalWindowOwners() {
    qApp->installEventFilter(this);
}

ModalWindowOwners::~ModalWindowOwners() {
    qApp->removeEventFilter(this);
}

// The show event comes before the window is mapped, while the window being shown is not yet
// the modal window on top.
bool ModalWindowOwners::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && window->isModal() && window->parentWidget() == nullptr)
        standAbove(*window, ownerWindow());
    return false;
}

}  // namespace desktop
