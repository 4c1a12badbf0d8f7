#include "skins/scrollbars/newvscrollbar.h"

namespace skins {

NewVScrollBar::NewVScrollBar(QWidget* parent) : PictureScrollBar(ScrollBarOrientation::Vertical, parent) {
}

void NewVScrollBar::init() {
    PictureScrollBar::init();
    mutableLogic().setArrowLength(width());
}

void NewVScrollBar::prevUpPicAssigned() {
    if (prevUpPic().isNull()) {
        mutableLogic().setArrowLength(0);
        return;
    }
    // Hosts measure in pixels (ScaleModeParent 3), so the width is taken as it is.
    resize(prevUpPic().width(), height());
    barResized();
    mutableLogic().setArrowLength(prevUpPic().height());
}

void NewVScrollBar::barResized() {
    if (size() == handledSize_)
        return;
    handledSize_ = size();
    mutableLogic().setArrowLength(width());
}

}  // namespace skins
