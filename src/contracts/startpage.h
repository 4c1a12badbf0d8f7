#pragma once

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
};

}  // namespace contracts
