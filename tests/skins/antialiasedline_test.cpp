/*
 * Draws lines and single pixels onto small in-memory images and compares the results with exact
 * pixel values worked out by hand. Each test starts from a fresh surface, so a count of changed
 * pixels measures just what that test drew. Straight and diagonal lines are checked by counting,
 * sloped ones pixel by pixel, and the last test checks the blend of one pixel by itself.
 */
#include "skins/drawing/antialiasedline.h"

#include <gtest/gtest.h>

using namespace skins;

namespace {

// RGB32 pixels read back with alpha 0xFF, so they compare equal to qRgb() values.
QImage whiteSurface(int width = 40, int height = 40) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int countFullStrength(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

int countTouched(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

}  // namespace

TEST(AntiAliasedLine, StraightLinesDrawEveryPointAtFullStrength) {
    struct Case {
        QPoint from, to;
        int pixels;
    };
    // The expected count is the longer of the two distances plus one, as both ends are drawn:
    // (3,2) to (3,20) gives 18 + 1 = 19.
    for (const Case& c : {Case{{10, 10}, {10, 10}, 1}, Case{{0, 0}, {10, 0}, 11}, Case{{10, 0}, {0, 0}, 11},
                          Case{{0, 0}, {5, 5}, 6}, Case{{5, 0}, {0, 5}, 6}, Case{{3, 2}, {3, 20}, 19}}) {
        QImage surface = whiteSurface();
        drawAntiAliasedLine(surface, c.from.x(), c.from.y(), c.to.x(), c.to.y(), 0x000000);
        EXPECT_EQ(countFullStrength(surface, qRgb(0, 0, 0)), c.pixels)
            << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y();
        // Equal counts prove that no partly shaded pixel lies beside the line.
        EXPECT_EQ(countTouched(surface), c.pixels);
    }
}

TEST(AntiAliasedLine, ColourHoldsRedInItsLowByte) {
    QImage surface = whiteSurface();
    // A line of one point shows the byte order: 0x10 is red, 0x80 green and 0xFF blue, the reverse
    // of QRgb.
    drawAntiAliasedLine(surface, 2, 2, 2, 2, 0x00FF8010);
    EXPECT_EQ(surface.pixel(2, 2), qRgb(0x10, 0x80, 0xFF));
}

TEST(AntiAliasedLine, FlatLineWeighsThePixelsBesideIt) {
    // (0,0) to (4,1): the accumulator climbs by a quarter each step and wraps on the last.
    QImage surface = whiteSurface();
    drawAntiAliasedLine(surface, 0, 0, 4, 1, 0x000000);
    const auto grey = [](int alpha) {
        // Black over white leaves only the white share, rounded down: alpha 191 gives 255 * 64 /
        // 256 = 63.
        int v = 255 * (255 - alpha) / 256;
        return qRgb(v, v, v);
    };
    EXPECT_EQ(surface.pixel(0, 0), qRgb(0, 0, 0));
    // The two pixels of a column share a total weight of 255, here 191 + 64.
    EXPECT_EQ(surface.pixel(1, 0), grey(191));
    EXPECT_EQ(surface.pixel(1, 1), grey(64));
    EXPECT_EQ(surface.pixel(2, 0), grey(127));
    EXPECT_EQ(surface.pixel(2, 1), grey(128));
    EXPECT_EQ(surface.pixel(3, 0), grey(63));
    EXPECT_EQ(surface.pixel(3, 1), grey(192));
    EXPECT_EQ(surface.pixel(4, 1), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(4, 2), qRgb(255, 255, 255));
}

TEST(AntiAliasedLine, SteepLineWeighsThePixelsBesideIt) {
    // (0,0) to (1,4): the mirror image of the flat case.
    QImage surface = whiteSurface();
    drawAntiAliasedLine(surface, 0, 0, 1, 4, 0x000000);
    const auto grey = [](int alpha) {
        int v = 255 * (255 - alpha) / 256;
        return qRgb(v, v, v);
    };
    EXPECT_EQ(surface.pixel(0, 1), grey(191));
    EXPECT_EQ(surface.pixel(1, 1), grey(64));
    // On a steep line the second pixel is the right-hand neighbour, not the one below.
    EXPECT_EQ(surface.pixel(0, 3), grey(63));
    EXPECT_EQ(surface.pixel(1, 3), grey(192));
    EXPECT_EQ(surface.pixel(1, 4), qRgb(0, 0, 0));
}

TEST(AntiAliasedLine, EitherEndFirstDrawsTheSamePixels) {
    for (const QLine& line :
         {QLine(3, 2, 30, 9), QLine(5, 1, 9, 30), QLine(30, 4, 2, 17), QLine(1, 1, 38, 37)}) {
        QImage forward = whiteSurface();
        QImage backward = whiteSurface();
        drawAntiAliasedLine(forward, line.x1(), line.y1(), line.x2(), line.y2(), 0x204080);
        drawAntiAliasedLine(backward, line.x2(), line.y2(), line.x1(), line.y1(), 0x204080);
        EXPECT_EQ(forward, backward) << line.x1() << "," << line.y1() << " to " << line.x2() << ","
                                     << line.y2();
    }
}

TEST(AntiAliasedLine, PointsOffTheSurfaceAreNotDrawn) {
    QImage surface = whiteSurface(10, 10);
    drawAntiAliasedLine(surface, -5, 3, 5, 3, 0x000000);
    // Of x = -5 to 5, only 0 to 5 lie on the surface.
    EXPECT_EQ(countTouched(surface), 6);
    // The horizontal distance, 4294967294, does not fit in a 32-bit int.
    drawAntiAliasedLine(surface, -2147483647, -5, 2147483647, -5, 0x000000);  // far off, no overflow
    EXPECT_EQ(countTouched(surface), 6);
}

TEST(BlendPixel, MixesByAlpha) {
    QImage surface(2, 1, QImage::Format_RGB32);
    surface.fill(Qt::black);
    blendPixel(surface, 0, 0, 255, 255, 255, 128);
    // 255 * 128 / 256 is 127.5, cut to 127.
    EXPECT_EQ(surface.pixel(0, 0), qRgb(127, 127, 127));
    blendPixel(surface, 1, 0, 255, 0, 0, 0);
    EXPECT_EQ(surface.pixel(1, 0), qRgb(0, 0, 0));
    blendPixel(surface, 1, 0, 255, 0, 0, 255);
    // Full alpha must give exactly 255; the same division by 256 would give 254.
    EXPECT_EQ(surface.pixel(1, 0), qRgb(255, 0, 0));
    blendPixel(surface, 5, 5, 255, 0, 0, 255);  // off the surface
}
