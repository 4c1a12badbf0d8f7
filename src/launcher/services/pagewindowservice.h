#pragma once

namespace launcher {

// What the launch actions need of the course page player: the page window.
class PageWindowService {
public:
    virtual ~PageWindowService() = default;
    // Shows the page window without waiting. Its load reads the book layout from the
    // program-wide state (appState().book, the book code, archive and progress file names),
    // opens the book and unloads the start page (FormSelectBook::unloadForm); closing it
    // shows the start page again (core::LauncherService::showFormSelectBook).
    virtual void showPageWindow() = 0;
};

}  // namespace launcher
