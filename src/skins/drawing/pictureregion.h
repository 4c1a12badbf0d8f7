#pragma once
#include <QImage>
#include <QRegion>

// Window shapes cut out of skin pictures.
namespace skins {

// The region of every pixel whose colour differs from the colour of the pixel at (0, 0), the
// key colour; alpha is not looked at. Empty when the picture has only the key colour or no
// pixels at all. Give it to a window with QWidget::setMask.
QRegion createRegionFromPicture(const QImage& picture);

}  // namespace skins
