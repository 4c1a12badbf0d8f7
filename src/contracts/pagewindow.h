#pragma once

namespace contracts {

// The course page player's window `FormMain`, as the launch actions open it.
class PageWindow {
public:
    virtual ~PageWindow() = default;
    // Shows the page window without waiting. Its load reads the book layout from the
    // program-wide state (appState().book, the book code, archive and progress file names),
    // opens the book and unloads the start page; closing it shows the start page again.
    virtual void showPageWindow() = 0;
};

}  // namespace contracts
