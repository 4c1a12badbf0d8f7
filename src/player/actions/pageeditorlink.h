#pragma once
#include <QSize>
#include <QString>

class QDialog;
class QImage;

namespace player {

class PageAudio;
struct PageContext;
struct PageWindowControls;
struct PressState;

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

// The page window as the page editor works in it: its state, its surface, its scroll bars, its
// files and its audio. Points are pixels of the page surface unless named page points.
class PageEditorSite {
public:
    virtual ~PageEditorSite() = default;

    virtual PageContext& context() = 0;
    virtual PressState& press() = 0;
    virtual PageWindowControls& controls() = 0;

    virtual ScrollBarState hScroll() const = 0;
    virtual ScrollBarState vScroll() const = 0;
    // Each bar raises its change: the view follows.
    virtual void setHScrollValue(int value) = 0;
    virtual void setVScrollValue(int value) = 0;
    // The page surface's size and the back buffer's width (`PictureMain`, `PictureTemp`).
    virtual QSize surfaceSize() const = 0;
    virtual int backBufferWidth() const = 0;

    virtual void setPointer(PagePointerShape shape) = 0;
    // `FormMain.PrintObjects2PictureBox` and `FormMain.BitbltPicture`.
    virtual void repaint() = 0;
    // The two halves of a repaint apart, for marks drawn into the back buffer `PictureTemp`
    // between them (the next repaint removes them).
    virtual void printObjects2PictureBox() = 0;
    virtual QImage& pictureTemp() = 0;
    virtual void bitbltPicture() = 0;
    // `FormMain.SaveObjects2File`: the kinds the mode may write; failures are reported.
    virtual void saveObjects2File() = 0;
    // The Check Answers button is down.
    virtual bool checkAnswersDown() const = 0;
    // `EditBoxOpen` and `FormMain.SetTextBoxToObject`.
    virtual bool editBoxOpen() const = 0;
    virtual void setTextBoxToObject() = 0;
    // `FormMain.MouseOver`(index, old, shift): the hover feedback.
    virtual void mouseOver(int index, int& oldIndex, int shift) = 0;
    // `FormMain.DisableCorrectanswer`.
    virtual void disableCorrectAnswer() = 0;
    // `PageAudio::closePageAudio`: the page's sound lets go of its file.
    virtual void closePageAudio() = 0;
    // The page code of the page on show (`PageCode`).
    virtual QString pageCode() const = 0;
    // `Module1.EnsureCourseDisc`(style).
    virtual void ensureCourseDisc(int style) = 0;
    // Shows a dialog modally through the page window's dialog runner; its result.
    virtual int runDialog(QDialog& dialog) = 0;
    // The page audio (`PageAudio`).
    virtual PageAudio& audio() = 0;
};

// The page editor's share of the page surface's pointer. The page window's one pointer
// (PagePointer) runs the search for the objects under a press and their click actions; it hands
// the editor the steps around that search, and the moves and releases. The same steps serve a
// learner (own objects, panning, the tool bar's tools) and an author in design mode.
class PageEditorLink {
public:
    virtual ~PageEditorLink() = default;

    // The page window the pointer works in; nullptr when it goes.
    virtual void attachSite(PageEditorSite* site) = 0;

    // The start of a press at (x, y) of the page surface, before the object search: the tool
    // bar button pressed last is released, and a grip of the current object under the pointer
    // starts a resize. True while resizing (the search then reaches no object).
    virtual bool pressOnGrip(int button, int shift, int x, int y) = 0;
    // `ToolActive`: a creation tool is armed.
    virtual bool toolActive() const = 0;
    // A press on an object with a tool armed: the tool is disarmed and the author is told.
    virtual void refuseToolOnObject() = 0;
    // `SelectedRole`: the speaker number a Shift+Alt press gives a dialogue line.
    virtual int selectedRole() const = 0;
    // The end of a press that the search did not end: the duplicate at a point, the tool's
    // creation, the pan. `flagMediaPlayer`: a click gave a sound to the media player.
    virtual void pressAfterSearch(int button, int shift, int x, int y, bool flagMediaPlayer) = 0;
    // `PictureMain_MouseMove` and `PictureMain_MouseUp`.
    virtual void move(int button, int shift, int x, int y) = 0;
    virtual void release(int button, int shift, int x, int y) = 0;

    // `FormMain.ButtonTools_Click`(index): a tool bar tool was clicked.
    virtual void buttonToolsClick(int index) = 0;
    // The same tool pressed by a spoken word (`VoiceCommandClick` True): its object is placed
    // at once.
    virtual void placeToolByVoice(int index) = 0;
};

}  // namespace player
