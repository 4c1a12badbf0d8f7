#include "desktop/windows/windowowners.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace desktop {
namespace {

QPointer<QWidget>& theMainWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The windows kept above the main window, as long as they live.
QList<QPointer<QWidget>>& keptAbove() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

constexpr const char* PassingProperty = "courseplayerPassingWindow";

bool isPassing(const QWidget* window) {
    return window->property(PassingProperty).toBool();
}

// The window a passing window stands above, or none.
QWidget* ownerOfPassing(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QWindow* owner = handle != nullptr ? handle->transientParent() : nullptr;
    if (owner == nullptr)
        return nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->windowHandle() == owner)
            return candidate;
    return nullptr;
}

// A window the learner can see: shown and not minimised; for a passing one, the first window
// under it that is not passing.
QWidget* seen(QWidget* window) {
    while (window != nullptr && isPassing(window))
        window = ownerOfPassing(window);
    return window != nullptr && window->isVisible() && !window->isMinimized() ? window : nullptr;
}

// The window system hears of a window's owner when the window is shown: a kept window that is
// up is shown again, after the new main window (which is being shown now), so that the window
// manager knows its owner by then.
void standAboveAgain(QWidget& kept, QWidget* owner) {
    if (!kept.isVisible()) {
        standAbove(kept, owner);
        return;
    }
    QMetaObject::invokeMethod(
        &kept,
        [kept = QPointer<QWidget>(&kept), owner = QPointer<QWidget>(owner)] {
            if (!kept || !kept->isVisible() || owner != mainWindow())
                return;
            kept->hide();
            standAbove(*kept, owner);
            kept->show();
        },
        Qt::QueuedConnection);
}

}  // namespace

void setMainWindow(QWidget* window) {
    theMainWindow() = window;
    keptAbove().removeAll(nullptr);
    for (const QPointer<QWidget>& kept : std::as_const(keptAbove()))
        standAboveAgain(*kept, window);
}

QWidget* mainWindow() {
    return theMainWindow().data();
}

void keepAboveMainWindow(QWidget& window) {
    keptAbove().removeAll(nullptr);
    if (!keptAbove().contains(&window))
        keptAbove().append(&window);
    standAbove(window, mainWindow());
}

void markPassing(QWidget& window) {
    window.setProperty(PassingProperty, true);
}

QWidget* ownerWindow() {
    if (QWidget* modal = seen(QApplication::activeModalWidget()))
        return modal;
    if (QWidget* main = seen(mainWindow()))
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
