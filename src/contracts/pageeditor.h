#pragma once
#include <QPoint>
#include <Qt>

#include "contracts/pageeditorhost.h"

class QPainter;

namespace contracts {

// The author's buttons of the page window that the editor answers.
enum class AuthorButton {
    Save,                  // "Save"
    ControlProps,          // "Props": the object grid
    DelExtraControls,      // "Del Extra Controls"
    ConvertTextToTextBox,  // "Text2TextBox"
    ReadOnly,              // the "ReadOnly" box was ticked or cleared
    Info,                  // the "Info" box was ticked or cleared
    SpellCheck,            // "Spell Check"
    CheckLinkedScripts,    // "Licked Scripts"
    LinkedScriptGoftari,   // "Command5"
};

// The mode the page window ran in when a gesture came.
struct PagePointerModes {
    bool designMode = false;
    // Objects marked for filtered content count as hidden.
    bool filterContent = false;
};

// A pointer gesture on the page surface. Its modifiers are Shift, Ctrl and Alt only (the page
// surface drops the others, and AltGr's Ctrl+Alt), so a gesture compares them whole. A press
// reaches the editor twice: before the page window searches the objects under the point (Press)
// and after a search that did not end the press (PressEnd).
struct PagePointerEvent {
    enum class Kind { Press, PressEnd, Move, Release, DoubleClick, ContextMenu };
    Kind kind = Kind::Press;
    Qt::MouseButton button = Qt::NoButton;    // the button pressed or released (left, right or middle)
    Qt::MouseButtons buttons = Qt::NoButton;  // on a move, the buttons held
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QPoint page;  // the point in pixels of the page (the surface's point + the scroll values)
    PagePointerModes modes;
    // PressEnd: a click of the search gave a dialogue line to the media player (the page then
    // stays still instead of panning).
    bool mediaPlayerTookSound = false;
};

// A key pressed or released while the page window has the focus.
struct PageKeyEvent {
    int keyCode = 0;  // the old toolkit's key code (46 Delete, 37 to 40 the arrows ...)
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;  // Shift, Ctrl and Alt only
    bool release = false;
};

// The page editor, as the page window hands it the gestures on the page's objects. The page
// window's pointer runs the search for the objects under a press and their click actions; the
// editor takes the steps around it, for learners (their own objects, the pan, the tool bar's
// tools) and authors alike: a grip before the search, the armed tool's creation and the pan
// after it, the moves and the releases. While design mode is on, every key of the window
// reaches the editor first; what it takes, the learner's actions never see. Its overlay (the
// current object's frame and grips) is painted above the objects and is never part of the page.
class PageEditor {
public:
    virtual ~PageEditor() = default;
    // The page window the editor works in, which keeps `host` until it calls again; nullptr
    // when that window goes.
    virtual void attachPageWindow(const PageEditorHost* host) = 0;
    // Design mode was switched on or off while the window is open.
    virtual void designModeChanged(bool on) = 0;
    // True when the editor took the gesture: on Press, a grip of the current object took the
    // press and a resize starts (the search then reaches no object); on Move, the editor's drag
    // or hover scan ran (otherwise the window runs its own hover feedback).
    virtual bool pagePointerEvent(const PagePointerEvent& event) = 0;
    // True when the editor took the key.
    virtual bool pageKeyEvent(const PageKeyEvent& event) = 0;
    // Draws the overlay; the painter's coordinates are page pixels.
    virtual void paintOverlay(QPainter& painter) = 0;

    // A creation tool is armed.
    virtual bool toolActive() const = 0;
    // A press on an object with a tool armed: the tool is disarmed and the author is told.
    virtual void refuseToolOnObject() = 0;
    // The speaker number a Shift+Alt press gives a dialogue line.
    virtual int selectedRole() const = 0;
    // The tool bar's tool `index` was clicked.
    virtual void buttonToolsClick(int index) = 0;
    // The same tool pressed by a spoken word: its object is placed at once, drawn out in `modes`.
    virtual void placeToolByVoice(int index, const PagePointerModes& modes) = 0;
    // The authoring palette's tool `index` was clicked.
    virtual void paletteToolClicked(int index) = 0;
    // An author's button of the window.
    virtual void authorButtonClicked(AuthorButton button) = 0;

    // Appends a duplicate of the current object to the page.
    virtual void copyandPasteControl() = 0;
    // The dialog of the object at `index`, pressed at (x, y) with `modifiers`; a result other
    // than 0 stops the press's search for further objects.
    virtual int editObject(int index, int x, int y, Qt::KeyboardModifiers modifiers) = 0;
};

}  // namespace contracts
