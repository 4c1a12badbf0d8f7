#include "desktop/windows/execmodal.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace desktop {

int execModal(QDialog& dialog, const std::function<void(QWidget&)>& shown) {
    if (shown) {
        QPointer<QDialog> window(&dialog);
        QTimer::singleShot(0, &dialog, [shown, window] {
            if (window && window->isVisible())
                shown(*window);
        });
    }
    return dialog.exec();
}

}  // namespace desktop
