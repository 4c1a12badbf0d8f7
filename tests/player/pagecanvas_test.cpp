#include "player/display/pagecanvas.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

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

// The surface shows the back buffer from the buffer's own pixels: a repaint of the back buffer
// never writes into pixels the surface still shows, so the surface keeps the page before until
// it is given the new one; and turning pages many times cycles through the same few buffers.
TEST(PageCanvas, ARepaintLeavesThePixelsTheSurfaceShowsAndReusesItsBuffers) {
    player::PageCanvas canvas;
    const QSize size(40, 30);
    const auto paintBlackCorner = [](QImage& buffer, coursedata::PageObject&, int) { buffer.setPixel(0, 0, 0); };
    coursedata::PageObjectList oneObject(1);
    QImage page = filled(size, QImage::Format_RGB32, Qt::red);
    canvas.swapPagePicture(page);

    std::set<const uchar*> buffers;
    for (int turn = 0; turn < 20; ++turn) {
        canvas.printObjects2PictureBox(oneObject, paintBlackCorner);
        const QImage shown = canvas.pictureTemp();  // what the surface holds
        const QRgb shownColour = shown.pixel(3, 3);
        page = filled(size, QImage::Format_RGB32, turn % 2 ? Qt::blue : Qt::green);
        canvas.swapPagePicture(page);
        canvas.printObjects2PictureBox(oneObject, paintBlackCorner);
        EXPECT_EQ(shown.pixel(3, 3), shownColour) << "turn " << turn;
        EXPECT_NE(canvas.pictureTemp().constBits(), shown.constBits());
        EXPECT_EQ(canvas.pictureTemp().pixel(3, 3), canvas.pagePicture().pixel(3, 3));
        buffers.insert(canvas.pictureTemp().constBits());
    }
    EXPECT_LE(buffers.size(), 3u);
}

// A page whose objects draw nothing is its bare picture: no copy of it is made, and a writer
// of the back buffer leaves the bare picture as it was for the next repaint.
TEST(PageCanvas, APageWithoutObjectsSharesItsPicture) {
    player::PageCanvas canvas;
    QImage page = filled(QSize(20, 10), QImage::Format_RGB32, Qt::green);
    canvas.swapPagePicture(page);
    coursedata::PageObjectList deletedOnly(1);
    deletedOnly[0].lock = true;
    std::vector<coursedata::PageObjectList> pages = {{}, deletedOnly};
    for (coursedata::PageObjectList& objects : pages) {
        canvas.printObjects2PictureBox(objects, [](QImage& buffer, coursedata::PageObject&, int) {
            buffer.fill(Qt::black);
        });
        EXPECT_EQ(canvas.pictureTemp().constBits(), canvas.pagePicture().constBits());
        canvas.pictureTemp().fill(Qt::black);
        EXPECT_EQ(canvas.pagePicture().pixel(5, 5), QColor(Qt::green).rgb());
    }
}
