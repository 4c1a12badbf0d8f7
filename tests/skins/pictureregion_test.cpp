/*
 * Checks that createRegionFromPicture turns a picture into the region of pixels whose colour
 * differs from the picture's top-left pixel. Each test paints or sets pixels on a one-colour image
 * and compares the resulting region with them, by point, by bounds or as a whole. The last test
 * hands such a region to a widget as its mask.
 */
#include "skins/drawing/pictureregion.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

using namespace skins;

namespace {

const QColor key(255, 0, 255);

QImage keyedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(key);
    return image;
}

}  // namespace

TEST(PictureRegion, CoversThePixelsThatDifferFromTheKeyColour) {
    // A splash-like shape: a disc with a hole, and a bar sticking out at the right edge.
    QImage picture = keyedPicture(60, 40);
    {
        // The inner scope ends the painter before the picture is read. Without antialiasing no
        // blended edge colours appear, so the hole is exactly the key colour.
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::darkBlue);
        painter.drawEllipse(QRect(5, 5, 30, 30));
        painter.setBrush(key);
        painter.drawRect(QRect(17, 17, 6, 6));
        painter.setBrush(Qt::white);
        painter.drawRect(QRect(40, 10, 20, 4));
    }
    const QRegion region = createRegionFromPicture(picture);
    struct Point {
        QPoint at;
        bool inside;
    };
    // The points sit on borders: the hole starts at x = 17, so 16 is still disc; the bar fills
    // rows 10 to 13, so (59, 10) is inside and (59, 14) is not.
    for (const Point& p : {Point{{0, 0}, false}, Point{{20, 6}, true}, Point{{20, 20}, false},
                           Point{{16, 20}, true}, Point{{59, 10}, true}, Point{{59, 14}, false},
                           Point{{0, 11}, false}, Point{{38, 12}, false}, Point{{40, 13}, true}})
        EXPECT_EQ(region.contains(p.at), p.inside) << p.at.x() << "," << p.at.y();
    // And no pixel more or less than the picture says.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(region.contains(QPoint(x, y)), picture.pixel(x, y) != key.rgb()) << x << "," << y;
}

TEST(PictureRegion, RunsAtTheRightEdgeEndThereAndNotInTheNextRow) {
    QImage picture = keyedPicture(8, 4);
    for (int y = 0; y < 4; ++y)
        picture.setPixel(7, y, qRgb(200, 0, 0));
    const QRegion region = createRegionFromPicture(picture);
    EXPECT_EQ(region.boundingRect(), QRect(7, 0, 1, 4));
    // (0, 1) follows (7, 0) in reading order, so a run carried past the row's end would cover it.
    EXPECT_FALSE(region.contains(QPoint(0, 1)));
}

TEST(PictureRegion, TakesTheKeyFromTheTopLeftPixelAndIgnoresAlpha) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 255));
    picture.setPixel(2, 2, qRgba(10, 20, 30, 0));  // same colour, other alpha: still the key
    // Blue 31 against 30: a difference of one in a single channel is enough to leave the key.
    picture.setPixel(3, 3, qRgba(10, 20, 31, 255));
    const QRegion region = createRegionFromPicture(picture);
    EXPECT_EQ(region, QRegion(3, 3, 1, 1));
}

TEST(PictureRegion, OneColourOrNoPictureGivesNoRegion) {
    EXPECT_TRUE(createRegionFromPicture(keyedPicture(30, 20)).isEmpty());
    EXPECT_TRUE(createRegionFromPicture(QImage()).isEmpty());
}

TEST(PictureRegion, CutsAWindowToShape) {
    QImage picture = keyedPicture(20, 20);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    QWidget window;
    window.resize(20, 20);
    window.setMask(createRegionFromPicture(picture));
    EXPECT_EQ(window.mask(), QRegion(5, 5, 10, 10));
}
