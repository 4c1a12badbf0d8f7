/*
 * Decides whether an object may be resized and computes its new rectangle, reading the anchor and
 * pointer in surface pixels and writing page coordinates.
 */
#include "editor/objectresize.h"

#include <algorithm>
#include <utility>

namespace editor {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

bool resizeAllowed(const PageObject& object, int index, int newObjectIndex, bool designMode) {
    if (!designMode && (object.fileType == 1 || object.fileType == 3))
        return false;
    return !(newObjectIndex > 0 && newObjectIndex != index);
}

ResizeDirection objectReSize(PageObject& o, ResizeDirection direction, int x, int y, QPoint& anchor,
                             QPoint scroll) {
    const int ax = anchor.x();
    const int ay = anchor.y();
    const int hs = scroll.x();
    const int vs = scroll.y();
    switch (direction) {
        case LineEnd:
            o.left = ax + hs;
            o.top = ay + vs;
            o.right = x + hs;
            o.bottom = y + vs;
            break;
        case BottomEdge:
            o.top = std::min(ay, y) + vs;
            o.bottom = std::max(ay, y) + vs;
            break;
        case BottomRightCorner:
            o.left = std::min(ax, x) + hs;
            o.right = std::max(ax, x) + hs;
            o.top = std::min(ay, y) + vs;
            o.bottom = std::max(ay, y) + vs;
            break;
        case RightEdge:
            o.left = std::min(ax, x) + hs;
            o.right = std::max(ax, x) + hs;
            break;
        // Left 100, right 200, pulled to x 230 without scroll: the swap below stores 200 to 230,
        // and the drag goes on as RightEdge with anchor 200.
        case LeftEdge: o.left = x + hs; break;
        case TopEdge: o.top = y + vs; break;
        // Directions that pull nothing leave the object and anchor untouched.
        default: return direction;
    }
    // Swapping the coordinates of a line one axis at a time would change its slope, so it leaves
    // before the swaps.
    if (o.isType(T::Line))
        return direction;
    if (o.right < o.left) {
        std::swap(o.left, o.right);
        direction = RightEdge;
        anchor.setX(o.left - hs);
    }
    if (o.bottom < o.top) {
        std::swap(o.top, o.bottom);
        direction = BottomEdge;
        anchor.setY(o.top - vs);
    }
    return direction;
}

}  // namespace editor
