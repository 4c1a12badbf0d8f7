#include "app/tools/democourse/dib.h"

#include <QBuffer>

namespace democourse {
namespace {

constexpr int kBmpFileHeaderSize = 14;

}  // namespace

QByteArray imageToDib(const QImage& image) {
    if (image.isNull())
        return {};
    // Without alpha the BMP writer stores 24 bits a pixel, which every bitmap loader reads.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!opaque.save(&buffer, "BMP"))
        return {};
    return bytes.mid(kBmpFileHeaderSize);
}

}  // namespace democourse
