#include "skins/windows/modalpicturewindow.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>

#include "desktop/windows/programcaption.h"
#include "skins/windows/formroutines.h"

namespace skins {

ModalPictureWindow::ModalPictureWindow(QWidget* parent)
    : PictureWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    desktop::setProgramCaption(*this);
}

void ModalPictureWindow::showModal(const std::function<void(QWidget&)>& shown) {
    setWindowModality(Qt::ApplicationModal);
    unloaded_ = false;
    show();
    raise();
    activateWindow();
    setFocus();
    if (shown) {
        QPointer<ModalPictureWindow> window(this);
        QTimer::singleShot(0, this, [shown, window] {
            if (window && !window->isUnloaded())
                shown(*window);
        });
    }
    if (!unloaded_)
        loop_.exec(QEventLoop::DialogExec);
}

void ModalPictureWindow::unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    formUnload();
    skins::releaseFormPictures(*this);
    loop_.quit();
}

void ModalPictureWindow::closeEvent(QCloseEvent* event) {
    unload();
    event->accept();
}

}  // namespace skins
