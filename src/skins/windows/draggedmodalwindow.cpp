#include "skins/windows/draggedmodalwindow.h"

#include <QMouseEvent>

namespace skins {

DraggedModalWindow::DraggedModalWindow(QWidget* parent, Qt::MouseButtons dragButtons)
    : ModalPictureWindow(parent), drag_(new WindowDragger(*this, dragButtons)) {
    // Its controls take the keys; a window that wants them itself says so.
    setFocusPolicy(Qt::NoFocus);
}

void DraggedModalWindow::mousePressEvent(QMouseEvent* event) {
    drag_->press(*event);
}

void DraggedModalWindow::mouseReleaseEvent(QMouseEvent*) {
    drag_->release();
}

}  // namespace skins
