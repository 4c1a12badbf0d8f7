/*
 * Turns presses, moves and releases on the page surface into changes of page objects or of the
 * scroll position. The steps share two records: PointerState says which drag is on, and the page's
 * PressState holds the current object and the press point. A move with no drag on runs the hover
 * scan, which stores the direction that the next pressOnGrip() reads. pressAfterSearch() starts a
 * new object or a pan, later moves carry the drag on, and release() ends it and saves. Points
 * arrive as surface pixels while objects hold page coordinates, so the scroll values are added or
 * subtracted in between.
 */
#include "editor/objectpointer.h"

#include <algorithm>

#include "contracts/pageeditor.h"
#include "contracts/pageeditorhost.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/grips.h"
#include "editor/objectcreator.h"
#include "editor/objectmoves.h"
#include "editor/objectresize.h"
#include "editor/pagepan.h"

namespace editor {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

// "You can't insert on Objects, try somewhere else!"
constexpr int ToolOnObjectMessage = 148;

bool hits(const PageObject& o, int px, int py) {
    return coursedata::isPointInObject(px, py, coursedata::boundsOf(o), o.type);
}

bool hidden(const PageObject& o, const contracts::PagePointerModes& modes) {
    return o.isMarkedInvisible(modes.filterContent);
}

// Added to a surface point this gives the page point, and taken from an object's coordinate it
// gives the surface pixel: surface x 50 at a horizontal scroll of 200 is page x 250.
QPoint scrollOf(const contracts::PageEditorHost& host) {
    return {host.view.hScroll().value, host.view.vScroll().value};
}

}  // namespace

// State and creator are held by reference, so both must outlive this object; the hooks are its
// own, and each is tested before it is called.
ObjectPointer::ObjectPointer(EditorState& state, ObjectCreator& creator, PointerHooks hooks)
    : state_(state), creator_(creator), hooks_(std::move(hooks)) {
}

// The tool bar's pressed button is released; a press on a grip that the last move offered
// anchors the edge or end that stays put.
bool ObjectPointer::pressOnGrip(const contracts::PageEditorHost& host, int x, int y) {
    // This comes before the tests below, so the button is released even when the press takes no
    // grip.
    host.controls.releaseToolButton(state_.tool.lastToolButton);
    PointerState& p = state_.pointer;
    contracts::PressState& press = host.page.press();
    const coursedata::PageDocument& document = host.page.document();
    if (!document.contains(press.currentObjectIndex))
        return false;
    const PageObject& o = document.at(press.currentObjectIndex);
    const QPoint scroll = scrollOf(host);
    // The range test leans on the order of the enumerators: a direction placed between BottomEdge
    // and TopEdge counts as a grip here. The anchor is the top left corner in surface pixels, so
    // left 250 at scroll 200 gives 50.
    if (p.resizeDirection >= BottomEdge && p.resizeDirection <= TopEdge) {
        press.pressPointX = o.left - scroll.x();
        press.pressPointY = o.top - scroll.y();
        p.resizing = true;
    } else if (p.resizeDirection == LineEnd) {
        // The second end is tested first, so a press near both ends of a short line pulls the
        // second and anchors the first.
        if (nearLineSecondEnd(o, x + scroll.x(), y + scroll.y())) {
            press.pressPointX = o.left - scroll.x();
            press.pressPointY = o.top - scroll.y();
        } else if (lineEndAt(o, x + scroll.x(), y + scroll.y())) {
            // Pulling the first end makes the two ends trade places, because objectReSize() writes
            // the anchor to left and top. A line from (10, 10) to (90, 40) whose first end is
            // pulled to (20, 60) is stored as left 90, top 40, right 20, bottom 60.
            press.pressPointX = o.right - scroll.x();
            press.pressPointY = o.bottom - scroll.y();
        }
        p.resizing = true;
    }
    return p.resizing;
}

void ObjectPointer::refuseToolOnObject(const contracts::PageEditorHost&) {
    state_.tool.toolActive = false;
    // The hook's text takes precedence; the program's own string is loaded only when no hook is
    // set.
    const QString text = hooks_.getMessageText ? hooks_.getMessageText(ToolOnObjectMessage)
                                               : core::loadResString(ToolOnObjectMessage);
    if (hooks_.showMessage)
        hooks_.showMessage({text, 1, false, 0, QString()});
}

