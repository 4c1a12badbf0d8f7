/*
 * Checks that a picture set as a widget's background is tiled behind its content, that it can be
 * taken away again, and that a scrolled list repaints in full; a last test covers window opacity.
 * The pictures encode row and column in their colours, so a grabbed pixel shows which part of the
 * tile was drawn there. The scrolling test needs a window that is really on screen, while the
 * others grab the widget or read its properties.
 */
#include "skins/drawing/transparentbackground.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include "skins/drawing/windowopacity.h"
#include "support/waiting.h"

using namespace skins;

namespace {

// A picture whose colour tells the row and column it was read at.
QImage stripedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, 0x33));
    return image;
}

// Collects the regions painted on a widget.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    // Adds up the regions of all paint events, since one scroll may be painted in several parts.
    // Returning false lets the widget handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

TEST(TransparentBackground, LabelShowsThePictureTiledFromItsCorner) {
    const QImage picture = stripedPicture(40, 30);
    QLabel label;
    label.resize(100, 50);
    setTransparentBackground(&label, picture);
    const QImage shown = label.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), picture.pixel(0, 0));
    EXPECT_EQ(shown.pixel(39, 29), picture.pixel(39, 29));
    EXPECT_EQ(shown.pixel(41, 31), picture.pixel(1, 1));  // the next tile
}

TEST(TransparentBackground, ListBoxShowsThePictureBehindItsItems) {
    const QImage picture = stripedPicture(60, 60);
    QListWidget list;
    list.resize(120, 100);
    list.addItem("one");
    setTransparentBackground(&list, picture);
    // Grabbing the viewport instead of the list leaves the frame out, so the coordinates match the
    // tiles: row 70 is 70 - 60 = 10 in the second one.
    const QImage shown = list.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixel(50, 70), picture.pixel(50, 10));  // below the item, second tile down
    EXPECT_EQ(shown.pixel(100, 2), picture.pixel(40, 2));   // beside the item's text
}

TEST(TransparentBackground, EmptyPictureGivesTheOldBackgroundBack) {
    QListWidget list;
    const QBrush before = list.viewport()->palette().brush(QPalette::Base);
    setTransparentBackground(&list, stripedPicture(10, 10));
    // Shows that the brush really changed in between; otherwise the comparison at the end would
    // also pass if nothing had ever been set.
    EXPECT_EQ(list.viewport()->palette().brush(QPalette::Base).style(), Qt::TexturePattern);
    setTransparentBackground(&list, QImage());
    EXPECT_EQ(list.viewport()->palette().brush(QPalette::Base), before);
}

TEST(TransparentBackground, ScrollingRepaintsTheWholeListBox) {
    QListWidget list;
    list.resize(120, 100);
    // A hundred lines do not fit into 100 pixels of height, so the scroll bar has somewhere to go.
    for (int i = 0; i < 100; ++i)
        list.addItem(QString("line %1").arg(i));
    setTransparentBackground(&list, stripedPicture(60, 60));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    PaintRecorder recorder;
    // Installed after the window is exposed and just before the scroll, so that the first full
    // paint is not taken for the scroll's.
    list.viewport()->installEventFilter(&recorder);
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->value() + 1);
    // The paints a scroll brings add up to the whole box, not only the strip that moved in.
    EXPECT_TRUE(testsupport::waitFor([&] { return recorder.painted == QRegion(list.viewport()->rect()); }))
        << "painted " << recorder.painted.boundingRect().height() << " of " << list.viewport()->height()
        << " rows";
}

TEST(WindowOpacity, SetsTheWindowsAlpha) {
    QWidget window;
    setWindowOpacity(&window, 128);
    // One step of alpha is 1 / 255, about 0.004, so the tolerance of 0.001 still tells 128 from
    // 127.
    EXPECT_NEAR(window.windowOpacity(), 128 / 255.0, 0.001);
    setWindowOpacity(&window, 0);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 0.0);
    setWindowOpacity(&window, 255);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    // Values above 255 count as fully opaque. The null window further down has no expectation: the
    // call just has to return.
    setWindowOpacity(&window, 300);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    setWindowOpacity(nullptr, 10);
}
