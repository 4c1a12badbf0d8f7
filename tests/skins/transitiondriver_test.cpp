/*
 * Runs picture transitions through a driver that hands each frame to a callback, and checks how
 * many frames arrive, when the end is signalled and what the last frame holds. A transition is
 * either started and left to a timer, with the option of finishing it early, or played to its end
 * within one call. Marked pictures make each pixel of the old and new picture distinct, so
 * comparing the last frame with the new picture shows a single wrong pixel.
 */
#include "skins/transitions/transitiondriver.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "support/waiting.h"
#include "transitionpictures.h"

using namespace skins;
using skinstest::firstDifference;
using skinstest::markedPicture;

namespace {

const QSize size(310, 240);  // sw 20, sh 16, rw 10, rh 0

struct ShownFrames {
    int count = 0;
    QImage last;
    // The callback keeps a pointer to this object, so the object must outlive the driver and stay
    // where it is. The tests declare it before the driver, which is therefore destroyed first.
    TransitionDriver::ShowFrame sink() {
        return [this](const QImage& frame) {
            ++count;
            last = frame;
        };
    }
};

}  // namespace

TEST(TransitionDriver, TimerShowsEveryStepThenSignalsTheEnd) {
    ShownFrames shown;
    TransitionDriver driver(shown.sink());
    QSignalSpy finished(&driver, &TransitionDriver::finished);
    driver.start(markedPicture(size, false), markedPicture(size, true), 1, 2);
    EXPECT_TRUE(driver.isRunning());
    EXPECT_EQ(shown.count, 1);  // the first step at once, then the pause
    ASSERT_TRUE(testsupport::waitFor([&] { return finished.count() == 1; }));
    EXPECT_FALSE(driver.isRunning());
    EXPECT_EQ(shown.count, 16);  // fifteen columns and the remainder
    EXPECT_FALSE(firstDifference(shown.last, markedPicture(size, true)));
}

TEST(TransitionDriver, FinishNowShowsTheNewPictureAtOnce) {
    ShownFrames shown;
    TransitionDriver driver(shown.sink());
    QSignalSpy finished(&driver, &TransitionDriver::finished);
    // A pause of 10000 ms keeps the timer from ending the transition first, so the end must come
    // from finishNow(). The signal is already counted when that call returns.
    driver.start(markedPicture(size, false), markedPicture(size, true), 19, 10000);
    ASSERT_TRUE(driver.isRunning());
    driver.finishNow();
    EXPECT_FALSE(driver.isRunning());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(firstDifference(shown.last, markedPicture(size, true)));
}

TEST(TransitionDriver, PlayRunsToTheEndBeforeItReturnsAndPausesAfterEachStep) {
    ShownFrames shown;
    TransitionDriver driver(shown.sink());
    QElapsedTimer clock;
    clock.start();
    driver.playTransition(markedPicture(size, false), markedPicture(size, true), 23, 5);
    // The last step is followed by a pause too, so ten steps take at least 10 × 5 = 50 ms. There
    // is no upper limit, since timers may run late.
    EXPECT_GE(clock.elapsed(), 10 * 5);  // ten pauses
    EXPECT_EQ(shown.count, 10);
    EXPECT_FALSE(firstDifference(shown.last, markedPicture(size, true)));
}

TEST(TransitionDriver, ShowsFramesOnAWidgetThatRepaintsAtOnce) {
    QLabel surface;
    surface.resize(size);
    surface.show();
    int repaints = 0;
    TransitionDriver driver([&](const QImage& frame) {
        surface.setPixmap(QPixmap::fromImage(frame));
        // repaint() paints during the call, whereas update() would wait for the event loop.
        surface.repaint();
        ++repaints;
    });
    driver.setRandomSource(skinstest::seededSource(3));
    driver.playTransition(markedPicture(size, false), markedPicture(size, true), 26, 0);
    EXPECT_GT(repaints, 1);  // the dissolve shows as it goes
    const QImage shown = surface.grab().toImage();
    EXPECT_EQ(shown.pixel(150, 120), markedPicture(size, true).pixel(150, 120));
}