void ObjectPointer::pressAfterSearch(const contracts::PageEditorHost& host,
                                     const contracts::PagePointerModes& modes, Qt::MouseButton button,
                                     Qt::KeyboardModifiers modifiers, int x, int y, bool flagMediaPlayer) {
    contracts::PressState& press = host.page.press();
    PointerState& p = state_.pointer;
    // The modifiers are compared for equality, so a third modifier held as well duplicates
    // nothing. The press is not used up here and goes on to the tool and pan steps.
    if (modes.designMode && button == Qt::LeftButton && !press.objectClickTaken && hooks_.duplicateAtPoint) {
        if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            hooks_.duplicateAtPoint(x, y, true);
        else if (modifiers == (Qt::ControlModifier | Qt::AltModifier))
            hooks_.duplicateAtPoint(x, y, false);
    }
    if (button == Qt::LeftButton && state_.tool.toolActive) {
        PageObject& current = host.page.currentObject();
        current.left = x;
        current.top = y;
        creator_.addObjectWithActiveTool(host, x, y);
        // One press uses the tool once. The index noted in newObjectIndex lets move() keep that
        // object current and resizeAllowed() turn down the others until release() sets it back to
        // -1.
        state_.tool.toolActive = false;
        p.newObjectIndex = press.currentObjectIndex;
        return;
    }
    if (button != Qt::LeftButton || press.objectClickTaken || p.resizing)
        return;
    // A sound that a device took with the press (the media player) keeps the page still.
    p.panningPage = !flagMediaPlayer;
    // pan() measures its first step from this point.
    press.pressPointX = x;
    press.pressPointY = y;
}

void ObjectPointer::move(const contracts::PageEditorHost& host, const contracts::PagePointerModes& modes,
                         Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp must not be
    // given. A drag that leaves the surface goes on at its border.
    x = std::clamp(x, 0, std::max(0, host.view.backBufferWidth()));
    y = std::clamp(y, 0, std::max(0, host.view.surfaceSize().height()));
    PointerState& p = state_.pointer;
    const contracts::PressState& press = host.page.press();
    p.designCtrlHeld = modes.designMode && modifiers == Qt::ControlModifier;
    const bool toolActive = state_.tool.toolActive;
    // This first chain settles which object is current or pulls a gripped one; hovering is left
    // out while a tool is armed or an object press is held, so the current object cannot change
    // under the drag. The second chain below carries on a drawing or a pan.
    if (p.resizing && !toolActive)
        resizeCurrent(host, modes.designMode, static_cast<ResizeDirection>(p.resizeDirection), x, y);
    else if (p.newObjectIndex > 0)
        host.page.press().currentObjectIndex = p.newObjectIndex;
    else if (!p.resizing && !toolActive && !press.objectClickTaken)
        hoverScan(host, modes, modifiers, x, y);
    if (p.sizingNewObject)
        resizeCurrent(host, modes.designMode, BottomRightCorner, x, y);
    else if (p.drawingLine)
        resizeCurrent(host, modes.designMode, LineEnd, x, y);
    else if (p.panningPage)
        pan(host, x, y);
    if (buttons.testFlag(Qt::LeftButton) && press.objectClickTaken)
        moveCurrent(host, modes.designMode, modifiers, x, y);
    // The flag holds for one move only: hoverScan() and moveCurrent() read it during the call, and
    // nothing may find it set afterwards.
    p.designCtrlHeld = false;
}

void ObjectPointer::resizeCurrent(const contracts::PageEditorHost& host, bool designMode,
                                  ResizeDirection direction, int x, int y) {
    contracts::PressState& press = host.page.press();
    coursedata::PageDocument& document = host.page.document();
    const int index = press.currentObjectIndex;
    if (!document.contains(index) ||
        !resizeAllowed(document.at(index), index, state_.pointer.newObjectIndex, designMode))
        return;
    // The resize works on a copy, so the document is told of a change only when the rectangle
    // really differs.
    PageObject resized = document.at(index);
    QPoint anchor(press.pressPointX, press.pressPointY);
    const ResizeDirection goesOn = objectReSize(resized, direction, x, y, anchor, scrollOf(host));
    // When an edge crosses the opposite one, objectReSize() moves the anchor and returns another
    // direction. Both must be kept for the next move, or the drag would go on from the wrong edge.
    press.pressPointX = anchor.x();
    press.pressPointY = anchor.y();
    if (goesOn != direction)
        state_.pointer.resizeDirection = goesOn;
    if (!(resized == document.at(index)))
        document.changeObject(index, [&resized](PageObject& o) { o = resized; });
}

