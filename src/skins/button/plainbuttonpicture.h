#pragma once
#include <QImage>
#include <QSize>
#include <QString>

namespace skins {

// A plain grey picture with a caption, for a picture button whose picture the resource library
// lacks: without one the button would have no size and could not be pressed.
QImage plainButtonPicture(const QString& caption, bool pressed, QSize size = QSize(72, 24));

}  // namespace skins
