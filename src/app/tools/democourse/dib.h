#pragma once
#include <QByteArray>
#include <QImage>

namespace democourse {

// The picture as a bitmap resource holds it: a 24-bit device-independent bitmap without
// the file header. Empty for a null picture.
QByteArray imageToDib(const QImage& image);

}  // namespace democourse