// The first object the pointer touches decides: a grip of an object that has grips makes it
// current and shows the grip's pointer; a withheld grip shows none (and a press then takes
// no grip of another object); a visible link gets the link hand.
void ObjectPointer::hoverScan(const contracts::PageEditorHost& host, const contracts::PagePointerModes& modes,
                              Qt::KeyboardModifiers modifiers, int x, int y) {
    const QPoint scroll = scrollOf(host);
    const int px = x + scroll.x();
    const int py = y + scroll.y();
    const GripContext grips{modifiers, modes.designMode, state_.pointer.designCtrlHeld,
                            host.page.checkAnswersDown()};
    // The direction is stored along with the pointer shape because pressOnGrip() takes its grip
    // from it, without testing the edges again.
    const auto show = [this, &host](ResizeDirection direction) {
        state_.pointer.resizeDirection = direction;
        host.view.setPointer(static_cast<contracts::PagePointerShape>(pointerOf(direction)));
    };
    int touched = -1;
    const coursedata::PageObjectList& objects = host.page.document().objects();
    for (int i = 0; i < static_cast<int>(objects.size()) && touched < 0; ++i) {
        const PageObject& o = objects[static_cast<size_t>(i)];
        if (o.isType(T::Line)) {
            // The ends are tested before the body, since a point on an end may hit the line as
            // well. Touching an end or a grip makes the object current; touching a body leaves the
            // current object as it was.
            if (lineEndAt(o, px, py)) {
                host.page.press().currentObjectIndex = i;
                show(LineEnd);
                touched = i;
            } else if (hits(o, px, py)) {
                show(OnObject);
                touched = i;
            }
        } else if (hasGrips(o, modifiers)) {
            if (const ResizeDirection grip = gripAt(o, px, py); grip != NothingUnder) {
                host.page.press().currentObjectIndex = i;
                show(gripWithheld(o, grip, grips) ? OnObject : grip);
                touched = i;
            } else if (hits(o, px, py)) {
                const bool link = o.isType(T::HyperLink) || o.isType(T::SoundHL);
                show(link && !hidden(o, modes) && !grips.designCtrlHeld ? OnLink : OnObject);
                touched = i;
            }
        } else if (hits(o, px, py)) {
            show(OnObject);
            touched = i;
        }
    }
    // A hidden object still ends the scan and keeps the pointer shape chosen above, but it is
    // reported as -1, like free page area.
    if (touched >= 0 && !hidden(objects[static_cast<size_t>(touched)], modes)) {
        host.view.hoverOver(touched, modifiers);
        return;
    }
    host.view.hoverOver(-1, modifiers);
    if (touched < 0)
        show(NothingUnder);
}

void ObjectPointer::pan(const contracts::PageEditorHost& host, int x, int y) {
    contracts::PressState& press = host.page.press();
    // The distance is the old point minus the new one, so the page follows the hand: pressed at
    // 300 and moved to 280, it passes 20. An empty result leaves that scroll bar alone.
    if (const auto h = pannedValue(host.view.hScroll(), press.pressPointX - x, false))
        host.view.setHScrollValue(*h);
    if (const auto v = pannedValue(host.view.vScroll(), press.pressPointY - y, true))
        host.view.setVScrollValue(*v);
    // The press point moves along, so the next step counts only the distance since this one.
    press.pressPointX = x;
    press.pressPointY = y;
}

void ObjectPointer::moveCurrent(const contracts::PageEditorHost& host, bool designMode,
                                Qt::KeyboardModifiers modifiers, int x, int y) {
    contracts::PressState& press = host.page.press();
    coursedata::PageDocument& document = host.page.document();
    const int index = press.currentObjectIndex;
    if (!document.contains(index))
        return;
    const MoveContext gates{modifiers, designMode, state_.pointer.designCtrlHeld,
                            host.page.checkAnswersDown()};
    // A refused move leaves the press point where it was, so the distance keeps adding up while
    // the move is refused.
    if (!moveAllowed(document.at(index), gates))
        return;
    // Old point minus new one: a drag to the right from 110 to 120 gives dx -10. The helpers below
    // take the distance with this sign.
    const int dx = press.pressPointX - x;
    const int dy = press.pressPointY - y;
    // With Ctrl alone, a select area takes its members along; they are moved first, while the area
    // still has its old place.
    if (document.at(index).isType(T::Select) && modifiers == Qt::ControlModifier)
        document.changeObjects([index, dx, dy](coursedata::PageObjectList& objects) {
            moveSelectAreaMembers(objects, index, dx, dy);
        });
    document.changeObject(index, [dx, dy, modifiers](PageObject& o) { moveObject(o, dx, dy, modifiers); });
    press.pressPointX = x;
    press.pressPointY = y;
}

void ObjectPointer::release(const contracts::PageEditorHost& host, const contracts::PagePointerModes& modes) {
    PointerState& p = state_.pointer;
    contracts::PressState& press = host.page.press();
    p.panningPage = false;
    press.objectClickTaken = false;
    p.resizing = false;
    p.sizingNewObject = false;
    p.drawingLine = false;
    state_.tool.toolActive = false;
    host.view.setPointer(contracts::PagePointerShape::Default);
    p.resizeDirection = NothingUnder;
    // The page is saved on every release, whether or not the gesture changed an object.
    host.page.savePage();
    p.newObjectIndex = -1;
    const coursedata::PageDocument& document = host.page.document();
    // The current object outlives the release, so its index is checked again before the area's
    // properties are refreshed.
    if (modes.designMode && document.contains(press.currentObjectIndex) &&
        document.at(press.currentObjectIndex).isType(T::Select) && hooks_.refreshProperties)
        hooks_.refreshProperties(press.currentObjectIndex);
}

}  // namespace editor
