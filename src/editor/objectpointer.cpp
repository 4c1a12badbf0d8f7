#include "editor/objectpointer.h"

#include <algorithm>

#include "contracts/pageeditor.h"
#include "core/messages/messageboxes.h"
#include "core/messages/stringresources.h"
#include "core/state/appstate.h"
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

bool hidden(const PageObject& o) {
    return o.isMarkedInvisible(core::appState().edition.filterContent);
}

QPoint scrollOf(const contracts::PageEditorHost& site) {
    return {site.hScroll().value, site.vScroll().value};
}

}  // namespace

ObjectPointer::ObjectPointer(EditorState& state, ObjectCreator& creator, PointerHooks hooks)
    : state_(state), creator_(creator), hooks_(std::move(hooks)) {
}

// The tool bar's pressed button is released; a press on a grip that the last move offered
// anchors the edge or end that stays put.
bool ObjectPointer::pressOnGrip(contracts::PageEditorHost& site, int, int, int x, int y) {
    site.releaseToolButton(state_.tool.lastToolButton);
    PointerState& p = state_.pointer;
    contracts::PressState& press = site.press();
    const coursedata::PageDocument& document = site.document();
    if (!document.contains(press.currentObjectIndex))
        return false;
    const PageObject& o = document.at(press.currentObjectIndex);
    const QPoint scroll = scrollOf(site);
    if (p.resizeDirection >= BottomEdge && p.resizeDirection <= TopEdge) {
        press.pressPointX = o.left - scroll.x();
        press.pressPointY = o.top - scroll.y();
        p.resizing = true;
    } else if (p.resizeDirection == LineEnd) {
        if (nearLineSecondEnd(o, x + scroll.x(), y + scroll.y())) {
            press.pressPointX = o.left - scroll.x();
            press.pressPointY = o.top - scroll.y();
        } else if (lineEndAt(o, x + scroll.x(), y + scroll.y())) {
            press.pressPointX = o.right - scroll.x();
            press.pressPointY = o.bottom - scroll.y();
        }
        p.resizing = true;
    }
    return p.resizing;
}

void ObjectPointer::refuseToolOnObject(contracts::PageEditorHost&) {
    state_.tool.toolActive = false;
    const QString text = hooks_.getMessageText ? hooks_.getMessageText(ToolOnObjectMessage)
                                               : core::loadResString(ToolOnObjectMessage);
    if (hooks_.showMessage)
        hooks_.showMessage({text, 1, false, 0, QString()});
}

void ObjectPointer::pressAfterSearch(contracts::PageEditorHost& site, int button, int shift, int x, int y,
                                     bool flagMediaPlayer) {
    contracts::PressState& press = site.press();
    PointerState& p = state_.pointer;
    if (core::appState().modes.designMode && button == LeftButton && !press.objectClickTaken &&
        hooks_.duplicateAtPoint) {
        if (shift == shift::CtrlShift)
            hooks_.duplicateAtPoint(x, y, true);
        else if (shift == shift::CtrlAlt)
            hooks_.duplicateAtPoint(x, y, false);
    }
    if (button == LeftButton && state_.tool.toolActive) {
        PageObject& current = site.currentObject();
        current.left = x;
        current.top = y;
        creator_.addObjectWithActiveTool(site, x, y);
        state_.tool.toolActive = false;
        p.newObjectIndex = press.currentObjectIndex;
        return;
    }
    if (button != LeftButton || press.objectClickTaken || p.resizing)
        return;
    // A sound that a device took with the press (the media player) keeps the page still.
    p.panningPage = !flagMediaPlayer;
    press.pressPointX = x;
    press.pressPointY = y;
}

void ObjectPointer::move(contracts::PageEditorHost& site, int button, int shift, int x, int y) {
    x = std::clamp(x, 0, std::max(0, site.backBufferWidth()));
    y = std::clamp(y, 0, std::max(0, site.surfaceSize().height()));
    PointerState& p = state_.pointer;
    const contracts::PressState& press = site.press();
    p.designCtrlHeld = core::appState().modes.designMode && shift == shift::CtrlAlone;
    const bool toolActive = state_.tool.toolActive;
    if (p.resizing && !toolActive)
        resizeCurrent(site, static_cast<ResizeDirection>(p.resizeDirection), x, y);
    else if (p.newObjectIndex > 0)
        site.press().currentObjectIndex = p.newObjectIndex;
    else if (!p.resizing && !toolActive && !press.objectClickTaken)
        hoverScan(site, shift, x, y);
    if (p.sizingNewObject)
        resizeCurrent(site, BottomRightCorner, x, y);
    else if (p.drawingLine)
        resizeCurrent(site, LineEnd, x, y);
    else if (p.panningPage)
        pan(site, x, y);
    if ((button & LeftButton) != 0 && press.objectClickTaken)
        moveCurrent(site, shift, x, y);
    p.designCtrlHeld = false;
}

