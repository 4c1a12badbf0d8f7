#pragma once
#include "player/actions/pressstate.h"

namespace contracts {
class PageEditor;
struct PagePointerModes;
}  // namespace contracts
namespace core {
enum class ScriptLineRightPress;
}

namespace player {

class ClickOnObject;
class MouseOver;
class PageRepaint;
class PageScroll;
struct PageContext;

// The mode and the edition a gesture on the page is handled in, as they are when it comes.
struct PointerModes {
    bool designMode = false;
    // `FilterContent`: objects marked for filtered content count as hidden.
    bool filterContent = false;
    // What the edition lets a learner's press do: a dialogue line without a sound takes the
    // press; another button than the left opens the dialog of every object, not only of the
    // learner's own; what a script line offers the learner.
    bool soundlessDialogueLinesClickable = false;
    bool otherButtonEditsEveryObject = false;
    core::ScriptLineRightPress scriptLineOffer{};
};

// The page window's: the mode switches and the edition being run, as they are now.
PointerModes pointerModesFromAppState();
// What of them the page editor takes its steps in.
contracts::PagePointerModes editorModesOf(const PointerModes& modes);

// The page surface's one pointer: a press finds the objects under the point in list order and
// runs their click actions, with the design gestures and the armed tool's refusal that belong in
// that search. The page editor takes the rest: grips before the search, the tool's creation and
// the pan after it, the moves (with the hover scan) and the releases. A move the editor does not
// take finds the object that the hover feedback is for, and nothing else.
class PagePointer {
public:
    // What the pointer asks of the page window.
    class Host {
    public:
        virtual ~Host() = default;
        // The mode and the edition the window runs in now.
        virtual PointerModes pointerModes() const = 0;
        // `EditBoxOpen`, then `FormMain.SetTextBoxToObject`: the open edit box's text goes into
        // its object.
        virtual void storeOpenEditBox() = 0;
        // The pointer over a link (the pointing hand) or anywhere else.
        virtual void setLinkCursor(bool overLink) = 0;
        // The learner's press with another button than the left on the sound link or script
        // line at `index`, at (x, y) of the page surface: what the edition offers for it.
        virtual void scriptLineRightPress(int index, core::ScriptLineRightPress offer, int x, int y) = 0;
    };

    // `editor`: the page editor, which takes its steps of every gesture and which the other
    // buttons' presses hand objects to (outside design mode a sound link or script line stays
    // with the page window: the learner's choice).
    // `page`: a press repaints the page from the back buffer, which wipes pressed looks and hover
    // pictures.
    PagePointer(PageContext& context, PressState& press, ClickOnObject& click, MouseOver& hover, Host& host,
                PageRepaint& page, const PageScroll& scroll, contracts::PageEditor& editor);

    // `PictureMain_MouseDown` with the point in page pixels (surface + scroll values).
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int pageX, int pageY);
    // `PictureMain_MouseMove`: the hover scan, and with an editor its drags.
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int pageX, int pageY);
    // `PictureMain_MouseUp`: the press is over.
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int pageX, int pageY);
    // The object under the point for the hover: the first touched, -1 when it is hidden or
    // there is none. `overLink` tells whether it is a visible link or sound link.
    int hoverTarget(int pageX, int pageY, bool& overLink) const;

private:
    bool editsOnOtherButton(const PointerModes& modes, int index, Qt::MouseButton button) const;
    // The steps of the search that act before an object's click: true when the press ends.
    bool designGestureEndsPress(const PointerModes& modes, int index, Qt::MouseButton button,
                                Qt::KeyboardModifiers modifiers);

    PageContext& context_;
    PressState& press_;
    ClickOnObject& click_;
    MouseOver& hover_;
    Host& host_;
    PageRepaint& page_;
    const PageScroll& scroll_;
    contracts::PageEditor& editor_;
};

}  // namespace player
