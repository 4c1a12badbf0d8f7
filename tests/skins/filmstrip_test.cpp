#include "skins/button/filmstrip.h"

#include <gtest/gtest.h>

#include <vector>

using skins::FrameStepper;

namespace {

std::vector<int> frames(FrameStepper& stepper, int count, bool loop, int paints) {
    std::vector<int> painted;
    for (int i = 0; i < paints; ++i) {
        painted.push_back(stepper.current(count));
        stepper.advance(count, loop);
    }
    return painted;
}

}  // namespace

TEST(FrameStepper, LoopAndForthAndBack) {
    const struct {
        int count;
        bool loop;
        std::vector<int> expected;
    } cases[] = {
        {3, false, {0, 1, 2, 1, 0, 1, 2, 1}},
        {3, true, {0, 1, 2, 0, 1, 2, 0}},
        {2, false, {0, 1, 0, 1, 0}},
        {1, false, {0, 0, 0}},
        {1, true, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.loop ? " loop" : " forth and back"));
        FrameStepper stepper;
        EXPECT_EQ(frames(stepper, c.count, c.loop, int(c.expected.size())), c.expected);
    }
}

// The frame carries over to the next hover; a strip that became shorter starts at 0 rather
// than painting outside it.
TEST(FrameStepper, CarriesOverAndStaysInsideTheStrip) {
    FrameStepper stepper;
    frames(stepper, 4, true, 3);
    EXPECT_EQ(stepper.current(4), 3);
    EXPECT_EQ(stepper.current(2), 0);
    EXPECT_EQ(stepper.current(0), 0);
    stepper.advance(0, false);  // no frames: nothing to step
    EXPECT_EQ(stepper.index(), 0);
}

TEST(FilmStrip, FramesAndInterval) {
    EXPECT_EQ(skins::filmstrip::frameCount(90, 30), 3);
    EXPECT_EQ(skins::filmstrip::frameCount(100, 30), 3);
    EXPECT_EQ(skins::filmstrip::frameCount(20, 30), 0);
    EXPECT_EQ(skins::filmstrip::frameCount(90, 0), 0);  // no at-rest picture: no division by zero

    const QSize size(60, 80);  // centre (30, 40), 50 pixels from the corner
    const struct {
        QPoint cursor;
        int interval;
    } cases[] = {
        {{30, 40}, 0},                                        // the strip stands still
        {{0, 0}, 200},    {{60, 80}, 200},  {{30, 15}, 100},  // 25 of 50
        {{30, 30}, 40},                                       // 10 of 50
        {{-20, 40}, 200}, {{-45, 40}, 300},                   // outside, while the button holds the mouse
    };
    for (const auto& c : cases)
        EXPECT_EQ(skins::filmstrip::intervalForCursor(c.cursor, size), c.interval)
            << c.cursor.x() << "," << c.cursor.y();
    EXPECT_EQ(skins::filmstrip::intervalForCursor({0, 0}, QSize(1, 1)), 0);
}
