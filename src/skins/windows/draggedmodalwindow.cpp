#include "skins/windows/draggedmodalwindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "desktop/windows/programcaption.h"
#include "skins/windows/formroutines.h"

namespace skins {

DraggedModalWindow::DraggedModalWindow(QWidget* parent)
    : PictureWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), timerMove_(new QTimer(this)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    desktop::setProgramCaption(*this);
    timerMove_->setObjectName(QStringLiteral("TimerMove"));
    timerMove_->setInterval(5);
    connect(timerMove_, &QTimer::timeout, this, [this] {
        if (const std::optional<QPoint> position = drag_.windowPosition(QCursor::pos()))
            move(*position);
    });
}

DraggedModalWindow::~DraggedModalWindow() = default;

void DraggedModalWindow::showModal(const std::function<void()>& activated,
                                   const std::function<void(QWidget&)>& shown) {
    if (unloaded_)
        return;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    if (activated)
        activated();
    if (shown) {
        QPointer<DraggedModalWindow> window(this);
        QTimer::singleShot(0, this, [shown, window] {
            if (window && !window->isUnloaded())
                shown(*window);
        });
    }
    if (!unloaded_)
        loop_.exec(QEventLoop::DialogExec);
}

void DraggedModalWindow::unload() {
    if (unloaded_)
        return;
    unloading();
    unloaded_ = true;
    timerMove_->stop();
    drag_.end();
    releaseFormPictures(*this);
    loop_.quit();
}

void DraggedModalWindow::closeEvent(QCloseEvent* event) {
    unload();
    event->accept();
}

void DraggedModalWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    drag_.begin(event->position().toPoint());
    timerMove_->start();
}

void DraggedModalWindow::mouseReleaseEvent(QMouseEvent*) {
    drag_.end();
    timerMove_->stop();
}

}  // namespace skins
