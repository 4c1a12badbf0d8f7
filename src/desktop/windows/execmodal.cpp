#include "desktop/windows/execmodal.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace desktop {
namespace {

// Hands the window to `shown` once the event loop turns, while it exists and `running` says
// its run goes on.
void handOverWhenUp(QWidget& window, const ShownHook& shown, std::function<bool()> running) {
    if (!shown)
        return;
    QPointer<QWidget> guard(&window);
    QTimer::singleShot(0, &window, [shown, guard, running = std::move(running)] {
        if (guard && running())
            shown(*guard);
    });
}

}  // namespace

int execModal(QDialog& dialog, const ShownHook& shown) {
    handOverWhenUp(dialog, shown, [&dialog] { return dialog.isVisible(); });
    return dialog.exec();
}

void ModalRun::exec(QWidget& window, const std::function<void()>& activated, const ShownHook& shown) {
    // The hand-over may come after this run: it asks this run's own flag, which outlives it.
    running_ = std::make_shared<bool>(true);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.raise();
    window.activateWindow();
    if (activated)
        activated();
    if (!*running_)
        return;
    handOverWhenUp(window, shown, [running = running_] { return *running; });
    loop_.exec(QEventLoop::DialogExec);
}

void ModalRun::end() {
    if (running_)
        *running_ = false;
    loop_.quit();
}

}  // namespace desktop
