#pragma once
#include <QEventLoop>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace desktop {

// Gets a modal window as soon as it is up: scripted runs and tests answer the program's modal
// windows through it.
using ShownHook = std::function<void(QWidget&)>;

// The one way the program runs a window modally. The window comes up application-modal,
// raised and active (its owner is `ModalWindowOwners`' to set), `shown` gets it once it is up
// unless its run has ended by then, and the call returns when the run ends.
//
// A dialog runs in its own exec() until its done(); the answer is its result.
int execModal(QDialog& dialog, const ShownHook& shown);

// A window that is not a dialog (the skinned windows) runs in a modal loop of its own, which
// end() ends: the window ends its run as it unloads.
class ModalRun {
public:
    // Shows `window` modally and returns once end() has been called; `activated` runs once the
    // window is up, before `shown` gets it. A run that `activated` ended returns at once.
    void exec(QWidget& window, const std::function<void()>& activated, const ShownHook& shown);
    void end();

private:
    QEventLoop loop_;
    std::shared_ptr<bool> running_;  // the run now; false once it has ended
};

}  // namespace desktop
