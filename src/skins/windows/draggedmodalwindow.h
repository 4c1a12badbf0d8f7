#pragma once
#include "skins/windows/modalpicturewindow.h"
#include "skins/windows/windowdragger.h"

namespace skins {

// A skinned modal window dragged by its background (the dictionary's, the learners', the film
// player, the sentence window, the program's message box): a press of one of `dragButtons` on
// the window itself drags it until the release.
class DraggedModalWindow : public ModalPictureWindow {
    Q_OBJECT
public:
    explicit DraggedModalWindow(QWidget* parent = nullptr, Qt::MouseButtons dragButtons = Qt::LeftButton);

    bool isDragging() const { return drag_->isDragging(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WindowDragger* drag_;
};

}  // namespace skins