void ObjectPointer::resizeCurrent(contracts::PageEditorHost& site, ResizeDirection direction, int x, int y) {
    contracts::PressState& press = site.press();
    coursedata::PageDocument& document = site.document();
    const int index = press.currentObjectIndex;
    if (!document.contains(index) ||
        !resizeAllowed(document.at(index), index, state_.pointer.newObjectIndex, core::appState().modes.designMode))
        return;
    PageObject resized = document.at(index);
    QPoint anchor(press.pressPointX, press.pressPointY);
    const ResizeDirection goesOn = objectReSize(resized, direction, x, y, anchor, scrollOf(site));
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
void ObjectPointer::hoverScan(contracts::PageEditorHost& site, int shift, int x, int y) {
    const QPoint scroll = scrollOf(site);
    const int px = x + scroll.x();
    const int py = y + scroll.y();
    const GripContext grips{shift, core::appState().modes.designMode, state_.pointer.designCtrlHeld,
                            site.checkAnswersDown()};
    const auto show = [this, &site](ResizeDirection direction) {
        state_.pointer.resizeDirection = direction;
        site.setPointer(static_cast<contracts::PagePointerShape>(pointerOf(direction)));
    };
    int touched = -1;
    const coursedata::PageObjectList& objects = site.document().objects();
    for (int i = 0; i < static_cast<int>(objects.size()) && touched < 0; ++i) {
        const PageObject& o = objects[static_cast<size_t>(i)];
        if (o.isType(T::Line)) {
            if (lineEndAt(o, px, py)) {
                site.press().currentObjectIndex = i;
                show(LineEnd);
                touched = i;
            } else if (hits(o, px, py)) {
                show(OnObject);
                touched = i;
            }
        } else if (hasGrips(o, shift)) {
            if (const ResizeDirection grip = gripAt(o, px, py); grip != NothingUnder) {
                site.press().currentObjectIndex = i;
                show(gripWithheld(o, grip, grips) ? OnObject : grip);
                touched = i;
            } else if (hits(o, px, py)) {
                const bool link = o.isType(T::HyperLink) || o.isType(T::SoundHL);
                show(link && !hidden(o) && !grips.designCtrlHeld ? OnLink : OnObject);
                touched = i;
            }
        } else if (hits(o, px, py)) {
            show(OnObject);
            touched = i;
        }
    }
    if (touched >= 0 && !hidden(objects[static_cast<size_t>(touched)])) {
        site.hoverOver(touched, shift);
        return;
    }
    site.hoverOver(-1, shift);
    if (touched < 0)
        show(NothingUnder);
}

void ObjectPointer::pan(contracts::PageEditorHost& site, int x, int y) {
    contracts::PressState& press = site.press();
    if (const auto h = pannedValue(site.hScroll(), press.pressPointX - x, false))
        site.setHScrollValue(*h);
    if (const auto v = pannedValue(site.vScroll(), press.pressPointY - y, true))
        site.setVScrollValue(*v);
    press.pressPointX = x;
    press.pressPointY = y;
}

void ObjectPointer::moveCurrent(contracts::PageEditorHost& site, int shift, int x, int y) {
    contracts::PressState& press = site.press();
    coursedata::PageDocument& document = site.document();
    const int index = press.currentObjectIndex;
    if (!document.contains(index))
        return;
    const MoveContext gates{shift, core::appState().modes.designMode, state_.pointer.designCtrlHeld,
                            site.checkAnswersDown()};
    if (!moveAllowed(document.at(index), gates))
        return;
    const int dx = press.pressPointX - x;
    const int dy = press.pressPointY - y;
    if (document.at(index).isType(T::Select) && shift == shift::CtrlAlone)
        document.changeObjects([index, dx, dy](coursedata::PageObjectList& objects) {
            moveSelectAreaMembers(objects, index, dx, dy);
        });
    document.changeObject(index, [dx, dy, shift](PageObject& o) { moveObject(o, dx, dy, shift); });
    press.pressPointX = x;
    press.pressPointY = y;
}

void ObjectPointer::release(contracts::PageEditorHost& site) {
    PointerState& p = state_.pointer;
    contracts::PressState& press = site.press();
    p.panningPage = false;
    press.objectClickTaken = false;
    p.resizing = false;
    p.sizingNewObject = false;
    p.drawingLine = false;
    state_.tool.toolActive = false;
    site.setPointer(contracts::PagePointerShape::Default);
    p.resizeDirection = NothingUnder;
    site.saveObjects2File();
    p.newObjectIndex = -1;
    const coursedata::PageDocument& document = site.document();
    if (core::appState().modes.designMode && document.contains(press.currentObjectIndex) &&
        document.at(press.currentObjectIndex).isType(T::Select) && hooks_.refreshProperties)
        hooks_.refreshProperties(press.currentObjectIndex);
}

}  // namespace editor
