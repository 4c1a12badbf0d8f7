#pragma once

class QWidget;

namespace skins {

// Makes the whole window translucent: alpha 0 is invisible, 255 opaque (clamped to 0..255).
void setWindowOpacity(QWidget* window, int alpha);

}  // namespace skins
