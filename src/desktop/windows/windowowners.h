#pragma once
#include <QObject>

class QWidget;

// The program's windows stand above the window they were opened from, their owner: each is made
// a transient of its owner (WM_TRANSIENT_FOR under X11), which a window manager keeps above the
// owner, also above an owner that fills the screen, and minimises with it. A window without an
// owner is stacked by the window manager alone, and a full-screen window covers it.
namespace desktop {

// The window the program shows as its main window now: the start page, or the page window while
// it is up. It owns the windows opened while no modal window is shown, also before the window
// manager has given it the focus.
void setMainWindow(QWidget* window);

// The main window now; none before the first.
QWidget* mainWindow();

// Keeps `window`, a window the program keeps up beside the others (the voice commands' agent),
// standing above the main window: made a transient of it now, and of each window that becomes
// the main window after it, as long as `window` lives.
void keepAboveMainWindow(QWidget& window);

// The owner of a window shown now: the modal window on top (the one the learner works in), else
// the main window, else the active window; none when that window is hidden or minimised. A
// passing window (markPassing) is never the owner: the window it stands above is.
QWidget* ownerWindow();

// Marks `window` as one that goes by itself while windows opened above it may still show (the
// prompt of a wait, taken down when the wait ends, whatever is up then): a window opened while it
// is up is owned, and parented, by the window it stands above instead, so that nothing opened
// then goes with it.
void markPassing(QWidget& window);

// Makes `window`, a top-level window not shown yet, a transient of the window `owner` belongs
// to. Nothing when there is no owner or the owner is the window itself.
void standAbove(QWidget& window, QWidget* owner);

// Installed once on the application: every modal window shown without a parent of its own
// stands above ownerWindow(). Modal windows only: one closes before the window it was opened
// from goes on, so none is left standing above a window that went. A modeless window is given
// its owner by the window that opens it (standAbove).
class ModalWindowOwners : public QObject {
public:
    ModalWindowOwners();
    ~ModalWindowOwners() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace desktop
