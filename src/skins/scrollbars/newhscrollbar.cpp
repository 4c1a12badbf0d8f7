/*
 * Adapts the shared picture scroll bar to horizontal use: assigned pictures set the bar's size and
 * arrow length, init centres the thumb, and mouse reports leave as signals with float coordinates.
 */
#include "skins/scrollbars/newhscrollbar.h"

namespace skins {

NewHScrollBar::NewHScrollBar(QWidget* parent) : PictureScrollBar(ScrollBarOrientation::Horizontal, parent) {
    // The host hears of every move over the bar, not only drags.
    setMouseTracking(true);
}

void NewHScrollBar::init() {
    // Uses the pictures assigned so far and is set before the base init runs. A bar picture 20
    // high with a thumb 12 high gives 4; a taller thumb gives an offset of zero or less.
    mutableLogic().setThumbOffset((picture().height() - thumbPic().height()) / 2);
    PictureScrollBar::init();
}

void NewHScrollBar::pictureAssigned() {
    if (!picture().isNull())
        resize(picture().size());
}

void NewHScrollBar::prevUpPicAssigned() {
    // A null picture has width 0, so removing it also takes the arrow length to 0.
    mutableLogic().setArrowLength(prevUpPic().width());
}

void NewHScrollBar::raiseMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x,
                                   double y) {
    emit mouseDown(button, modifiers, float(x), float(y));
}

void NewHScrollBar::raiseMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x,
                                   double y) {
    emit mouseMove(buttons, modifiers, float(x), float(y));
}

void NewHScrollBar::raiseMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x,
                                 double y) {
    emit mouseUp(button, modifiers, float(x), float(y));
}

}  // namespace skins
