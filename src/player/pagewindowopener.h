#pragma once
#include <memory>

#include "contracts/neighbours.h"
#include "contracts/pagewindow.h"
#include "player/bookmarks/bookmarklisthost.h"
#include "player/formmainservices.h"

class QWidget;

namespace player {

class FormMain;

// The page window as the launch actions open it: made at the first book opened, with the
// program's services and neighbours, and loaded anew for each book after that. It also opens
// the page the bookmark list goes to.
class PageWindowOpener : public contracts::PageWindow, public BookmarkListHost {
public:
    PageWindowOpener(FormMainServices services, const contracts::Neighbours& neighbours);
    ~PageWindowOpener() override;

    void showPageWindow() override;
    // Loads the window for the book, then opens the page (with the page history).
    void showPageWindowAtPage(const QString& pageCode) override;

    // The bookmark list's go-to: the start page opens the bookmark's book, then the window is
    // loaded again and opens the page (with the page history). Nothing before a book was opened.
    void openBookmarkedPage(const coursedata::BookmarkLaunch& launch, const QString& pageFile) override;

    // The window, once a book has been opened; nullptr before.
    FormMain* pageWindow() const { return window_.get(); }
    // Whether `window` is the page window.
    bool isPageWindow(const QWidget& window) const;

    // Which device serves the page sounds: the wave device (`UseSoundControl1`, the setting
    // "WMP" off) or the media player. The start-up's choice is handed in once, when the window
    // is made; the settings window hands in the learner's change.
    void setWaveDeviceServes(bool waveDevice);

private:
    FormMainServices services_;
    contracts::Neighbours neighbours_;
    std::unique_ptr<FormMain> window_;
};

}  // namespace player
