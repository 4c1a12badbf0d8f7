#include "player/display/pagecanvas.h"

#include <gtest/gtest.h>

namespace {

QImage filled(QSize size, QImage::Format format, Qt::GlobalColor colour) {
    QImage picture(size, format);
    picture.fill(colour);
    return picture;
}

}  // namespace

// The canvas takes a page picture's pixels and hands back those of the page before, detached,
// so that the next page is decoded into them; the back buffer always shows the page it holds.
TEST(PageCanvas, TakesThePagesPixelsAndHandsTheFormerOnesBack) {
    player::PageCanvas canvas;
    coursedata::PageObjectList noObjects;
    const QSize size(40, 30);

    QImage page = filled(size, QImage::Format_RGB32, Qt::red);
    const uchar* firstPixels = page.constBits();
    canvas.swapPagePicture(page);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(canvas.pagePicture().constBits(), firstPixels);
    canvas.printObjects2PictureBox(
        noObjects, [](QImage& buffer, coursedata::PageObject&, int) { buffer.fill(Qt::black); });

    page = filled(size, QImage::Format_RGB32, Qt::blue);
    canvas.swapPagePicture(page);
    EXPECT_EQ(page.constBits(), firstPixels);
    EXPECT_TRUE(page.isDetached());
    EXPECT_EQ(canvas.pictureTemp().pixel(0, 0), QColor(Qt::blue).rgb());
    canvas.clear();
    EXPECT_EQ(canvas.pictureTemp().pixel(5, 5), QColor(Qt::blue).rgb());

    // Another format is taken as RGB32; no picture leaves a white page of the surface's size.
    page = filled(size, QImage::Format_Grayscale8, Qt::white);
    canvas.swapPagePicture(page);
    EXPECT_EQ(canvas.pagePicture().format(), QImage::Format_RGB32);
    page = QImage();
    canvas.swapPagePicture(page, QSize(12, 8));
    EXPECT_EQ(canvas.size(), QSize(12, 8));
    EXPECT_EQ(canvas.pictureTemp().pixel(11, 7), QColor(Qt::white).rgb());
    EXPECT_EQ(page.format(), QImage::Format_RGB32);
}
