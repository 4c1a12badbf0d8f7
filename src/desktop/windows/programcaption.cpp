/*
 * Copies the core's optional caption to a Qt window, reading it only when present.
 */
#include "desktop/windows/programcaption.h"

#include <QWidget>

#include "core/startup/programcaption.h"

namespace desktop {

void setProgramCaption(QWidget& window) {
    if (const auto caption = core::getProgramCaption())
        window.setWindowTitle(*caption);
}

}  // namespace desktop
