#pragma once
#include <memory>

#include "contracts/pagewindow.h"
#include "player/formmain.h"

namespace player {

// The page window as the launch actions open it: made at the first book opened, with the
// program's services and neighbours, and loaded anew for each book after that.
class PageWindowOpener : public contracts::PageWindow {
public:
    PageWindowOpener(FormMainServices services, const contracts::Neighbours& neighbours);
    ~PageWindowOpener() override;

    void showPageWindow() override;

    // The window, once a book has been opened; nullptr before.
    FormMain* pageWindow() const { return window_.get(); }

private:
    FormMainServices services_;
    contracts::Neighbours neighbours_;
    std::unique_ptr<FormMain> window_;
};

}  // namespace player
