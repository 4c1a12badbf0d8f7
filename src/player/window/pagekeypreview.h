#pragma once
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace player {

// The page window's key preview: it sees every key meant for the window or one of its controls
// before the control does, lets the window act on it, and then decides whether the control gets
// it. Installed on the application, since a control with the focus receives its keys first.
//
// Two kinds of control keep their keys: a box that types (it handles the keys it types or edits
// with; a key it leaves comes back to the window through its parents), and the browser
// control, which handled its own keys in the old window too. The window says which keys those
// controls keep: Esc and F4 it takes first, whatever control has the focus.
//
// A press of the mouse in the window elsewhere than on a control that takes the focus with it
// (the page, a picture button) takes the focus from such a control: the learner who typed a
// word and then clicks the page has the window's keys again.
class PageKeyPreview : public QObject {
public:
    struct Hooks {
        // The window's key-down (`Form_KeyDown`'s actions): true when it acted on the key.
        std::function<bool(QKeyEvent& event)> keyDown;
        // A key released: offered to the editor in design mode; true when it took it.
        std::function<bool(QKeyEvent& event)> keyUp;
        // Whether the control that has the key handles this key itself.
        std::function<bool(QWidget& control, QKeyEvent& event)> keepsKey;
        // Whether the control handles its keys itself at all (a box that types).
        std::function<bool(QWidget& control)> handlesOwnKeys;
        // Whether a key the window did not act on goes on to the control.
        std::function<bool(QKeyEvent& event)> reachesControl;
    };

    PageKeyPreview(QWidget& window, Hooks hooks);
    ~PageKeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(QObject* watched) const;
    void mousePressed(QWidget& pressed);

    QWidget& window_;
    Hooks hooks_;
    bool delivering_ = false;
};

}  // namespace player
