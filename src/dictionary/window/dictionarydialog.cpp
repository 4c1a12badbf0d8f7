/*
 * Runs a frameless window modally on its own event loop and lets the user drag it by its surface.
 * showModal shows the window and blocks until unload quits the loop; a close event goes through
 * unload too. Once unloaded_ is set, showModal returns at once.
 */
#include "dictionary/window/dictionarydialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include "desktop/windows/programcaption.h"
#include "skins/windows/formroutines.h"

namespace dictionary {

DictionaryDialog::DictionaryDialog(QWidget* parent)
    : PictureWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), timerMove_(new QTimer(this)) {
    // The dialog may live on its owner's stack, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    desktop::setProgramCaption(*this);
    timerMove_->setObjectName(QStringLiteral("TimerMove"));
    timerMove_->setInterval(5);
    connect(timerMove_, &QTimer::timeout, this, [this] {
        // The timer polls the cursor instead of relying on move events, from a left press until a
        // release or unload.
        if (const std::optional<QPoint> position = drag_.windowPosition(QCursor::pos()))
            move(*position);
    });
}

DictionaryDialog::~DictionaryDialog() = default;

void DictionaryDialog::showModal(const std::function<void()>& activated,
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
        QPointer<DictionaryDialog> window(this);
        // The zero timer fires only once an event loop runs again, and by then the dialog may be
        // unloaded or gone.
        QTimer::singleShot(0, this, [shown, window] {
            if (window && !window->isUnloaded())
                shown(*window);
        });
    }
    // The callback above may already have unloaded the dialog, and a quit before exec would not
    // end the loop.
    if (!unloaded_)
        loop_.exec(QEventLoop::DialogExec);
}

void DictionaryDialog::unload() {
    if (unloaded_)
        return;
    unloading();
    unloaded_ = true;
    timerMove_->stop();
    drag_.end();
    skins::releaseFormPictures(*this);
    loop_.quit();
}

void DictionaryDialog::closeEvent(QCloseEvent* event) {
    unload();
    event->accept();
}

void DictionaryDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    drag_.begin(event->position().toPoint());
    timerMove_->start();
}

void DictionaryDialog::mouseReleaseEvent(QMouseEvent*) {
    drag_.end();
    timerMove_->stop();
}

}  // namespace dictionary
