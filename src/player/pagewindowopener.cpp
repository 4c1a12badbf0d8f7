/*
 * Owns the single page window and brings it to a book or a page. The window is made on the first
 * showing and reused afterwards. Paths that end at a page load the window for its book first and
 * choose the page last.
 */
#include "player/pagewindowopener.h"

#include "core/state/appstate.h"
#include "player/audio/pageaudio.h"
#include "player/formmain.h"

namespace player {

PageWindowOpener::PageWindowOpener(FormMainServices services, const contracts::Neighbours& neighbours)
    : services_(std::move(services)), neighbours_(neighbours) {
}

// Defaulted here, where FormMain is a complete type, because the unique_ptr member must be able to
// delete it.
PageWindowOpener::~PageWindowOpener() = default;

bool PageWindowOpener::isPageWindow(const QWidget& window) const {
    return window_ && &window == window_.get();
}

void PageWindowOpener::showPageWindow() {
    if (!window_) {
        window_ = std::make_unique<FormMain>(services_, neighbours_);
        // Has to follow the creation, since the setter does nothing while there is no window.
        setWaveDeviceServes(core::appState().modes.useSoundControl1);
    }
    window_->showForCurrentBook();
}

void PageWindowOpener::setWaveDeviceServes(bool waveDevice) {
    if (window_)
        window_->audio().setWaveDeviceServes(waveDevice);
}

void PageWindowOpener::showPageWindowAtPage(const QString& pageCode) {
    showPageWindow();
    window_->setCurrentUnitLessonPartAndPage(pageCode, 0, 0, true);
}

void PageWindowOpener::openBookmarkedPage(const coursedata::BookmarkLaunch& launch, const QString& pageFile) {
    if (!window_)
        return;
    // The bookmark's book must be open before formLoad, which loads the window for it.
    neighbours_.startPage.openBookmarkedBook(launch);
    window_->formLoad();
    window_->setCurrentUnitLessonPartAndPage(pageFile + QStringLiteral(".jpg"), 0, 0, true);
}

}  // namespace player
