#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

#include "support/xvfbserver.h"

namespace testsupport {

// A private X server (Xvfb) with the openbox window manager on it, for the run of one test
// program: start() makes it this process's DISPLAY. Both end with the program, also when that is
// killed. scripts/setup installs Xvfb, openbox, xprop and xdotool; a missing one is a failure of
// the tests that need them, never a reason to pass over them.
class WindowManagerSession {
public:
    WindowManagerSession();
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

    // Starts both and waits for the window manager to run; otherwise says why not.
    QString start();

private:
    XvfbServer xvfb_;
    QProcess openbox_;
};

// What xprop says of the root window (`window` 0) or of a window.
QString xprop(quint64 window, const QStringList& properties);

// Moves the pointer to the screen point (x, y) and clicks the left button there through the X server
// (xdotool), as a learner's mouse does, without waiting for the click to be handled: the caller
// goes on running the event loop, which a modal window opened by the click needs. False when
// xdotool does not start.
bool clickOnScreen(int x, int y);

}  // namespace testsupport
