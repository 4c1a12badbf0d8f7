#pragma once
#include <memory>

#include "launcher/services/pagewindowservice.h"
#include "player/formmain.h"
#include "player/pagewindowservices.h"

namespace launcher {
class FormSelectBook;
}

namespace app {

// Joins the start page and the page window, which may not know each other: a book button
// opens the page window for the book layout it filled; the page window unloads the start
// page once it shows, and brings it back when it is closed.
class PageWindowBridge : public launcher::PageWindowService, public player::StartPageLink {
public:
    explicit PageWindowBridge(player::FormMainServices services);
    ~PageWindowBridge() override;

    void setStartPage(launcher::FormSelectBook* startPage) { startPage_ = startPage; }
    player::FormMain* pageWindow() const { return window_.get(); }

    void showPageWindow() override;
    void unloadFormSelectBook() override;
    void pageWindowClosed() override;

private:
    player::FormMainServices services_;
    launcher::FormSelectBook* startPage_ = nullptr;
    std::unique_ptr<player::FormMain> window_;
};

}  // namespace app
