#include "platform/winlib/dibimage.h"

#include <QList>
#include <algorithm>
#include <bit>
#include <optional>

#include "platform/logging.h"
#include "platform/records/recordreader.h"

namespace platform {

namespace {

// Compression codes of the header.
constexpr quint32 BiRgb = 0;
constexpr quint32 BiRle8 = 1;
constexpr quint32 BiRle4 = 2;
constexpr quint32 BiBitfields = 3;
constexpr quint32 BiAlphaBitfields = 6;

constexpr quint32 CoreHeaderSize = 12;
constexpr quint32 InfoHeaderSize = 40;
constexpr quint32 V2HeaderSize = 52;  // BITMAPINFOHEADER with the three colour masks
constexpr qint64 MaxSide = 32768;
// Far above any skin picture; it keeps a small run-length file from asking for a huge image.
constexpr qint64 MaxPixels = qint64(1) << 24;

constexpr QRgb Black = 0xFF000000u;

struct DibHeader {
    quint32 headerSize = 0;
    qint64 width = 0;
    qint64 height = 0;  // rows, always positive
    bool topDown = false;
    int bits = 0;
    quint32 compression = BiRgb;
    quint32 masks[3] = {0, 0, 0};  // red, green, blue
    qint64 pixelOffset = 0;        // from the start of the header
    QList<QRgb> colours;
};

QImage refuse(const char* why) {
    qCWarning(lcPlatform) << "Unreadable bitmap:" << why;
    return QImage();
}

// One colour channel of a packed pixel: the bits of a mask, scaled to 0..255.
class Channel {
public:
    explicit Channel(quint32 mask) : mask_(mask) {
        if (mask_ == 0)
            return;
        shift_ = std::countr_zero(mask_);
        width_ = std::countr_one(mask_ >> shift_);
    }
    int value(quint32 pixel) const {
        if (width_ == 0)
            return 0;
        const quint32 v = (pixel & mask_) >> shift_;
        if (width_ >= 8)
            return static_cast<int>((v >> (width_ - 8)) & 0xFF);
        return static_cast<int>(v * 255 / ((1u << width_) - 1));
    }

private:
    quint32 mask_ = 0;
    int shift_ = 0;
    int width_ = 0;
};

// The header's size, the width and the rows, the first fields of every header kind; false for
// a kind this reader does not know.
bool readDimensions(RecordReader& r, DibHeader& h) {
    h.headerSize = static_cast<quint32>(r.readInt32());
    if (h.headerSize == CoreHeaderSize) {
        h.width = static_cast<quint16>(r.readInt16());
        h.height = static_cast<quint16>(r.readInt16());
        return true;
    }
    if (h.headerSize >= InfoHeaderSize && h.headerSize <= 1024) {
        h.width = r.readInt32();
        const qint32 height = r.readInt32();
        h.topDown = height < 0;
        h.height = height < 0 ? -qint64(height) : height;
        return true;
    }
    return false;
}

bool sizeInRange(const DibHeader& h) {
    return h.width > 0 && h.height > 0 && h.width <= MaxSide && h.height <= MaxSide &&
           h.width * h.height <= MaxPixels;
}

// Reads the header, masks and colour table; nothing when they are not those of a bitmap
// this reader knows or do not fit in the bytes.
std::optional<DibHeader> readHeader(QByteArrayView dib, const char** why) {
    RecordReader r(dib);
    DibHeader h;
    int colourEntrySize = 4;
    quint32 coloursUsed = 0;
    if (!readDimensions(r, h)) {
        *why = "unknown header";
        return std::nullopt;
    }
    if (h.headerSize == CoreHeaderSize) {
        r.skip(2);  // planes
        h.bits = static_cast<quint16>(r.readInt16());
        colourEntrySize = 3;
    } else {
        r.skip(2);  // planes
        h.bits = static_cast<quint16>(r.readInt16());
        h.compression = static_cast<quint32>(r.readInt32());
        r.skip(12);  // image size and resolution
        coloursUsed = static_cast<quint32>(r.readInt32());
        r.skip(4);  // important colours
    }
    if (!r.ok() || qint64(h.headerSize) > dib.size()) {
        *why = "header cut short";
        return std::nullopt;
    }
    if (!sizeInRange(h)) {
        *why = "size out of range";
        return std::nullopt;
    }

    const bool bitfields = h.compression == BiBitfields || h.compression == BiAlphaBitfields;
    const bool knownBits =
        h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32;
    const bool fits = (h.compression == BiRgb && knownBits) || (h.compression == BiRle8 && h.bits == 8) ||
                      (h.compression == BiRle4 && h.bits == 4) ||
                      (bitfields && (h.bits == 16 || h.bits == 32));
    if (!fits ||
        (h.headerSize == CoreHeaderSize && h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24)) {
        *why = "unsupported pixel format";
        return std::nullopt;
    }
    if (h.topDown && h.compression != BiRgb && !bitfields) {
        *why = "top-down rows cannot be run-length encoded";
        return std::nullopt;
    }

    qint64 offset = h.headerSize;
    if (bitfields) {
        // The masks follow a 40-byte header and sit inside the longer ones.
        r.seek(InfoHeaderSize);
        for (quint32& mask : h.masks)
            mask = static_cast<quint32>(r.readInt32());
        if (h.headerSize < V2HeaderSize)
            offset += h.compression == BiAlphaBitfields ? 16 : 12;
    } else if (h.bits == 16) {
        h.masks[0] = 0x7C00;
        h.masks[1] = 0x03E0;
        h.masks[2] = 0x001F;
    } else if (h.bits == 32) {
        h.masks[0] = 0x00FF0000;
        h.masks[1] = 0x0000FF00;
        h.masks[2] = 0x000000FF;
    }

    // Entries of the colour table: those a header counts, else a full table for the
    // palette formats. The pixels begin after all of them.
    const qint64 fullTable = h.bits <= 8 ? qint64(1) << h.bits : 0;
    const qint64 entries =
        h.headerSize != CoreHeaderSize && coloursUsed != 0 ? qint64(coloursUsed) : fullTable;
    if (offset > dib.size() || entries > (dib.size() - offset) / colourEntrySize) {
        *why = "colour table cut short";
        return std::nullopt;
    }
    if (h.bits <= 8) {
        r.seek(offset);
        const qint64 used = std::min(entries, fullTable);
        for (qint64 i = 0; i < used; ++i) {
            const int blue = r.readByte();
            const int green = r.readByte();
            const int red = r.readByte();
            if (colourEntrySize == 4)
                r.skip(1);
            h.colours.append(qRgb(red, green, blue));
        }
    }
    h.pixelOffset = offset + entries * colourEntrySize;
    if (!r.ok()) {
        *why = "colour table cut short";
        return std::nullopt;
    }
    return h;
}

QRgb paletteColour(const DibHeader& h, quint32 index) {
    return index < quint32(h.colours.size()) ? h.colours[int(index)] : Black;
}

// One row of pixels into `out`. The depth is chosen once per row, not per pixel: a window
// background is most of a megapixel, and a test in the inner loop made its decode the largest
// part of opening the window.
void readRow(const DibHeader& h, const Channel (&channels)[3], const uchar* row, QRgb* out) {
    const qint64 width = h.width;
    switch (h.bits) {
        case 1:
            for (qint64 x = 0; x < width; ++x)
                out[x] = paletteColour(h, (row[x / 8] >> (7 - x % 8)) & 1);
            break;
        case 4:
            for (qint64 x = 0; x < width; ++x)
                out[x] = paletteColour(h, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
            break;
        case 8:
            for (qint64 x = 0; x < width; ++x)
                out[x] = paletteColour(h, row[x]);
            break;
        case 24:
            for (qint64 x = 0; x < width; ++x, row += 3)
                out[x] = qRgb(row[2], row[1], row[0]);
            break;
        case 16:
            for (qint64 x = 0; x < width; ++x, row += 2) {
                const quint32 p = row[0] | (quint32(row[1]) << 8);
                out[x] = qRgb(channels[0].value(p), channels[1].value(p), channels[2].value(p));
            }
            break;
        default:
            for (qint64 x = 0; x < width; ++x, row += 4) {
                const quint32 p =
                    row[0] | (quint32(row[1]) << 8) | (quint32(row[2]) << 16) | (quint32(row[3]) << 24);
                out[x] = qRgb(channels[0].value(p), channels[1].value(p), channels[2].value(p));
            }
            break;
    }
}

QImage readUncompressed(const DibHeader& h, QByteArrayView pixels) {
    const qint64 stride = (h.width * h.bits + 31) / 32 * 4;
    if (stride * h.height > pixels.size())
        return refuse("pixels cut short");
    QImage image(int(h.width), int(h.height), QImage::Format_RGB32);
    if (image.isNull())
        return refuse("out of memory");
    const Channel channels[3] = {Channel(h.masks[0]), Channel(h.masks[1]), Channel(h.masks[2])};
    const auto* data = reinterpret_cast<const uchar*>(pixels.data());
    for (qint64 y = 0; y < h.height; ++y)
        readRow(h, channels, data + (h.topDown ? y : h.height - 1 - y) * stride,
                reinterpret_cast<QRgb*>(image.scanLine(int(y))));
    return image;
}

// RLE8 and RLE4: runs and absolute groups of colour indexes, rows from the bottom, with
// end-of-line, end-of-bitmap and delta escapes. Pixels the codes skip stay black, as in a
// fresh bitmap; codes that reach past a row or past the top are dropped.
QImage readRunLength(const DibHeader& h, QByteArrayView pixels) {
    QImage image(int(h.width), int(h.height), QImage::Format_RGB32);
    if (image.isNull())
        return refuse("out of memory");
    image.fill(Black);
    const bool four = h.compression == BiRle4;
    const auto* data = reinterpret_cast<const uchar*>(pixels.data());
    const qint64 size = pixels.size();
    qint64 pos = 0, x = 0, y = 0;
    auto put = [&](quint32 index) {
        if (x < h.width && y < h.height)
            reinterpret_cast<QRgb*>(image.scanLine(int(h.height - 1 - y)))[x] = paletteColour(h, index);
        ++x;
    };
    while (pos + 1 < size && y < h.height) {
        const int count = data[pos];
        const int code = data[pos + 1];
        pos += 2;
        if (count > 0) {
            for (int i = 0; i < count && x < h.width; ++i)
                put(four ? (i % 2 == 0 ? code >> 4 : code & 0x0F) : code);
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            break;
        } else if (code == 2) {
            if (pos + 1 >= size)
                break;
            x += data[pos];
            y += data[pos + 1];
            pos += 2;
        } else {
            const qint64 bytes = four ? (code + 1) / 2 : code;
            if (bytes > size - pos)
                break;
            for (int i = 0; i < code; ++i) {
                const uchar b = data[pos + (four ? i / 2 : i)];
                put(four ? (i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
            }
            pos += bytes + (bytes % 2);  // groups end on a 16-bit boundary
        }
    }
    return image;
}

}  // namespace

QSize dibPictureSize(QByteArrayView dibStart) {
    RecordReader r(dibStart.first(std::min<qsizetype>(dibStart.size(), DibSizeBytes)));
    DibHeader h;
    if (!readDimensions(r, h) || !r.ok() || !sizeInRange(h))
        return QSize();
    return QSize(int(h.width), int(h.height));
}

QImage dibToImage(QByteArrayView dib) {
    const char* why = "";
    const std::optional<DibHeader> header = readHeader(dib, &why);
    if (!header)
        return refuse(why);
    if (header->pixelOffset > dib.size())
        return refuse("pixels cut short");
    const QByteArrayView pixels = dib.sliced(header->pixelOffset);
    if (header->compression == BiRle8 || header->compression == BiRle4)
        return readRunLength(*header, pixels);
    return readUncompressed(*header, pixels);
}

}  // namespace platform
