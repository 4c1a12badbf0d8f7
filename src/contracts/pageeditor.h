#pragma once
#include <QPoint>
#include <QRect>

class QPainter;

namespace coursedata {
class PageDocument;
}

namespace contracts {

// A pointer gesture on the page surface, in the old toolkit's codes.
struct PagePointerEvent {
    enum class Kind { Press, Move, Release, DoubleClick, ContextMenu };
    Kind kind = Kind::Press;
    int button = 0;  // 1 left, 2 right, 4 middle: the button pressed or released; on a move, those held
    int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt, summed
    QPoint page;     // the point in pixels of the page (the surface's point + the scroll values)
};

// A key pressed or released while the page window has the focus.
struct PageKeyEvent {
    int keyCode = 0;  // the old toolkit's key code (46 Delete, 37 to 40 the arrows ...)
    int shift = 0;    // 1 Shift, 2 Ctrl, 4 Alt, summed
    bool release = false;
};

// What the page window offers the page editor that works in it.
class PageEditorHost {
public:
    virtual ~PageEditorHost() = default;
    // The page's objects, their files and their changes.
    virtual coursedata::PageDocument& document() = 0;
    // The object a press at this page point reaches first, by the objects' own shapes, in list
    // order; -1 when there is none.
    virtual int objectAt(const QPoint& page) const = 0;
    // An object's rectangle in page pixels (a line's two end points span it).
    virtual QRect objectRect(int index) const = 0;
    // Paints the editor's overlay again.
    virtual void updateOverlay() = 0;
};

// The page editor, as the page window hands it the gestures on the page's objects. While design
// mode is on, every gesture on the page surface and every key of the window reaches the editor
// first; what it takes, the learner's actions never see. Its overlay (selection frames, grips,
// rubber band, guides) is painted above the objects and is never part of the page.
class PageEditor {
public:
    virtual ~PageEditor() = default;
    // The page window the editor works in; nullptr when that window goes.
    virtual void attachPageWindow(PageEditorHost* host) = 0;
    // Design mode was switched on or off while the window is open.
    virtual void designModeChanged(bool on) = 0;
    // True when the editor took the gesture or the key.
    virtual bool pagePointerEvent(const PagePointerEvent& event) = 0;
    virtual bool pageKeyEvent(const PageKeyEvent& event) = 0;
    // Draws the overlay; the painter's coordinates are page pixels.
    virtual void paintOverlay(QPainter& painter) = 0;

    // `FormMain.CopyandPasteControl`: appends a duplicate of `CurrentObject` to the page.
    virtual void copyandPasteControl() = 0;
    // `FormMain.EditObject`(index, x, y, shift): the object's dialog; a result other than 0
    // stops the press's search for further objects.
    virtual int editObject(int index, int x, int y, int shift) = 0;
};

}  // namespace contracts
