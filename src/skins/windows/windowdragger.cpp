/*
 * Moves a window after the pointer by polling: a press arms the drag and its timer, each tick
 * reads the cursor and moves the window, and a release or a hidden window disarms both.
 */
#include "skins/windows/windowdragger.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include "skins/controls/controltimer.h"

namespace skins {

WindowDragger::WindowDragger(QWidget& window, Qt::MouseButtons buttons)
    : QObject(&window),
      window_(window),
      buttons_(buttons),
      timer_(new ControlTimer(5, this)),
      cursor_([] { return QCursor::pos(); }) {
    timer_->setObjectName(QStringLiteral("TimerMove"));
    connect(timer_, &ControlTimer::timeout, this, &WindowDragger::follow);
}

void WindowDragger::press(const QMouseEvent& event) {
    if (!(buttons_ & event.button()))
        return;
    drag_.begin(event.position().toPoint());
    // A press at x 0 starts the timer too, but its ticks get no position and move nothing until
    // the release.
    timer_->setEnabled(true);
}

void WindowDragger::release() {
    drag_.end();
    timer_->setEnabled(false);
}

void WindowDragger::follow() {
    // A window that has gone (unloaded, closed) while the button was held ends its drag.
    if (!window_.isVisible()) {
        release();
        return;
    }
    const std::optional<QPoint> position = drag_.windowPosition(cursor_());
    if (!position || window_.isMinimized() || window_.isMaximized() || window_.isFullScreen())
        return;
    // A window pressed at (30, 10) with the pointer now at screen (500, 300) goes to (470, 290).
    window_.move(*position);
}

}  // namespace skins
