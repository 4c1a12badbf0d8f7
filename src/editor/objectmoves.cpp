/*
 * Decides whether a page object may be dragged and applies the shift to its coordinates.
 * moveAllowed only answers, so callers must ask it before moveObject, which tests nothing itself.
 * Select area members are shifted whole, without those gates.
 */
#include "editor/objectmoves.h"

#include "coursedata/pageobjects/objectgeometry.h"
#include "editor/editorstate.h"

namespace editor {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

bool moveAllowed(const PageObject& o, const MoveContext& c) {
    switch (static_cast<T>(o.type)) {
        case T::HyperLink:
        case T::Sound:
        case T::RolePlay:
        case T::HLI:
        case T::Movie:
        case T::Message:
        case T::MessageText:
            // Passing this case is not enough: the object still has to get through the tests below
            // the switch.
            if (!c.designCtrlHeld)
                return false;
            break;
        case T::SoundHL:
            if (!c.designCtrlHeld && c.modifiers != Qt::AltModifier)
                return false;
            break;
        default: break;
    }
    if (o.fileType == 3 && !c.designMode && c.modifiers != Qt::AltModifier)
        return false;
    if (o.isType(T::TextBox) && c.designMode && !c.checkAnswersDown)
        return false;
    if ((o.isType(T::TextBox) || o.isType(T::CheckBox)) && !c.designMode)
        return false;
    // The modifiers are compared as a whole, so Ctrl with Shift does not move a CheckBox.
    return !(o.isType(T::CheckBox) && c.modifiers != Qt::ControlModifier);
}

namespace {

bool carriesRightAndBottom(const PageObject& o, Qt::KeyboardModifiers modifiers) {
    switch (static_cast<T>(o.type)) {
        case T::HyperLink:
        case T::Box:
        case T::Shape:
        case T::ShapeTip:
        case T::Line:
        case T::Script:
        case T::Select: return true;
        case T::MessageText: return o.solid != 0;
        case T::SoundHL:
        case T::TextBox:
        case T::CheckBox: return modifiers != Qt::AltModifier;
        default: return false;
    }
}

}  // namespace

void moveObject(PageObject& o, int dx, int dy, Qt::KeyboardModifiers modifiers) {
    // The shift is subtracted: with left at 100, a dx of -5 gives 105.
    o.left -= dx;
    o.top -= dy;
    if (carriesRightAndBottom(o, modifiers)) {
        o.right -= dx;
        o.bottom -= dy;
    }
}

bool isSelectAreaMember(const PageObject& area, const PageObject& o) {
    // A corner exactly on the area's edge is outside: with left 10, an object at 10 is no member,
    // one at 11 is.
    return area.left < o.left && o.left < area.right && area.top < o.top && o.top < area.bottom;
}

void moveSelectAreaMembers(coursedata::PageObjectList& objects, int areaIndex, int dx, int dy) {
    if (areaIndex < 0 || areaIndex >= static_cast<int>(objects.size()))
        return;
    const PageObject area = objects[static_cast<size_t>(areaIndex)];
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        PageObject& o = objects[static_cast<size_t>(i)];
        // The area is skipped and keeps its place, so each object is tested against the same
        // rectangle.
        if (i == areaIndex || !isSelectAreaMember(area, o))
            continue;
        o.left -= dx;
        o.right -= dx;
        o.top -= dy;
        o.bottom -= dy;
    }
}

bool checkPointInObjects(const coursedata::PageObjectList& objects, int x, int y) {
    for (const PageObject& o : objects) {
        if (coursedata::isPointInObject(x, y, coursedata::boundsOf(o), o.type))
            return true;
    }
    return false;
}

}  // namespace editor
