// The picture scroll bars as widgets: mouse presses through QTest, the repeat timer, dragging
// the thumb and a few pixels of what they show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "support/waiting.h"

using skins::NewHScrollBar;
using skins::NewVScrollBar;

namespace {

// Four distinct colours, so one sampled pixel tells which picture is showing at that spot.
const QColor Track(200, 200, 200);
const QColor ArrowUp(0, 0, 255);
const QColor ArrowDown(0, 0, 128);
const QColor Thumb(255, 0, 0);

QImage solid(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Renders the widget afresh on each call. The coordinates are pixels of the grabbed image, which
// match the widget's own only at a device pixel ratio of 1.
QColor pixelAt(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}

// A move with the left button held, which QTest does not send.
void dragTo(QWidget& widget, QPoint point) {
    // A move changes no button, hence NoButton as its cause, while LeftButton is the state during
    // the move. sendEvent delivers before it returns, so callers can check the bar on the next
    // line.
    QMouseEvent move(QEvent::MouseMove, QPointF(point), widget.mapToGlobal(QPointF(point)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// Both arrows get the same colours, so tests tell them apart by position; only the pressed state
// changes an arrow's colour.
void dress(skins::PictureScrollBar& bar, QSize background, QSize arrow, QSize thumb) {
    bar.setPicture(solid(background.width(), background.height(), Track));
    bar.setPrevUpPic(solid(arrow.width(), arrow.height(), ArrowUp));
    bar.setNextUpPic(solid(arrow.width(), arrow.height(), ArrowUp));
    bar.setPrevDownPic(solid(arrow.width(), arrow.height(), ArrowDown));
    bar.setNextDownPic(solid(arrow.width(), arrow.height(), ArrowDown));
    bar.setThumbPic(solid(thumb.width(), thumb.height(), Thumb));
}

// A 99 × 17 horizontal bar, 15-pixel arrows, a 9 × 13 thumb: 6 pixels per position over 0 … 10.
class HScrollBarTest : public ::testing::Test {
protected:
    // Pictures and range are set before init, which places the thumb by them. Travel is 99 − 2 ×
    // 15 − 9 = 60 pixels over 10 steps. If the window is not exposed, the failed assertion in
    // SetUp keeps the test body from running.
    void SetUp() override {
        dress(bar, {99, 17}, {15, 17}, {9, 13});
        bar.setMin(0);
        bar.setMax(10);
        bar.init();
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    NewHScrollBar bar;
};

TEST_F(HScrollBarTest, TakesThePicturesSizeAndShowsArrowsAndCentredThumb) {
    EXPECT_EQ(bar.size(), QSize(99, 17));
    // Centred across the bar: (17 − 13) / 2 = 2, so the thumb covers rows 2 to 14 and row 1 still
    // shows the track.
    EXPECT_EQ(bar.logic().thumbOffset(), 2);
    EXPECT_EQ(pixelAt(bar, 7, 8), ArrowUp);
    EXPECT_EQ(pixelAt(bar, 91, 8), ArrowUp);
    EXPECT_EQ(pixelAt(bar, 19, 8), Thumb);
    EXPECT_EQ(pixelAt(bar, 19, 1), Track);  // above the centred thumb
    EXPECT_EQ(pixelAt(bar, 50, 8), Track);
}

TEST_F(HScrollBarTest, ArrowPressStepsShowsThePressedArrowAndReleaseRestoresIt) {
    QSignalSpy changes(&bar, &NewHScrollBar::change);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(90, 8));
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(pixelAt(bar, 90, 8), ArrowDown);
    EXPECT_EQ(pixelAt(bar, 23, 8), Thumb);  // thumb now at 21 … 29
    // x = 16 is what proves the move: the thumb covered 15 to 23 before the step, so x = 23 lies
    // under both the old and the new place.
    EXPECT_EQ(pixelAt(bar, 16, 8), Track);  // the strip it left is restored
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(90, 8));
    EXPECT_EQ(pixelAt(bar, 90, 8), ArrowUp);
    EXPECT_FALSE(bar.repeatTimerActive());
}

TEST_F(HScrollBarTest, HoldingAnArrowRepeatsUntilRelease) {
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(90, 8));
    EXPECT_TRUE(bar.repeatTimerActive());
    EXPECT_EQ(bar.logic().repeatInterval(), skins::ScrollBarLogic::RepeatDelayMs);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_TRUE(testsupport::waitFor([&] { return bar.value() == 10; }));
    EXPECT_EQ(pixelAt(bar, 77, 8), Thumb);  // pinned at the end, 75 … 83
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(90, 8));
    EXPECT_FALSE(bar.repeatTimerActive());

    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(5, 8));
    // The press itself steps from 10 to 9, so a value below 8 needs at least two repeats from the
    // timer.
    EXPECT_TRUE(testsupport::waitFor([&] { return bar.value() < 8; }));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(bar.repeatTimerActive());
    const qint32 stopped = bar.value();
    // The value holds after the release: time in which a held arrow would have moved it.
    testsupport::runEventsFor(50);
    EXPECT_EQ(bar.value(), stopped);
}

TEST_F(HScrollBarTest, DraggingTheThumbMovesValueAndPicture) {
    QSignalSpy moves(&bar, &NewHScrollBar::mouseMove);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(19, 8));  // grabbed 4 pixels in
    dragTo(bar, QPoint(49, 8));
    // 49 less the grab offset of 4 puts the thumb at 45, and (45 − 15) / 6 = 5.
    EXPECT_EQ(bar.value(), 5);
    EXPECT_EQ(pixelAt(bar, 47, 8), Thumb);
    EXPECT_EQ(pixelAt(bar, 19, 8), Track);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_FLOAT_EQ(moves.at(0).at(2).toFloat(), 45.0f);  // x less the grab offset
    dragTo(bar, QPoint(300, 8));
    EXPECT_EQ(bar.value(), 10);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(300, 8));
    // dragTo still reports the left button as held, so the bar has to go by the release it
    // received and not by the event's button state.
    dragTo(bar, QPoint(30, 8));  // the button is up: the thumb stays
    EXPECT_EQ(bar.value(), 10);
}

