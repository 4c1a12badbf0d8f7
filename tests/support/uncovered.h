#pragma once
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace testsupport {

// True when a click at the control's middle or near any of its corners lands on the control
// itself (or on a part of it): no other control of its window stands over it there.
inline bool takesItsOwnClicks(QWidget& control) {
    QWidget* window = control.window();
    const QRect inside = control.rect().adjusted(2, 2, -3, -3);
    for (const QPoint p :
         {inside.center(), inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
        QWidget* hit = window->childAt(control.mapTo(window, p));
        if (hit != &control && !control.isAncestorOf(hit))
            return false;
    }
    return true;
}

}  // namespace testsupport
