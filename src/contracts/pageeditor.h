#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "contracts/recorder.h"

class QDialog;
class QImage;
class QPainter;

namespace coursedata {
class DefaultPropValues;
class PageDocument;
struct PageObject;
}  // namespace coursedata

namespace contracts {

// What a press on the page surface leaves for the page window's parts that follow it: the
// object clicks, the answers and the page editor's handling of moves and releases.
struct PressState {
    int currentObjectIndex = -1;    // `CurrentObjectIndex`: the object activated last
    bool objectClickTaken = false;  // `ObjectClickTaken`: an object took the press (until release)
    int pressPointX = 0;            // `PressPointX`, `PressPointY`: the press point on the surface
    int pressPointY = 0;
    int lastClickedSoundObject = -1;  // `LastClickedSoundObject`: -1 at every press
    // `FlagMediaPlayer`: a clicked sound went to a device that took the press with it (the page
    // then stays still instead of panning); false at every press.
    bool soundKeepsPageStill = false;
};

// One scroll bar of the page as the pan sees it.
struct ScrollBarState {
    bool visible = false;
    int min = 0;
    int max = 0;
    int value = 0;
};

// Pointer shapes of the page surface, in the old toolkit's numbers.
enum class PagePointerShape : int {
    Default = 0,
    Cross = 2,      // a line's end point
    SizeNS = 7,     // a top or bottom edge
    SizeNWSE = 8,   // the bottom-right corner
    SizeWE = 9,     // a left or right edge
    LinkHand = 99,  // a visible link or sound link
};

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

// A pointer gesture on the page surface, in the old toolkit's codes. A press reaches the editor
// twice: before the page window searches the objects under the point (Press) and after a search
// that did not end the press (PressEnd).
struct PagePointerEvent {
    enum class Kind { Press, PressEnd, Move, Release, DoubleClick, ContextMenu };
    Kind kind = Kind::Press;
    int button = 0;  // 1 left, 2 right, 4 middle: the button pressed or released; on a move, those held
    int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt, summed
    QPoint page;     // the point in pixels of the page (the surface's point + the scroll values)
    // PressEnd: a click of the search gave a dialogue line to the media player (the page then
    // stays still instead of panning).
    bool mediaPlayerTookSound = false;
};

// A key pressed or released while the page window has the focus.
struct PageKeyEvent {
    int keyCode = 0;  // the old toolkit's key code (46 Delete, 37 to 40 the arrows ...)
    int shift = 0;    // 1 Shift, 2 Ctrl, 4 Alt, summed
    bool release = false;
};

// What the page window offers the page editor that works in it: the page document, the press
// state it shares with the object clicks, the view, and a few named operations of the window.
// Points are pixels of the page surface unless named page points.
class PageEditorHost {
public:
    virtual ~PageEditorHost() = default;

    // The page's objects, their files and their changes.
    virtual coursedata::PageDocument& document() = 0;
    // `CurrentObject`: the object being created, edited or acted on.
    virtual coursedata::PageObject& currentObject() = 0;
    // `DefaultPropValues`: what new objects start from ("param1.def").
    virtual coursedata::DefaultPropValues& defaultPropValues() = 0;
    virtual PressState& press() = 0;
    // The page code of the page on show (`PageCode`).
    virtual QString pageCode() const = 0;
    // The object a press at this page point reaches first, by the objects' own shapes, in list
    // order; -1 when there is none.
    virtual int objectAt(const QPoint& page) const = 0;
    // An object's rectangle in page pixels (a line's two end points span it).
    virtual QRect objectRect(int index) const = 0;

    // The view: the scroll bars (each raises its change, the view follows), the page surface's
    // size and the back buffer's width (`PictureMain`, `PictureTemp`), the pointer's shape.
    virtual ScrollBarState hScroll() const = 0;
    virtual ScrollBarState vScroll() const = 0;
    virtual void setHScrollValue(int value) = 0;
    virtual void setVScrollValue(int value) = 0;
    virtual QSize surfaceSize() const = 0;
    virtual int backBufferWidth() const = 0;
    virtual void setPointer(PagePointerShape shape) = 0;
    // `FormMain.PrintObjects2PictureBox` and `FormMain.BitbltPicture`.
    virtual void repaint() = 0;
    // A repaint with marks drawn into the back buffer between its two halves (the next repaint
    // removes them).
    virtual void repaintWithMarks(const std::function<void(QImage& backBuffer)>& draw) = 0;
    // Marks drawn on what the page surface shows now (the next copy from the back buffer
    // removes them).
    virtual void markSurface(const std::function<void(QImage& surface)>& draw) = 0;
    // Paints the editor's overlay again.
    virtual void updateOverlay() = 0;

