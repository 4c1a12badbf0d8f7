#include "platform/winlib/dibimage.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "platform/records/recordwriter.h"
#include "support/fixturelibrary.h"

using platform::dibToImage;
using testsupport::DibOptions;
using testsupport::imageToDib;

namespace {

constexpr QRgb Red = 0xFFFF0000u;
constexpr QRgb Green = 0xFF00FF00u;
constexpr QRgb Blue = 0xFF0000FFu;
constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb Black = 0xFF000000u;

// 5 × 3 (an odd width, so rows are padded) with a different colour in each corner, so a
// row or column order mistake shows; colours every 16- and 1-bit format holds exactly.
QImage cornerImage(bool twoColours = false) {
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(White);
    image.setPixel(0, 0, Red);
    if (twoColours)
        return image;
    image.setPixel(4, 0, Green);
    image.setPixel(0, 2, Blue);
    image.setPixel(4, 2, Black);
    return image;
}

void expectSamePixels(const QImage& expected, const QImage& actual) {
    ASSERT_FALSE(actual.isNull());
    ASSERT_EQ(expected.size(), actual.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            EXPECT_EQ(expected.pixel(x, y), actual.pixel(x, y)) << "at " << x << "," << y;
    }
}

// A 40-byte header followed by a colour table, for hand-made pixel data.
QByteArray infoHeader(qint32 width, qint32 height, qint16 bits, qint32 compression,
                      const QList<QRgb>& colours) {
    platform::RecordWriter w;
    w.writeInt32(40);
    w.writeInt32(width);
    w.writeInt32(height);
    w.writeInt16(1);
    w.writeInt16(bits);
    w.writeInt32(compression);
    w.writeInt32(0);
    w.writeInt32(0);
    w.writeInt32(0);
    w.writeInt32(qint32(colours.size()));
    w.writeInt32(0);
    for (QRgb c : colours) {
        w.writeByte(quint8(qBlue(c)));
        w.writeByte(quint8(qGreen(c)));
        w.writeByte(quint8(qRed(c)));
        w.writeByte(0);
    }
    return w.data();
}

// The bitmap with one little-endian field written over at `offset`.
template <typename Field>
QByteArray patchedDib(QByteArray dib, int offset, Field value) {
    qToLittleEndian(value, dib.data() + offset);
    return dib;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

}  // namespace

// Every layout a bitmap resource may use reads back to the same pixels.
TEST(DibToImage, ReadsEveryStoredLayout) {
    const struct {
        const char* name;
        DibOptions options;
        bool twoColours;
    } cases[] = {
        {"1 bit", {1, false, false, false}, true},
        {"4 bits", {4, false, false, false}, false},
        {"8 bits", {8, false, false, false}, false},
        {"16 bits 5-5-5", {16, false, false, false}, false},
        {"16 bits bit fields 5-6-5", {16, false, false, true}, false},
        {"24 bits", {24, false, false, false}, false},
        {"24 bits top-down", {24, false, true, false}, false},
        {"8 bits top-down", {8, false, true, false}, false},
        {"32 bits", {32, false, false, false}, false},
        {"32 bits bit fields", {32, false, false, true}, false},
        {"core header 1 bit", {1, true, false, false}, true},
        {"core header 4 bits", {4, true, false, false}, false},
        {"core header 8 bits", {8, true, false, false}, false},
        {"core header 24 bits", {24, true, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = cornerImage(c.twoColours);
        const QByteArray dib = imageToDib(image, c.options);
        ASSERT_FALSE(dib.isEmpty());
        expectSamePixels(image, dibToImage(dib));
        // The size a window lays out before it decodes the picture, from the header's start.
        EXPECT_EQ(platform::dibPictureSize(QByteArrayView(dib).first(platform::DibSizeBytes)), image.size());
    }
}

// The fourth byte of a 32-bit pixel is not alpha: pictures come out opaque.
TEST(DibToImage, ThirtyTwoBitPixelsAreOpaque) {
    const QImage image = dibToImage(imageToDib(cornerImage(), {32, false, false, false}));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(qAlpha(image.pixel(2, 1)), 255);
    EXPECT_FALSE(image.hasAlphaChannel());
}

// A colour table may hold fewer or more entries than the bit depth allows; the pixels
// start after all of them, and an index past the table is black.
TEST(DibToImage, ColourTableOfAnyLength) {
    // 8 bits, 2 colours in the table, pixel indexes 0, 1 and 7.
    QByteArray dib = infoHeader(3, 1, 8, 0, {Red, Green});
    dib += bytes({0, 1, 7, 0});
    QImage image = dibToImage(dib);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 0), Red);
    EXPECT_EQ(image.pixel(1, 0), Green);
    EXPECT_EQ(image.pixel(2, 0), Black);

    // 1 bit with a table that claims 3 entries: the third is skipped, not read as pixels.
    dib = infoHeader(2, 1, 1, 0, {Red, Green, Blue});
    dib += bytes({0x40, 0, 0, 0});  // pixels 0 then 1
    image = dibToImage(dib);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 0), Red);
    EXPECT_EQ(image.pixel(1, 0), Green);
}

