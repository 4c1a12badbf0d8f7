#pragma once
#include <QSize>

#include "skins/scrollbars/picturescrollbar.h"

namespace skins {

// The vertical picture scroll bar. Its arrows are as long as the bar is wide, an arrow step
// moves 1 + SmallChange positions, and it raises only Paint and Change.
class NewVScrollBar : public PictureScrollBar {
    Q_OBJECT
public:
    explicit NewVScrollBar(QWidget* parent = nullptr);

    void init() override;

protected:
    void prevUpPicAssigned() override;
    void barResized() override;

private:
    // The size the arrow length was last taken from; the toolkit repeats a resize on show.
    QSize handledSize_;
};

}  // namespace skins
