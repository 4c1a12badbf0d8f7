#pragma once
#include <QApplication>
#include <QProgressDialog>

#include "desktop/dialogs/slowloaddialog.h"

namespace testsupport {

// The program's prompt for a sound that is slow to open, while it is shown; null otherwise.
inline QProgressDialog* shownSlowLoadPrompt() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(desktop::SlowLoadDialogName) && window->isVisible())
            return qobject_cast<QProgressDialog*>(window);
    return nullptr;
}

}  // namespace testsupport