    // `FormMain.SaveObjects2File`: the kinds the mode may write; failures are reported.
    virtual void saveObjects2File() = 0;
    // The Check Answers button is down.
    virtual bool checkAnswersDown() const = 0;
    // `EditBoxOpen` and `FormMain.SetTextBoxToObject`.
    virtual bool editBoxOpen() const = 0;
    virtual void setTextBoxToObject() = 0;
    // `FormMain.MouseOver`: the hover feedback for the object now under the pointer, -1 none
    // (`HoveredObject` then forgets the object).
    virtual void hoverOver(int index, int shift) = 0;
    // `FormMain.DisableCorrectanswer`.
    virtual void disableCorrectAnswer() = 0;
    // `Module1.EnsureCourseDisc`(style).
    virtual void ensureCourseDisc(int style) = 0;
    // Shows a dialog modally through the page window's dialog runner; its result.
    virtual int runDialog(QDialog& dialog) = 0;
    // Where a window of the editor goes beside the page window: the page window's frame on the
    // screen.
    virtual QRect windowFrame() const = 0;

    // The page audio: the speaker the editor keys chose, stopping it, letting go of its file,
    // the audio bar on a recording, what the recorder plays, the script line's menu at a point
    // of the surface.
    virtual int selectedRole() const = 0;
    virtual void setSelectedRole(int role) = 0;
    // A Record's recorder takes the audio: `LastMouseButton` becomes the left and the page's
    // sound stops.
    virtual void stopPageAudioForRecorder() = 0;
    virtual void closePageAudio() = 0;
    virtual void resetAudioBarFor(const QString& recordName) = 0;
    virtual std::optional<RecorderPageAudio> recorderPageAudio() = 0;
    virtual void showScriptLineMenu(int index, const QPoint& surfacePoint) = 0;

    // The author's controls of the window: the palette of creation tools shown or hidden, the
    // tool bar button pressed last released, the "ReadOnly" box (set quietly: the box does not
    // raise its button), its text in the colour of a saved page, the file name a dialog chose
    // last (`Text1`) and the author's page folder (`Dir1`).
    virtual void showAuthorTools(bool on) = 0;
    virtual void releaseToolButton(int index) = 0;
    virtual bool pageReadOnly() const = 0;
    virtual void setPageReadOnly(bool on, bool quietly) = 0;
    virtual void showPageSaved() = 0;
    virtual QString lastChosenFile() const = 0;
    virtual void setLastChosenFile(const QString& name) = 0;
    virtual QString pageFolder() const = 0;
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
    // The page window the editor works in; nullptr when that window goes.
    virtual void attachPageWindow(PageEditorHost* host) = 0;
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

    // `ToolActive`: a creation tool is armed.
    virtual bool toolActive() const = 0;
    // A press on an object with a tool armed: the tool is disarmed and the author is told.
    virtual void refuseToolOnObject() = 0;
    // `SelectedRole`: the speaker number a Shift+Alt press gives a dialogue line.
    virtual int selectedRole() const = 0;
    // `FormMain.ButtonTools_Click`(index): a tool bar tool was clicked.
    virtual void buttonToolsClick(int index) = 0;
    // The same tool pressed by a spoken word: its object is placed at once.
    virtual void placeToolByVoice(int index) = 0;
    // `FormMain.CmdObject_Click`(index): a tool of the authoring palette.
    virtual void paletteToolClicked(int index) = 0;
    // An author's button of the window.
    virtual void authorButtonClicked(AuthorButton button) = 0;

    // `FormMain.CopyandPasteControl`: appends a duplicate of `CurrentObject` to the page.
    virtual void copyandPasteControl() = 0;
    // `FormMain.EditObject`(index, x, y, shift): the object's dialog; a result other than 0
    // stops the press's search for further objects.
    virtual int editObject(int index, int x, int y, int shift) = 0;
};

}  // namespace contracts
