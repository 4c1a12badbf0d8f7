#pragma once
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <functional>

#include "desktop/dialogs/slowloaddialog.h"

namespace testsupport {

// The program's prompt for a sound that is slow to open, while it is shown; null otherwise.
inline QProgressDialog* shownSlowLoadPrompt() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(desktop::SlowLoadDialogName) && window->isVisible())
            return qobject_cast<QProgressDialog*>(window);
    return nullptr;
}

// Looks for the prompt every 20 ms while it lives, also while the program waits in a loop of its
// own: whether it was seen, and `whileShown` called with it at each look that finds it up.
class SlowLoadPromptWatch {
public:
    explicit SlowLoadPromptWatch(std::function<void(QProgressDialog&)> whileShown = {}) {
        QObject::connect(&timer_, &QTimer::timeout, [this, whileShown] {
            QProgressDialog* prompt = shownSlowLoadPrompt();
            if (prompt == nullptr)
                return;
            seen_ = true;
            if (whileShown)
                whileShown(*prompt);
        });
        timer_.start(20);
    }
    bool seen() const { return seen_; }

private:
    QTimer timer_;
    bool seen_ = false;
};

}  // namespace testsupport
