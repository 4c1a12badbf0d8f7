#pragma once

namespace coursedata {
struct BookmarkLaunch;
}

namespace contracts {

// The edition start page `FormSelectBook` and its hidden popup-menu holder, as the page window
// reaches them.
class StartPage {
public:
    virtual ~StartPage() = default;
    // Load `FormPopUp` and keep it hidden.
    virtual void loadFormPopUp() = 0;
    // The page window has shown itself: `FormSelectBook` is unloaded.
    virtual void unloadFormSelectBook() = 0;
    // The page window was closed from outside (the window manager's close): the start page
    // comes back, so the program is never left without a window.
    virtual void pageWindowClosed() = 0;
    // The bookmark list's go-to, before the page window opens the page: the all-packs start
    // page prepares the bookmark's book button without its menu, then runs the book's menu
    // entry, which fills the book layout.
    virtual void openBookmarkedBook(const coursedata::BookmarkLaunch& launch) = 0;
};

}  // namespace contracts
