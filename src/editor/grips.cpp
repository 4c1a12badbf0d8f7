/*
 * Decides by pure geometry and type rules whether a point touches a resizable edge, corner or line
 * end, and which pointer shape goes with it. hasGrips() answers for the type, gripAt() for the
 * position and gripWithheld() for the mode and keys of the moment; none of them calls the others,
 * so a caller has to combine them. Nothing here changes an object.
 */
#include "editor/grips.h"

#include <cstdlib>

namespace editor {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

// Whole pixels within 2 of each other: -1, 0 or +1 apart (in 64 bits: a damaged record may hold
// any 32-bit value).
bool within2(qint64 a, qint64 b) {
    return std::abs(a - b) < 2;
}

}  // namespace

bool hasGrips(const PageObject& o, Qt::KeyboardModifiers modifiers) {
    switch (static_cast<T>(o.type)) {
        case T::HyperLink:
        case T::Box:
        case T::Shape:
        case T::ShapeTip:
        case T::TextBox:
        case T::CheckBox:
        case T::Select: return true;
        case T::MessageText: return o.solid != 0;
        case T::SoundHL: return modifiers != Qt::AltModifier;
        default: return false;
    }
}

ResizeDirection gripAt(const PageObject& o, int px, int py) {
    // The corner goes first because the edges overlap it: with right 100 and bottom 50, the point
    // (100, 49) would also pass as the right edge.
    if (within2(px, o.right) && within2(py, o.bottom))
        return BottomRightCorner;
    // Both comparisons are strict, so a point exactly on the top left corner matches no edge and
    // gives NothingUnder.
    const bool betweenTopAndBottom = o.top < py && py < o.bottom;
    const bool betweenLeftAndRight = o.left < px && px < o.right;
    if (within2(px, o.left) && betweenTopAndBottom)
        return LeftEdge;
    if (within2(py, o.top) && betweenLeftAndRight)
        return TopEdge;
    if (within2(px, o.right) && betweenTopAndBottom)
        return RightEdge;
    if (within2(py, o.bottom) && betweenLeftAndRight)
        return BottomEdge;
    return NothingUnder;
}

bool nearLineSecondEnd(const PageObject& o, int px, int py) {
    return within2(px, o.right) && within2(py, o.bottom);
}

bool lineEndAt(const PageObject& o, int px, int py) {
    return nearLineSecondEnd(o, px, py) || (within2(px, o.left) && within2(py, o.top));
}

bool gripWithheld(const PageObject& o, ResizeDirection grip, const GripContext& c) {
    if (o.isType(T::HyperLink))
        return !c.designCtrlHeld;
    // The bottom right corner stays available without Ctrl; only the edges need it.
    if (o.isType(T::SoundHL))
        return grip != BottomRightCorner && !c.designCtrlHeld;
    if (o.isType(T::TextBox) || o.isType(T::CheckBox))
        return !(c.designMode && c.checkAnswersDown);
    return false;
}

// Opposite edges share a shape, and OnObject falls to 0 just like NothingUnder.
int pointerOf(ResizeDirection direction) {
    switch (direction) {
        case LineEnd: return 2;
        case BottomEdge:
        case TopEdge: return 7;
        case BottomRightCorner: return 8;
        case RightEdge:
        case LeftEdge: return 9;
        case OnLink: return 99;
        default: return 0;
    }
}

}  // namespace editor
