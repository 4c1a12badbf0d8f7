#pragma once
#include <QByteArrayView>
#include <QImage>

namespace platform {

// The picture of a device-independent bitmap as a bitmap resource holds it: a header
// (BITMAPCOREHEADER, BITMAPINFOHEADER or one of its longer versions), the colour masks and
// colour table, then the pixels; no 14-byte file header. Reads 1, 4 and 8 bits per pixel
// with a colour table, 16, 24 and 32 bits, uncompressed, with colour masks (BI_BITFIELDS) or
// run-length encoded (RLE8, RLE4); rows bottom-up or top-down. The result is opaque RGB32
// with the colours as stored (the fourth byte of 32-bit pixels is ignored, as GDI did).
// The bytes come from a file: a header, size or offset that does not fit gives a null
// image (logged), never a read outside them.
QImage dibToImage(QByteArrayView dib);

}  // namespace platform
