/*
 * Scales an alpha of 0..255 to Qt's 0.0..1.0 opacity: 51 gives 0.2.
 */
#include "skins/drawing/windowopacity.h"

#include <QWidget>

namespace skins {

void setWindowOpacity(QWidget* window, int alpha) {
    if (!window)
        return;
    window->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}

}  // namespace skins