// Run-length encoded pictures: runs, absolute groups (padded to 16 bits), delta moves,
// ends of line and of the picture; skipped pixels are black.
TEST(DibToImage, RunLengthEncodedPictures) {
    // RLE8, 4 × 3, rows from the bottom.
    QByteArray rle8 = infoHeader(4, 3, 8, 1, {Red, Green, Blue});
    rle8 += bytes({
        4, 0,              // bottom row: 4 red
        0, 0,              // end of line
        0, 3, 1, 2, 1, 0,  // middle row: absolute green, blue, green (+ pad byte)
        0, 2, 3, 1,        // delta: right 3 and up 1, past the end of the top row
        0, 1,              // end of bitmap
    });
    QImage image = dibToImage(rle8);
    ASSERT_FALSE(image.isNull());
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(image.pixel(x, 2), Red);
    EXPECT_EQ(image.pixel(0, 1), Green);
    EXPECT_EQ(image.pixel(1, 1), Blue);
    EXPECT_EQ(image.pixel(2, 1), Green);
    EXPECT_EQ(image.pixel(3, 1), Black);  // never written
    EXPECT_EQ(image.pixel(0, 0), Black);  // skipped by the delta

    // RLE4, 5 × 2: a run alternating two colours, then an absolute group of 3.
    QByteArray rle4 = infoHeader(5, 2, 4, 2, {Red, Green, Blue});
    rle4 += bytes({
        5, 0x01,           // bottom row: red, green, red, green, red
        0, 0,              // end of line
        0, 3, 0x21, 0x00,  // top row: blue, green, red (2 bytes, already 16-bit aligned)
        0, 1,              // end of bitmap
    });
    image = dibToImage(rle4);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 1), Red);
    EXPECT_EQ(image.pixel(1, 1), Green);
    EXPECT_EQ(image.pixel(4, 1), Red);
    EXPECT_EQ(image.pixel(0, 0), Blue);
    EXPECT_EQ(image.pixel(1, 0), Green);
    EXPECT_EQ(image.pixel(2, 0), Red);
    EXPECT_EQ(image.pixel(3, 0), Black);
}

// Codes that run past a row, past the top or past the data are dropped, not written
// outside the picture.
TEST(DibToImage, RunLengthCodesOutsideThePictureAreDropped) {
    QByteArray dib = infoHeader(2, 2, 8, 1, {Red, Green});
    dib += bytes({
        200, 1,   // a run far longer than the row
        0, 0,     // end of line
        0, 9, 1,  // an absolute group cut short by the end of the data
    });
    QImage image = dibToImage(dib);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 1), Green);
    EXPECT_EQ(image.pixel(1, 1), Green);
    EXPECT_EQ(image.pixel(0, 0), Black);

    for (int dy : {0, 250}) {
        SCOPED_TRACE(dy);
        dib = infoHeader(2, 2, 8, 1, {Red, Green});
        dib += bytes({0, 2, 250, dy, 2, 1, 0, 1});  // a delta past the row or the top, then a run
        image = dibToImage(dib);
        ASSERT_FALSE(image.isNull());
        for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(image.pixel(p), Black);
    }
}

// Bytes from a damaged or hostile file give a null picture.
TEST(DibToImage, RefusesBadBitmaps) {
    const QByteArray good = imageToDib(cornerImage(), {24, false, false, false});
    auto patched = [&](int offset, qint32 value) { return patchedDib(good, offset, value); };
    auto patched16 = [&](int offset, qint16 value) { return patchedDib(good, offset, value); };
    const struct {
        const char* name;
        QByteArray dib;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only half there", good.left(20)},
        {"unknown header size", patched(0, 20)},
        {"header size past the data", patched(0, 1000)},
        {"zero width", patched(4, 0)},
        {"negative width", patched(4, -5)},
        {"zero height", patched(8, 0)},
        {"huge picture", patched(4, 30000)},
        {"odd bit depth", patched16(14, 7)},
        {"unknown compression", patched(16, 4)},
        {"run-length code on 24 bits", patched(16, 1)},
        {"colour table past the data", patched(32, 0x10000000)},
        {"pixels cut short", good.left(good.size() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(dibToImage(c.dib).isNull());
    }

    QByteArray topDownRle = infoHeader(2, -2, 8, 1, {Red});
    topDownRle += bytes({2, 0, 0, 1});
    EXPECT_TRUE(dibToImage(topDownRle).isNull());
}

// The size read ahead of decoding is there exactly when the header's first fields are those
// of a picture dibToImage can make; what follows them is not looked at.
TEST(DibPictureSize, OnlyFromTheHeadersFirstFields) {
    const QByteArray good = imageToDib(cornerImage(), {24, false, false, false});
    auto patched = [&](int offset, qint32 value) { return patchedDib(good, offset, value); };
    const struct {
        const char* name;
        QByteArray dib;
        QSize size;
    } cases[] = {
        {"empty", QByteArray(), QSize()},
        {"cut inside the height", good.left(10), QSize()},
        {"unknown header size", patched(0, 20), QSize()},
        {"zero width", patched(4, 0), QSize()},
        {"negative width", patched(4, -5), QSize()},
        {"zero height", patched(8, 0), QSize()},
        {"wider than any picture", patched(4, 40000), QSize()},
        {"rows top-down", patched(8, -3), QSize(5, 3)},
        {"cut after the size", good.left(12), QSize(5, 3)},
        {"pixels cut short", good.left(good.size() - 1), QSize(5, 3)},
        {"unknown compression", patched(16, 4), QSize(5, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::dibPictureSize(c.dib), c.size);
    }
}

// Whatever length a bitmap is cut to, reading it stays inside the bytes.
TEST(DibToImage, EveryTruncationIsSafe) {
    for (const DibOptions& options : {DibOptions{8, false, false, false}, DibOptions{4, true, false, false},
                                      DibOptions{32, false, false, true}}) {
        const QByteArray dib = imageToDib(cornerImage(), options);
        for (qsizetype n = 0; n < dib.size(); ++n)
            EXPECT_TRUE(dibToImage(QByteArrayView(dib).first(n)).isNull()) << n;
        EXPECT_FALSE(dibToImage(dib).isNull());
    }
}
