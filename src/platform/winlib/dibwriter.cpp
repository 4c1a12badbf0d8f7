/*
 * Turns a picture into the bytes of an uncompressed bitmap: header, colour masks or colour table,
 * then pixel rows. imageToDib checks the options and the number of colours before it writes
 * anything, so a refusal gives an empty array and not part of a bitmap. At 8 bits and below, the
 * list from coloursOf is both the colour table and, by position, the source of the indexes
 * pixelRow writes, so both must use the same list in the same order.
 */
#include "platform/winlib/dibwriter.h"

#include <QList>

#include "platform/logging.h"
#include "platform/records/recordwriter.h"

namespace platform {

namespace {

constexpr qint32 CompressionNone = 0;
constexpr qint32 CompressionBitfields = 3;

// The picture's colours in order of first appearance (rows from the top).
QList<QRgb> coloursOf(const QImage& image) {
    QList<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque here and in pixelRow alike; otherwise indexOf there could
            // miss a colour and return -1.
            const QRgb c = image.pixel(x, y) | 0xFF000000u;
            if (!colours.contains(c))
                colours.append(c);
        }
    }
    return colours;
}

QByteArray pixelRow(const QImage& image, int y, const DibOptions& o, const QList<QRgb>& colours) {
    QByteArray row;
    quint32 bitBuffer = 0;
    int bitCount = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y) | 0xFF000000u;
        if (o.bits <= 8) {
            // Earlier pixels move up as later ones enter, so the leftmost ends in the highest
            // bits: at 4 bits, indexes 2 and 5 make 0x25.
            bitBuffer = (bitBuffer << o.bits) | quint32(colours.indexOf(c));
            bitCount += o.bits;
            if (bitCount == 8) {
                row.append(char(bitBuffer));
                bitBuffer = 0;
                bitCount = 0;
            }
        } else if (o.bits == 16) {
            // Each channel keeps its top bits. Pure red is 255 >> 3 = 31, which gives 0xF800 as
            // 5-6-5 and 0x7C00 as 5-5-5.
            const quint32 p =
                o.bitfields
                    ? (quint32(qRed(c) >> 3) << 11) | (quint32(qGreen(c) >> 2) << 5) | (qBlue(c) >> 3)
                    : (quint32(qRed(c) >> 3) << 10) | (quint32(qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
            row.append(char(p & 0xFF));
            row.append(char(p >> 8));
        } else {
            row.append(char(qBlue(c)));
            row.append(char(qGreen(c)));
            row.append(char(qRed(c)));
            if (o.bits == 32)
                row.append(char(0));
        }
    }
    // A last byte that is not full is moved to the high end: 10 pixels at 1 bit leave two, shifted
    // up by 6.
    if (bitCount > 0)
        row.append(char(bitBuffer << (8 - bitCount)));
    // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits take 9 bytes and become 12.
    while (row.size() % 4 != 0)
        row.append(char(0));
    return row;
}

bool optionsFit(const DibOptions& o) {
    const bool palette = o.bits == 1 || o.bits == 4 || o.bits == 8;
    if (!(palette || o.bits == 16 || o.bits == 24 || o.bits == 32))
        return false;
    // The core header has no compression field to announce masks, and its height is unsigned, so
    // it cannot mark rows as top-down.
    if (o.coreHeader && (o.bits == 16 || o.bits == 32 || o.bitfields || o.topDown))
        return false;
    return !o.bitfields || o.bits == 16 || o.bits == 32;
}

}  // namespace

QByteArray imageToDib(const QImage& image, const DibOptions& o) {
    if (image.isNull())
        return QByteArray();
    if (!optionsFit(o)) {
        qCWarning(lcPlatform) << "No bitmap header names" << o.bits << "bits with these options";
        return QByteArray();
    }
    const bool palette = o.bits <= 8;
    const QList<QRgb> colours = palette ? coloursOf(image) : QList<QRgb>();
    // Without this limit an index could need more than o.bits bits and spill into its neighbour's.
    if (palette && colours.size() > (1 << o.bits)) {
        qCWarning(lcPlatform) << "A picture of" << colours.size() << "colours does not fit" << o.bits
                              << "bits";
        return QByteArray();
    }

    RecordWriter w;
    if (o.coreHeader) {
        w.writeInt32(12);
        w.writeInt16(qint16(image.width()));
        w.writeInt16(qint16(image.height()));
        w.writeInt16(1);
        w.writeInt16(qint16(o.bits));
    } else {
        w.writeInt32(40);
        w.writeInt32(image.width());
        w.writeInt32(o.topDown ? -image.height() : image.height());
        w.writeInt16(1);
        w.writeInt16(qint16(o.bits));
        w.writeInt32(o.bitfields ? CompressionBitfields : CompressionNone);
        w.writeInt32(0);     // image size: may be 0 for uncompressed pixels
        w.writeInt32(3780);  // 96 DPI
        w.writeInt32(3780);
        // The table below has exactly this many entries, so a reader can tell where the pixels
        // begin.
        w.writeInt32(palette ? qint32(colours.size()) : 0);
        w.writeInt32(0);
        if (o.bitfields) {
            const bool wide = o.bits == 32;
            w.writeInt32(wide ? 0x00FF0000 : 0xF800);
            w.writeInt32(wide ? 0x0000FF00 : 0x07E0);
            w.writeInt32(wide ? 0x000000FF : 0x001F);
        }
    }
    if (palette) {
        // A core header always has a full table.
        const int entries = o.coreHeader ? 1 << o.bits : int(colours.size());
        for (int i = 0; i < entries; ++i) {
            const QRgb c = i < colours.size() ? colours[i] : 0;
            w.writeByte(quint8(qBlue(c)));
            w.writeByte(quint8(qGreen(c)));
            w.writeByte(quint8(qRed(c)));
            if (!o.coreHeader)
                w.writeByte(0);
        }
    }
    for (int n = 0; n < image.height(); ++n)
        w.writeBytes(pixelRow(image, o.topDown ? n : image.height() - 1 - n, o, colours));
    return w.data();
}

}  // namespace platform
