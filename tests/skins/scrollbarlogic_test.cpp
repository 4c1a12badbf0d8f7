// The scroll bars' logic driven directly: positions, pixel mapping, stepping, repeating and
// dragging, with a surface that records what would be drawn.
#include "skins/scrollbars/scrollbarlogic.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using skins::ScrollBarLogic;
using skins::ScrollBarOrientation;

namespace {

struct RecordingSurface : skins::ScrollBarSurface {
    int length = 99;
    int thumb = 9;
    std::vector<std::pair<int, int>> strips;
    std::vector<int> thumbs;
    int changes = 0;

    int barLength() const override { return length; }
    int thumbLength() const override { return thumb; }
    void restoreStrip(int from, int count) override { strips.emplace_back(from, count); }
    void drawThumb(int along) override { thumbs.push_back(along); }
    void drawPrevArrow(bool) override {}
    void drawNextArrow(bool) override {}
    void raiseChange() override { ++changes; }

    void forget() {
        strips.clear();
        thumbs.clear();
        changes = 0;
    }
};

// A 99-pixel bar with 15-pixel arrows and a 9-pixel thumb: the thumb's edge travels 60 pixels,
// 6 per position over 0 … 10.
class ScrollBarLogicTest : public ::testing::Test {
protected:
    explicit ScrollBarLogicTest(ScrollBarOrientation orientation = ScrollBarOrientation::Horizontal)
        : logic(orientation, surface) {}

    void initRange(qint32 min, qint32 max) {
        logic.setArrowLength(15);
        logic.setMin(min);
        logic.setMax(max);
        logic.init();
        surface.forget();
    }

