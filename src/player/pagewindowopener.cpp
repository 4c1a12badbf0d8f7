#include "player/pagewindowopener.h"

namespace player {

PageWindowOpener::PageWindowOpener(FormMainServices services, const contracts::Neighbours& neighbours)
    : services_(std::move(services)), neighbours_(neighbours) {
}

PageWindowOpener::~PageWindowOpener() = default;

void PageWindowOpener::showPageWindow() {
    if (!window_)
        window_ = std::make_unique<FormMain>(services_, neighbours_);
    window_->showForCurrentBook();
}

}  // namespace player