TEST_F(HScrollBarTest, TrackClickJumpsAndReportsTheCentredX) {
    QSignalSpy downs(&bar, &NewHScrollBar::mouseDown);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(60, 8));
    // The thumb is centred on the click at 60 − 4 = 56; (56 − 15) / 6 is 6.83, and the fraction is
    // dropped.
    EXPECT_EQ(bar.value(), 6);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(downs.at(0).at(2).toFloat(), 56.0f);
    // The thumb stays where the click put it, at 56 to 64. Snapped to position 6 it would cover 51
    // to 59 and leave x = 60 to the track.
    EXPECT_EQ(pixelAt(bar, 60, 8), Thumb);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(60, 8));
}

TEST_F(HScrollBarTest, DoubleClickOnAnArrowStepsOnceMore) {
    // The toolkit's order: press, release, double click (in place of a second press), release.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(90, 8));
    // The click has already stepped from 0 to 1; the double click adds one step, and the release
    // after it ends the repeat that step started.
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(90, 8));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(90, 8));
    EXPECT_EQ(bar.value(), 2);
    EXPECT_FALSE(bar.repeatTimerActive());
}

TEST_F(HScrollBarTest, SinglePositionBarTakesClicksAndDragsWithoutMoving) {
    // Min and Max are now equal, so there is one position and no step width to divide the travel
    // by; click and drag must both cope with that.
    bar.setMax(0);
    EXPECT_EQ(bar.value(), 0);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(60, 8));
    dragTo(bar, QPoint(80, 8));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(80, 8));
    EXPECT_EQ(bar.value(), 0);
}

TEST(VScrollBarTest, StepsBySmallChangeAndDrawsDownTheBar) {
    NewVScrollBar bar;
    bar.resize(17, 99);
    dress(bar, {17, 99}, {17, 17}, {13, 9});
    bar.setMin(0);
    bar.setMax(7);  // 56 pixels of travel, 8 per position
    bar.setSmallChange(1);
    bar.init();
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_EQ(bar.logic().arrowLength(), 17);
    EXPECT_EQ(pixelAt(bar, 8, 90), ArrowUp);
    // The thumb starts right after the arrow, at rows 17 to 25, and is centred across the bar in
    // columns 2 to 14.
    EXPECT_EQ(pixelAt(bar, 4, 20), Thumb);

    QSignalSpy changes(&bar, &NewVScrollBar::change);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(8, 90));
    // A vertical arrow press moves by one position plus the small change, here 1 + 1 = 2, which
    // puts the thumb at 17 + 2 × 8 = 33.
    EXPECT_EQ(bar.value(), 2);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(pixelAt(bar, 8, 90), ArrowDown);
    EXPECT_EQ(pixelAt(bar, 4, 37), Thumb);  // 33 … 41
    EXPECT_EQ(pixelAt(bar, 4, 20), Track);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(8, 90));
}

TEST(VScrollBarTest, PrevUpPictureSetsWidthAndArrowLength) {
    NewVScrollBar bar;
    bar.resize(30, 120);
    // On a vertical bar the picture's width runs across the bar and its height along it, so 21
    // replaces the width of 30 and 14 becomes the arrow length, with no init or show needed.
    bar.setPrevUpPic(solid(21, 14, ArrowUp));
    EXPECT_EQ(bar.width(), 21);
    EXPECT_EQ(bar.logic().arrowLength(), 14);
}

}  // namespace
