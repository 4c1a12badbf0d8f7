#pragma once
#include <QObject>
#include <QPoint>
#include <functional>

#include "skins/windows/windowdrag.h"

class QMouseEvent;
class QWidget;

namespace skins {

class ControlTimer;

// Drags a window that has no title bar by its background, the one way every such window is
// dragged: a press of one of `buttons` keeps the press point (WindowDrag) and starts the 5 ms
// timer "TimerMove", whose ticks move the window after the pointer; the release stops it. A
// window that is minimised, maximised or full screen stays where it is, and one that is hidden
// ends the drag. The window hands its own presses and releases in.
class WindowDragger : public QObject {
    Q_OBJECT
public:
    // The cursor position on the screen (QCursor::pos by default; tests give their own).
    using CursorSource = std::function<QPoint()>;

    explicit WindowDragger(QWidget& window, Qt::MouseButtons buttons = Qt::LeftButton);

    void press(const QMouseEvent& event);
    void release();
    bool isDragging() const { return drag_.isDragging(); }
    // Where the drag took the window (window pixels); x 0: no drag.
    QPoint grabOffset() const { return drag_.grabOffset(); }

    // One tick of the timer: the window follows the pointer.
    void follow();
    void setCursorSource(CursorSource source) { cursor_ = std::move(source); }

private:
    QWidget& window_;
    Qt::MouseButtons buttons_;
    ControlTimer* timer_;
    WindowDrag drag_;
    CursorSource cursor_;
};

}  // namespace skins
