#pragma once
#include <QByteArrayView>
#include <QImage>
#include <QSize>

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

// How many bytes from the start of a bitmap resource dibPictureSize reads.
inline constexpr qsizetype DibSizeBytes = 16;
// The size of the picture dibToImage makes of a bitmap, read from its first DibSizeBytes
// bytes alone (fewer will do for the short header): a window can lay out a picture it
// decodes later. Invalid when they are not the start of a header dibToImage reads or the
// size is beyond it. The rest is not looked at: a bitmap damaged further on has a size here
// and still decodes to a null image.
QSize dibPictureSize(QByteArrayView dibStart);

}  // namespace platform