    RecordingSurface surface;
    ScrollBarLogic logic;
};

class VerticalScrollBarLogicTest : public ScrollBarLogicTest {
protected:
    VerticalScrollBarLogicTest() : ScrollBarLogicTest(ScrollBarOrientation::Vertical) {}
};

TEST_F(ScrollBarLogicTest, InitPlacesTheThumbAtTheStartAndMovesToMin) {
    logic.setArrowLength(15);
    logic.setMin(3);
    logic.setMax(13);
    surface.forget();
    logic.init();
    EXPECT_EQ(logic.thumbPosition(), 15);
    EXPECT_EQ(logic.positionCount(), 11);
    EXPECT_EQ(logic.value(), 3);
    EXPECT_EQ(logic.repeatInterval(), ScrollBarLogic::RepeatDelayMs);
    EXPECT_EQ(surface.changes, 1);
}

TEST_F(ScrollBarLogicTest, ValueMapsToThumbPixelAndBack) {
    initRange(0, 10);
    struct Case {
        qint32 value;
        int pixel;
    };
    for (const Case& c : {Case{0, 15}, Case{1, 21}, Case{5, 45}, Case{10, 75}}) {
        logic.setValue(c.value);
        EXPECT_EQ(logic.thumbPosition(), c.pixel) << c.value;
        EXPECT_EQ(logic.positionFromThumb(c.pixel), c.value) << c.value;
    }
    // Values beyond the range are clamped to it.
    logic.setValue(40);
    EXPECT_EQ(logic.value(), 10);
    logic.setValue(-4);
    EXPECT_EQ(logic.value(), 0);
}

TEST_F(ScrollBarLogicTest, LastThumbPixelAlwaysGivesTheLastPosition) {
    // 61 pixels over 3 steps does not divide evenly.
    surface.length = 100;
    initRange(0, 3);
    struct Case {
        double pixel;
        qint64 position;
    };
    for (const Case& c : {Case{76, 3}, Case{75, 2}, Case{0, 0}, Case{500, 3}, Case{35, 0}, Case{36, 1}})
        EXPECT_EQ(logic.positionFromThumb(c.pixel), c.position) << c.pixel;
}

TEST_F(ScrollBarLogicTest, ArrowPressStepsAndRaisesChangeTwice) {
    initRange(0, 10);
    logic.press(Qt::LeftButton, 90);
    EXPECT_EQ(logic.mouseState(), ScrollBarLogic::NextArrowPressed);
    EXPECT_EQ(logic.value(), 1);
    EXPECT_EQ(surface.changes, 2);
    EXPECT_TRUE(logic.repeatEnabled());
    logic.release();
    surface.forget();

    logic.press(Qt::LeftButton, 5);
    EXPECT_EQ(logic.mouseState(), ScrollBarLogic::PrevArrowPressed);
    EXPECT_EQ(logic.value(), 0);
    EXPECT_EQ(surface.changes, 2);
    logic.release();
    surface.forget();

    // At the start the previous arrow steps no further and raises nothing.
    logic.press(Qt::LeftButton, 5);
    EXPECT_EQ(logic.value(), 0);
    EXPECT_EQ(surface.changes, 0);
}

TEST_F(ScrollBarLogicTest, OnlyTheLeftButtonHitsAnything) {
    initRange(0, 10);
    logic.press(Qt::RightButton, 90);
    EXPECT_TRUE(logic.buttonHeld());
    EXPECT_EQ(logic.value(), 0);
    EXPECT_FALSE(logic.repeatEnabled());
}

TEST_F(ScrollBarLogicTest, RepeatWaitsThenStepsOnEveryTickUntilRelease) {
    logic.setArrowLength(15);
    logic.setMin(0);
    logic.setMax(3);
    // Without Init the first delay is the timer's initial second.
    logic.press(Qt::LeftButton, 90);
    EXPECT_EQ(logic.repeatInterval(), ScrollBarLogic::InitialRepeatDelayMs);
    EXPECT_EQ(logic.value(), 1);
    surface.forget();

    logic.repeatTick();
    EXPECT_EQ(logic.repeatInterval(), ScrollBarLogic::RepeatIntervalMs);
    EXPECT_EQ(logic.value(), 2);
    EXPECT_EQ(surface.changes, 2);
    logic.repeatTick();
    logic.repeatTick();
    EXPECT_EQ(logic.value(), 3);
    surface.forget();
    // At the end it keeps ticking without a step until the release.
    logic.repeatTick();
    EXPECT_EQ(surface.changes, 0);
    EXPECT_TRUE(logic.repeatEnabled());

    logic.release();
    EXPECT_FALSE(logic.repeatEnabled());
    EXPECT_EQ(logic.repeatInterval(), ScrollBarLogic::RepeatDelayMs);
}

TEST_F(ScrollBarLogicTest, TrackClickCentresTheThumbOnTheClickAndDragsOn) {
    initRange(0, 10);
    const double reported = logic.press(Qt::LeftButton, 60);
    EXPECT_EQ(reported, 56);
    EXPECT_EQ(logic.thumbPosition(), 56);
    EXPECT_EQ(logic.value(), 6);
    EXPECT_EQ(logic.mouseState(), ScrollBarLogic::ThumbGrabbed);
    EXPECT_EQ(surface.changes, 1);
    surface.forget();

    logic.move(70);
    EXPECT_EQ(logic.thumbPosition(), 66);
    EXPECT_EQ(logic.value(), 8);
    // A move that leaves the position alone still raises Change.
    logic.move(71);
    EXPECT_EQ(logic.value(), 8);
    EXPECT_EQ(surface.changes, 2);
}

TEST_F(ScrollBarLogicTest, MovingTheThumbRestoresOnlyTheUncoveredStrip) {
    initRange(0, 10);
    struct Case {
        double from, to;
        std::vector<std::pair<int, int>> strips;
    };
    const Case cases[] = {
        {45, 48, {{45, 3}}},  // right by less than the thumb: the strip left behind
        {45, 41, {{50, 4}}},  // left by less than the thumb: the strip right of it
        {45, 60, {{45, 9}}},  // further than the thumb: the whole old thumb
        {45, 36, {{45, 9}}},  // exactly the thumb's length
        {45, 45, {}},         // same place: nothing
    };
    for (const Case& c : cases) {
        surface.forget();
        logic.setThumb(c.from, c.to);
        EXPECT_EQ(surface.strips, c.strips) << c.from << " to " << c.to;
        EXPECT_EQ(surface.thumbs, std::vector<int>{int(c.to)}) << c.from << " to " << c.to;
    }
}

TEST_F(ScrollBarLogicTest, DraggingBeyondEitherEndPinsTheThumbBetweenTheArrows) {
    initRange(0, 10);
    logic.press(Qt::LeftButton, 18);  // on the thumb (15 … 23), grabbed 3 pixels in
    EXPECT_EQ(logic.grabOffset(), 3);
    logic.move(400);
    EXPECT_EQ(logic.thumbPosition(), 75);
    EXPECT_EQ(surface.thumbs.back(), 75);
    EXPECT_EQ(logic.value(), 10);
    logic.move(-50);
    EXPECT_EQ(logic.thumbPosition(), 15);
    EXPECT_EQ(surface.thumbs.back(), 15);
    EXPECT_EQ(logic.value(), 0);
}

TEST_F(ScrollBarLogicTest, MovesReportTheGrabOffsetUntilTheNextSetPosition) {
    initRange(0, 10);
    logic.press(Qt::LeftButton, 18);
    logic.release();
    surface.forget();
    EXPECT_EQ(logic.move(40), 37);
    EXPECT_EQ(surface.changes, 0);  // the button is up: no drag
    logic.setValue(0);
    EXPECT_EQ(logic.move(40), 40);
}

TEST_F(ScrollBarLogicTest, PressOnTheThumbsLeadingEdgeIsNoGrab) {
    initRange(0, 10);
    // The thumb sits at the start, so its edge is the arrow's end: a press elsewhere.
    logic.press(Qt::LeftButton, 15);
    EXPECT_EQ(logic.mouseState(), ScrollBarLogic::PressElsewhere);
    logic.release();
    logic.setValue(5);
    logic.press(Qt::LeftButton, 45);
    EXPECT_EQ(logic.mouseState(), ScrollBarLogic::ThumbGrabbed);
    EXPECT_EQ(logic.grabOffset(), 4);  // a track click centres the thumb
}

TEST_F(ScrollBarLogicTest, WithoutArrowsNoPressIsAnArrowPress) {
    logic.setNavigationButtonFlag(false);
    initRange(0, 10);
    logic.setValue(5);
    for (double c : {5.0, 95.0}) {
        logic.press(Qt::LeftButton, c);
        EXPECT_NE(logic.mouseState(), ScrollBarLogic::PrevArrowPressed) << c;
        EXPECT_NE(logic.mouseState(), ScrollBarLogic::NextArrowPressed) << c;
        EXPECT_FALSE(logic.repeatEnabled()) << c;
        logic.release();
    }
}

TEST_F(ScrollBarLogicTest, DoubleClickOnAnArrowAsksForOneMorePress) {
    initRange(0, 10);
    logic.press(Qt::LeftButton, 90);
    logic.release();
    EXPECT_TRUE(logic.doubleClick());
    EXPECT_EQ(logic.pressPoint(), 90);
    EXPECT_FALSE(logic.buttonHeld());
    logic.press(Qt::LeftButton, 50);
    logic.release();
    EXPECT_FALSE(logic.doubleClick());
}

TEST_F(ScrollBarLogicTest, SinglePositionNeverDividesByZero) {
    initRange(4, 4);
    EXPECT_EQ(logic.setPosition(1), 0);
    EXPECT_EQ(surface.changes, 0);
    // A track click and a drag keep the only position.
    logic.press(Qt::LeftButton, 60);
    logic.move(70);
    logic.move(400);
    EXPECT_EQ(logic.positionIndex(), 1);
    EXPECT_EQ(logic.value(), 4);
    logic.release();
    logic.press(Qt::LeftButton, 90);
    EXPECT_EQ(logic.value(), 4);
}

TEST_F(ScrollBarLogicTest, AssigningMaxLowersThePositionAndMovesTheHorizontalThumb) {
    initRange(0, 10);
    logic.setValue(8);
    surface.forget();
    logic.setMax(4);
    EXPECT_EQ(logic.value(), 4);
    EXPECT_EQ(logic.thumbPosition(), 75);
    EXPECT_EQ(surface.changes, 1);
}

TEST_F(VerticalScrollBarLogicTest, ArrowStepsAddSmallChangeAndClamp) {
    logic.setSmallChange(2);
    initRange(0, 10);
    logic.press(Qt::LeftButton, 90);
    EXPECT_EQ(logic.value(), 3);
    logic.release();
    logic.setValue(9);
    logic.press(Qt::LeftButton, 90);
    EXPECT_EQ(logic.value(), 10);
    logic.release();
    logic.setValue(1);
    logic.press(Qt::LeftButton, 5);
    EXPECT_EQ(logic.value(), 0);
}

TEST_F(VerticalScrollBarLogicTest, AssigningMaxDoesNotMoveTheThumb) {
    initRange(0, 10);
    logic.setValue(8);
    surface.forget();
    logic.setMax(4);
    EXPECT_EQ(logic.positionIndex(), 5);
    EXPECT_EQ(surface.changes, 0);
}

}  // namespace
