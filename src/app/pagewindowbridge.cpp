#include "app/pagewindowbridge.h"

#include "launcher/startpage/formselectbook.h"

namespace app {

PageWindowBridge::PageWindowBridge(player::FormMainServices services) : services_(std::move(services)) {}

PageWindowBridge::~PageWindowBridge() = default;

void PageWindowBridge::showPageWindow() {
    if (!window_) {
        window_ = std::make_unique<player::FormMain>(services_);
        window_->setStartPageLink(this);
    }
    window_->showForCurrentBook();
}

void PageWindowBridge::unloadFormSelectBook() {
    if (startPage_ != nullptr)
        startPage_->unloadForm();
}

void PageWindowBridge::pageWindowClosed() {
    if (startPage_ != nullptr)
        startPage_->showFormSelectBook();
}

}  // namespace app
