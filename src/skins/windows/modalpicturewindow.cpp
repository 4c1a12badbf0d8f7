/*
 * Runs a picture window modally and unloads it once. `showModal` hands the window to its modal
 * run, while `unload`, called directly or by a close event, cleans up and ends that run. The
 * unloaded flag blocks both a second unload and a later showing.
 */
#include "skins/windows/modalpicturewindow.h"

#include <QCloseEvent>

#include "desktop/windows/execmodal.h"
#include "desktop/windows/programcaption.h"
#include "skins/windows/embeddedwindowkeys.h"
#include "skins/windows/formroutines.h"

namespace skins {

ModalPictureWindow::ModalPictureWindow(QWidget* parent)
    : PictureWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), run_(std::make_unique<desktop::ModalRun>()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window takes its keys itself, also those typed while a window embedded in it has the
    // focus.
    setFocusPolicy(Qt::StrongFocus);
    // Owned by the window as its child object.
    new EmbeddedWindowKeys(*this);
    desktop::setProgramCaption(*this);
}

ModalPictureWindow::~ModalPictureWindow() = default;

void ModalPictureWindow::showModal(const std::function<void()>& activated, const ShownHook& shown) {
    if (unloaded_)
        return;
    run_->exec(
        *this,
        [this, activated] {
            // Read at showing time, since a derived constructor may have changed the policy.
            if (focusPolicy() != Qt::NoFocus)
                setFocus();
            if (activated)
                activated();
        },
        shown);
}

void ModalPictureWindow::unload() {
    if (unloaded_)
        return;
    // Set before the hook runs, so a close request raised from within it returns at once.
    unloaded_ = true;
    unloading();
    releaseFormPictures(*this);
    run_->end();
}

void ModalPictureWindow::closeEvent(QCloseEvent* event) {
    unload();
    event->accept();
}

}  // namespace skins
