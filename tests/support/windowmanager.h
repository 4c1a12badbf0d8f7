#pragma once
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "support/xvfbserver.h"

namespace testsupport {

// A private X server (Xvfb) with the window manager openbox on it, for the run of one test
// program; this process's DISPLAY is the server's once start() succeeded.
class WindowManagerSession {
public:
    WindowManagerSession();
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

    // The first of `tools` that is not installed, said as the reason a test cannot run.
    static QString missingTool(const QStringList& tools);
    // Starts both and waits for the window manager to run; otherwise says why not.
    QString start();

private:
    XvfbServer xvfb_;
    QProcess openbox_;
};

// Runs the test program's tests in a QApplication: on the X server this process's DISPLAY names
// when `onTheXServer`, else offscreen (where the tests say why they cannot run); with GStreamer
// as the media backend unless one is chosen.
int runTests(int argc, char** argv, bool onTheXServer);

// What xprop says of the root window (`window` 0) or of a window.
QString xprop(WId window, const QStringList& properties);
// The window ids a property lists ("window id # 0x400006, 0x40000d").
QList<WId> windowIds(const QString& text);
// `window` is a transient of `owner` and the window manager stacks it above the owner.
bool standsAbove(const QWidget& window, const QWidget& owner);
// The window manager shows the window over the whole screen.
bool fillsTheScreen(const QWidget& window);
// The window manager has given the window the focus.
bool hasTheFocus(const QWidget& window);
// The window is on screen where the program believes it is (the window manager has placed it
// and the program has heard where).
bool placedAsShown(const QWidget& window);
// The screen shows the window's own picture where the window stands (nine points in ten agree);
// `area`, in the window's coordinates, limits the comparison to a part of it.
bool seenOnScreen(QWidget& window, QRect area = {});

// Real input through the X server's test extension (xdotool), as a learner's mouse and keyboard
// give it: the window under the pointer gets the click, the window with the focus the keys.
// Each returns once the X server has the events; the program sees them when it runs its events.
// False when xdotool failed.
namespace xinput {
// A left click (or `button`) at a point of the screen.
bool clickAt(QPoint screenPoint, int button = 1);
// A left click in the middle of a widget's rectangle `area` (its own coordinates; the whole
// widget by default), once its window is placed where the program believes it is.
bool click(const QWidget& widget, QRect area = {}, int button = 1);
// Presses and lets go of each key in turn (X key names: "space", "Right", "F4", "ctrl+s"),
// `delayMs` apart.
bool keys(const QStringList& names, int delayMs = 100);
// Presses the left button in the middle of a widget, holds it for `holdMs` and lets it go, as
// a learner holds a button; the program runs its events meanwhile.
bool hold(const QWidget& widget, int holdMs);
// Presses the left button in the middle of a widget and lets it go once `until` holds (the
// program running its events meanwhile), so that the hold lasts as long as the program takes to
// do what it does while held, however busy the machine. False when xdotool failed or `until`
// did not come within the patient wait (the button is let go then too).
bool holdUntil(const QWidget& widget, const std::function<bool()>& until);
// Starts a left click at a point of the screen without waiting for it, for a test whose program
// runs its own wait meanwhile (a modal window the click opens).
void clickLater(QPoint screenPoint);
// Starts `keys` without waiting for it, for a test whose program runs its own wait meanwhile.
void keysLater(const QStringList& names, int delayMs = 100);
}  // namespace xinput

}  // namespace testsupport
