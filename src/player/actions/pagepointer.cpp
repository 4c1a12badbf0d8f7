#include "player/actions/pagepointer.h"

#include "contracts/pageeditor.h"
#include "core/editions/editionbehaviour.h"
#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pageobject.h"
#include "player/actions/clickonobject.h"
#include "player/actions/mouseover.h"
#include "player/actions/pressstate.h"
#include "player/audio/dialoguelines.h"
#include "player/display/pagerepaint.h"
#include "player/display/pagescroll.h"
#include "player/pagecontext.h"

namespace player {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

bool hits(const PageObject& object, int x, int y) {
    return coursedata::isPointInObject(x, y, coursedata::boundsOf(object), object.type);
}

}  // namespace

PointerModes pointerModesFromAppState() {
    const core::AppState& state = core::appState();
    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    PointerModes modes;
    modes.designMode = state.modes.designMode;
    modes.filterContent = state.edition.filterContent;
    modes.soundlessDialogueLinesClickable = edition.soundlessDialogueLinesClickable;
    modes.otherButtonEditsEveryObject = edition.otherButtonEditsEveryObject;
    // The all-in-one pack's books of edition 19 offer no choice: the book, not the pack, decides
    // there, for that one book edition only.
    modes.scriptLineOffer = edition.scriptLineRightPress;
    if (modes.scriptLineOffer == core::ScriptLineRightPress::LearnerChoice && core::getBookEditionId() == 19)
        modes.scriptLineOffer = core::ScriptLineRightPress::Nothing;
    return modes;
}

contracts::PagePointerModes editorModesOf(const PointerModes& modes) {
    return {modes.designMode, modes.filterContent};
}

PagePointer::PagePointer(PageContext& context, PressState& press, ClickOnObject& click, MouseOver& hover,
                         Host& host, PageRepaint& page, const PageScroll& scroll,
                         contracts::PageEditor& editor)
    : context_(context),
      press_(press),
      click_(click),
      hover_(hover),
      host_(host),
      page_(page),
      scroll_(scroll),
      editor_(editor) {
}

void PagePointer::mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int pageX, int pageY) {
    const PointerModes modes = host_.pointerModes();
    press_.lastClickedSoundObject = -1;
    press_.soundKeepsPageStill = false;
    page_.showBackBuffer();
    const int x = pageX - scroll_.scrollPosition().x();
    const int y = pageY - scroll_.scrollPosition().y();
    using Kind = contracts::PagePointerEvent::Kind;
    // A grip of the current object under the pointer starts a resize: no object is hit then.
    const bool resizing = editor_.pagePointerEvent({.kind = Kind::Press,
                                                    .button = button,
                                                    .modifiers = modifiers,
                                                    .page = QPoint(pageX, pageY),
                                                    .modes = editorModesOf(modes)});
    bool ended = false;
    // Every object under the point acts in list order until one says to stop; an action may
    // change the list (a deleted object), so its size is read at every step.
    for (int i = 0; !resizing && i < static_cast<int>(context_.document.objects().size()); ++i) {
        const PageObject& object = context_.document.objects()[i];
        if (!hits(object, pageX, pageY))
            continue;
        if (!modes.designMode && isDialogueLine(object) &&
            coursedata::trimmedFieldText(object.picID).isEmpty() && !modes.soundlessDialogueLinesClickable) {
            ended = true;
            break;
        }
        if (designGestureEndsPress(modes, i, button, modifiers)) {
            ended = true;
            break;
        }
        press_.currentObjectIndex = i;
        if (button == Qt::LeftButton) {
            const ClickResult result = click_.clickOnObject(i, x, y, modifiers);
            if (result == ClickEndPress)
                ended = true;
            if (result != ClickGoOn)
                break;
        } else if (editsOnOtherButton(modes, i, button)) {
            // Outside design mode a sound link or script line is the learner's, whatever the
            // edition offers for it (nothing, too): the search ends with it.
            if (!modes.designMode && object.isType(T::SoundHL)) {
                host_.scriptLineRightPress(i, modes.scriptLineOffer, x, y);
                break;
            }
            if (editor_.editObject(i, x, y, modifiers) != 0)
                break;
        }
    }
    if (ended)
        return;
    if (!press_.objectClickTaken)
        host_.storeOpenEditBox();
    editor_.pagePointerEvent({.kind = Kind::PressEnd,
                              .button = button,
                              .modifiers = modifiers,
                              .page = QPoint(pageX, pageY),
                              .modes = editorModesOf(modes),
                              .mediaPlayerTookSound = press_.soundKeepsPageStill});
}

// In design mode Ctrl+Shift on an object without a picture turns its back colour into its
// complement (and the press goes on), Shift+Alt on one with a picture gives it the speaker
// number chosen with the editor keys; an armed tool refuses a press on an object.
bool PagePointer::designGestureEndsPress(const PointerModes& modes, int index, Qt::MouseButton button,
                                         Qt::KeyboardModifiers modifiers) {
    const bool noPicture = coursedata::trimmedFieldText(context_.document.at(index).picID).isEmpty();
    if (modes.designMode && button == Qt::LeftButton &&
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && noPicture)
        context_.document.changeObject(index, [](PageObject& o) { o.backColor = ~o.backColor; });
    if (modes.designMode && button == Qt::LeftButton && modifiers == (Qt::ShiftModifier | Qt::AltModifier) &&
        !noPicture) {
        const int role = editor_.selectedRole();
        context_.document.changeObject(index, [role](PageObject& o) { o.color = role; });
        return true;
    }
    if (editor_.toolActive()) {
        editor_.refuseToolOnObject();
        return true;
    }
    return false;
}

// Another button than the left opens the object's dialog: the right one in design mode;
// outside it the learner's own objects, and every object in some editions.
bool PagePointer::editsOnOtherButton(const PointerModes& modes, int index, Qt::MouseButton button) const {
    if (modes.designMode)
        return button == Qt::RightButton;
    return context_.document.at(index).fileType == 2 || modes.otherButtonEditsEveryObject;
}

int PagePointer::hoverTarget(int pageX, int pageY, bool& overLink) const {
    const bool filterContent = host_.pointerModes().filterContent;
    overLink = false;
    for (int i = 0; i < static_cast<int>(context_.document.objects().size()); ++i) {
        const PageObject& object = context_.document.objects()[i];
        if (!hits(object, pageX, pageY))
            continue;
        if (object.isMarkedInvisible(filterContent))
            return -1;
        overLink = object.isType(T::HyperLink) || object.isType(T::SoundHL);
        return i;
    }
    return -1;
}

void PagePointer::mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int pageX, int pageY) {
    if (editor_.pagePointerEvent({.kind = contracts::PagePointerEvent::Kind::Move,
                                  .buttons = buttons,
                                  .modifiers = modifiers,
                                  .page = QPoint(pageX, pageY),
                                  .modes = editorModesOf(host_.pointerModes())}))
        return;
    if (press_.objectClickTaken)
        return;
    bool overLink = false;
    const int target = hoverTarget(pageX, pageY, overLink);
    host_.setLinkCursor(overLink);
    hover_.mouseOver(target, context_.hoveredObject, modifiers);
    if (target < 0)
        context_.hoveredObject = -1;
}

void PagePointer::mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int pageX, int pageY) {
    press_.objectClickTaken = false;
    editor_.pagePointerEvent({.kind = contracts::PagePointerEvent::Kind::Release,
                              .button = button,
                              .modifiers = modifiers,
                              .page = QPoint(pageX, pageY),
                              .modes = editorModesOf(host_.pointerModes())});
}

}  // namespace player
