#pragma once
#include <QRect>
#include <QSize>
#include <Qt>
#include <functional>

class QDialog;
class QImage;

namespace contracts {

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

// The page window's view as the page editor uses it: the scroll bars (each raises its change,
// the view follows), the page surface's size and the back buffer's width, the pointer's shape,
// the repaints, the hover feedback, and the window as the owner of the editor's dialogs and
// windows. Points are pixels of the page surface.
class PageView {
public:
    virtual ~PageView() = default;

    virtual ScrollBarState hScroll() const = 0;
    virtual ScrollBarState vScroll() const = 0;
    virtual void setHScrollValue(int value) = 0;
    virtual void setVScrollValue(int value) = 0;
    virtual QSize surfaceSize() const = 0;
    virtual int backBufferWidth() const = 0;
    virtual void setPointer(PagePointerShape shape) = 0;
    // The page's objects drawn into the back buffer again, and the back buffer shown on the
    // page surface.
    virtual void repaint() = 0;
    // A repaint with marks drawn into the back buffer between its two halves (the next repaint
    // removes them).
    virtual void repaintWithMarks(const std::function<void(QImage& backBuffer)>& draw) = 0;
    // Marks drawn on what the page surface shows now (the next copy from the back buffer
    // removes them).
    virtual void markSurface(const std::function<void(QImage& surface)>& draw) = 0;
    // Paints the editor's overlay again.
    virtual void updateOverlay() = 0;
    // The hover feedback for the object now under the pointer, -1 none (the page then forgets
    // the object it hovered over), with the pointer's modifiers.
    virtual void hoverOver(int index, Qt::KeyboardModifiers modifiers) = 0;

    // `FormMain.DisableCorrectanswer`: the Check Answers button goes up and the learner's
    // objects come back.
    virtual void disableCorrectAnswer() = 0;

    // Shows a dialog modally through the page window's dialog runner; its result.
    virtual int runDialog(QDialog& dialog) = 0;
    // Where a window of the editor goes beside the page window: the page window's frame on the
    // screen.
    virtual QRect windowFrame() const = 0;
};

}  // namespace contracts
