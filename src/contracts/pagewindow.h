#pragma once
#include <QString>

namespace contracts {

// The course page player's window `FormMain`, as the launch actions open it.
class PageWindow {
public:
    virtual ~PageWindow() = default;
    // Shows the page window without waiting; it hands nothing back. Its load reads the book that
    // the launch action wrote into the program-wide state (`core::AppState::book`, the book
    // code, archive and progress file names), opens it and unloads the start page; closing the
    // window shows the start page again.
    virtual void showPageWindow() = 0;
    // As showPageWindow, with the page of that code ("AA1U07L01") opened after the load in
    // place of the book's first page.
    virtual void showPageWindowAtPage(const QString& pageCode) = 0;
};

}  // namespace contracts
