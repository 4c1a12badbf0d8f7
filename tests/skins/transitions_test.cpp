/*
 * Checks picture transitions at three levels: the arithmetic that divides a page into stripes, the
 * plan of copy steps made for an effect number, and the frames that result from running those
 * steps. The pictures give every pixel a colour that encodes its position and whether it is old or
 * new, so one pixel of a frame shows which copy put it there. Frames are built by calling next()
 * until it returns false, and are looked at either after a set number of steps or at the end.
 * Where blocks are drawn at random, a seeded source makes the run repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "skins/transitions/transitionframes.h"
#include "skins/transitions/transitiongrid.h"
#include "skins/transitions/transitionplan.h"
#include "transitionpictures.h"

using namespace skins;
using skinstest::firstDifference;
using skinstest::markedPicture;
using skinstest::markedPixel;

namespace {

// The number of steps that end with a pause.
int countPauses(const TransitionPlan& plan) {
    int pauses = 0;
    // A step without a pause runs straight into the next one, so this count can be lower than the
    // number of steps.
    for (const TransitionStep& step : plan)
        pauses += step.pauseAfter ? 1 : 0;
    return pauses;
}

const QSize page(699, 432);  // sw 46, sh 28, rw 9, rh 12

// Draws exactly the given number of steps and returns the frame in between. If the plan is
// shorter, the expectation names the missing step and the loop goes on, as a function that returns
// a value cannot use ASSERT.
QImage runSteps(int effect, int steps, QSize size = page, const RandomSource& random = {}) {
    TransitionFrames frames(markedPicture(size, false), markedPicture(size, true), effect, random);
    for (int i = 0; i < steps; ++i)
        EXPECT_TRUE(frames.next()) << "effect " << effect << " has no step " << i + 1;
    return frames.frame();
}

QImage runToEnd(int effect, QSize size, const RandomSource& random = {}) {
    TransitionFrames frames(markedPicture(size, false), markedPicture(size, true), effect, random);
    // The body is empty because next() itself draws the step, and returns false when none is left.
    while (frames.next()) {
    }
    return frames.frame();
}

}  // namespace

// The page gives 15 × 46 = 690 with 9 columns over, and 15 × 28 = 420 with 12 rows over. Both
// remainders are smaller than a stripe, so the grid stays fifteen by fifteen.
TEST(TransitionGrid, DividesAPageIntoFifteenStripesAndRemainders) {
    const TransitionGrid grid = makeTransitionGrid(page);
    EXPECT_EQ(grid.stripeWidth, 46);
    EXPECT_EQ(grid.stripeHeight, 28);
    EXPECT_EQ(grid.remainderWidth, 9);
    EXPECT_EQ(grid.remainderHeight, 12);
    EXPECT_EQ(grid.columns, 15);
    EXPECT_EQ(grid.rows, 15);
    EXPECT_TRUE(grid.isFifteenByFifteen());

    // A remainder at least a stripe wide makes a sixteenth column.
    const TransitionGrid narrow = makeTransitionGrid(QSize(44, 225));  // sw 2, remainder 14 -> 0
    EXPECT_EQ(narrow.columns, 16);
    EXPECT_EQ(narrow.remainderWidth, 0);
    EXPECT_FALSE(narrow.isFifteenByFifteen());
    // Below 15 pixels the stripe width is 0, and one such direction is enough for the grid to have
    // no stripes, although 300 rows would give stripes of 20.
    EXPECT_FALSE(makeTransitionGrid(QSize(14, 300)).hasStripes());
}

// Rounding halves upwards would turn 30.5 into 31 and move cell edges by a pixel. Only exact
// halves go to the even side; 2.8 becomes 3 as usual.
TEST(TransitionGrid, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(30.5), 30);
    EXPECT_EQ(roundHalfEven(31.5), 32);
    EXPECT_EQ(roundHalfEven(2.8), 3);
}

// Two kinds of number are replaced: 15 and 16 stand for 1 and 2, and anything outside 1 to 28
// becomes 28.
TEST(TransitionPlan, NormalizesEffectNumbers) {
    EXPECT_EQ(normalizedTransitionEffect(15), 1);
    EXPECT_EQ(normalizedTransitionEffect(16), 2);
    EXPECT_EQ(normalizedTransitionEffect(0), 28);
    EXPECT_EQ(normalizedTransitionEffect(29), 28);
    EXPECT_EQ(normalizedTransitionEffect(-7), 28);
    EXPECT_EQ(normalizedTransitionEffect(17), 17);
}

TEST(TransitionPlan, LooksTheSameForReplacedNumbers) {
    for (const auto& [effect, sameAs] : {std::pair{15, 1}, {16, 2}, {0, 28}, {29, 28}}) {
        // The frames are compared part of the way through, because every effect ends on the same
        // new picture and the last frames would not tell two effects apart.
        for (int steps : {1, 7, 15}) {
            EXPECT_FALSE(firstDifference(runSteps(effect, steps), runSteps(sameAs, steps)))
                << "effect " << effect << " after " << steps << " steps";
        }
    }
}

TEST(TransitionPlan, PausesAsOftenAsTheEffectHasSteps) {
    // Effects that work from two sides at once need 8 pauses for fifteen stripes: seven pairs and
    // the middle one. Effects 25 and 26 never pause between their steps.
    const std::map<int, int> pauses = {
        {1, 15},  {2, 15},  {3, 15},  {4, 15},  {5, 8},   {6, 8},   {7, 8},   {8, 8},   {9, 15},  {10, 15},
        {11, 15}, {12, 15}, {13, 8},  {14, 8},  {15, 15}, {16, 15}, {17, 15}, {18, 15}, {19, 30}, {20, 30},
        {21, 31}, {22, 30}, {23, 10}, {24, 10}, {25, 0},  {26, 0},  {27, 15}, {28, 15}, {0, 15},  {29, 15}};
    // Each plan gets a fresh source with the same seed. It matters for effect 26, which draws its
    // blocks at random.
    for (const auto& [effect, count] : pauses)
        EXPECT_EQ(countPauses(planTransition(page, effect, skinstest::seededSource(1))), count)
            << "effect " << effect;
}

// Fifteen columns of 46 end at x = 690, and the sixteenth step copies the 9 columns left over at
// full height. Having no pause, it follows directly on the last full column's pause.
TEST(TransitionPlan, EffectOneEndsWithTheRemainderColumnAfterItsLastPause) {
    const TransitionPlan plan = planTransition(page, 1);
    ASSERT_EQ(plan.size(), 16u);
    EXPECT_FALSE(plan.back().pauseAfter);
    ASSERT_EQ(plan.back().copies.size(), 1u);
    EXPECT_EQ(plan.back().copies[0].target, QRect(690, 0, 9, 432));

    // The empty first step counts as a step, which shifts the numbering: step 6 is the one where
    // the cells are half open.
    EXPECT_EQ(planTransition(page, 25).size(), 11u);  // eleven steps, even the empty first one
}

// Every effect must leave exactly the new picture, on page-sized pictures and on the small
// or odd sizes where the grid has sixteen stripes or none.
TEST(TransitionFrames, EveryEffectEndsOnExactlyTheNewPicture) {
    // 225 × 225 divides with no remainder, 100 × 50 gives sixteen stripes both ways (100 - 90
    // leaves 10, more than 6), and 10 × 10 and 1 × 1 have no stripes at all.
    const QSize sizes[] = {page,
                           QSize(225, 225),
                           QSize(640, 480),
                           QSize(703, 419),
                           QSize(1024, 768),
                           QSize(800, 601),
                           QSize(240, 250),
                           QSize(100, 50),
                           QSize(10, 10),
                           QSize(1, 1)};
    for (const QSize size : sizes) {
        const QImage target = markedPicture(size, true);
        // The range takes in 0 and 29, so replaced effect numbers have to finish the picture as
        // well.
        for (int effect = 0; effect <= 29; ++effect) {
            const QImage last = runToEnd(effect, size, skinstest::seededSource(unsigned(effect)));
            const auto difference = firstDifference(last, target);
            // The streamed text is evaluated only when the expectation fails, and then the
            // optional holds a point, so reading through it is valid.
            EXPECT_FALSE(difference) << "effect " << effect << " on " << size.width() << "x" << size.height()
                                     << " leaves the old picture at " << difference->x() << ","
                                     << difference->y();
        }
    }
}

// Looks at single pixels on both sides of an edge, so a stripe that is one pixel too wide, too
// narrow or misplaced fails. Effect 26 has no row here, since its order depends on a random
// source.
TEST(TransitionFrames, StepsCopyTheCellsThatTheEffectNames) {
    struct Probe {
        int effect;
        int steps;  // steps drawn before looking
        QPoint at;
        bool isNew;     // which picture the pixel should come from
        QPoint readAt;  // and from where in it
    };
    // For effects that copy a region to its own place, the pixel is read from the same position in
    // whichever picture it comes from. Bands and pushes move pixels and spell out both positions.
    const auto same = [](int effect, int steps, QPoint at, bool isNew) {
        return Probe{effect, steps, at, isNew, at};
    };
    // Some edges worked out: in effect 2 the first strip starts at 699 - 46 = 653, and fifteen
    // strips leave columns 0 to 8. In effect 6 the strips 322 to 367 and 331 to 376 overlap and
    // together cover 322 to 376. In effect 24 two tenths of 46 are 9.2, so 9 columns are new, not
    // twice 5. In effect 25 at step 6 the inset is 11.5, rounded to the even 12, so columns 12 to
    // 33 of a cell are new.
    const Probe probes[] = {
        same(1, 1, {45, 100}, true),
        same(1, 1, {46, 100}, false),
        same(1, 15, {689, 5}, true),
        same(1, 15, {690, 5}, false),  // the remainder column comes after the last pause
        same(2, 1, {698, 0}, true),
        same(2, 1, {653, 0}, true),
        same(2, 1, {652, 0}, false),
        same(2, 15, {8, 0}, false),
        same(2, 16, {8, 0}, true),  // the strip left over at the left edge
        same(3, 1, {0, 27}, true),
        same(3, 1, {0, 28}, false),
        same(4, 1, {0, 431}, true),
        same(4, 1, {0, 404}, true),
        same(4, 1, {0, 403}, false),
        same(5, 1, {0, 0}, true),
        same(5, 1, {698, 0}, true),
        same(5, 1, {46, 0}, false),
        // Effect 6 starts with the strip at 7 x sw and the innermost pair of columns.
        same(6, 1, {330, 0}, true),
        same(6, 1, {376, 0}, true),
        same(6, 1, {321, 0}, false),
        same(6, 1, {377, 0}, false),
        same(7, 1, {0, 0}, true),
        same(7, 1, {0, 431}, true),
        same(7, 1, {0, 28}, false),
        same(7, 1, {0, 403}, false),
        same(8, 1, {0, 196}, true),
        same(8, 1, {0, 235}, true),
        same(8, 1, {0, 195}, false),
        same(8, 1, {0, 236}, false),
        // Bands: the top of the new picture rises from the bottom, or its bottom comes down.
        Probe{9, 1, {0, 404}, true, {0, 0}},
        Probe{9, 1, {0, 431}, true, {0, 27}},
        same(9, 1, {0, 403}, false),
        Probe{10, 1, {0, 0}, true, {0, 404}},
        Probe{10, 1, {0, 27}, true, {0, 431}},
        same(10, 1, {0, 28}, false),
        // Pushes: the old picture moves on by a stripe each step ahead of the band.
        Probe{11, 2, {5, 0}, false, {5, 56}},
        Probe{11, 2, {5, 375}, false, {5, 431}},
        Probe{11, 2, {5, 376}, true, {5, 0}},
        Probe{12, 2, {5, 56}, false, {5, 0}},
        Probe{12, 2, {5, 431}, false, {5, 375}},
        Probe{12, 2, {5, 55}, true, {5, 431}},
        // Rings: the innermost ring covers the centre; the outermost the edge.
        same(13, 1, {322, 196}, true),
        same(13, 1, {376, 235}, true),
        same(13, 1, {349, 215}, true),
        same(13, 1, {321, 196}, false),
        same(13, 1, {322, 195}, false),
        same(14, 1, {0, 0}, true),
        same(14, 1, {698, 431}, true),
        same(14, 1, {45, 100}, true),
        same(14, 1, {100, 27}, true),
        same(14, 1, {46, 28}, false),
        // Half cells: upper halves ⌊28/2⌉ = 14 high, left halves ⌊46/2⌉ = 23 wide.
        same(17, 1, {0, 13}, true),
        same(17, 1, {0, 14}, false),
        same(17, 1, {698, 14}, true),
        same(17, 1, {698, 13}, false),
        same(17, 1, {46, 0}, false),
        same(18, 1, {22, 0}, true),
        same(18, 1, {23, 0}, false),
        same(18, 1, {23, 431}, true),
        same(18, 1, {22, 431}, false),
        same(18, 1, {0, 28}, false),
        same(19, 15, {689, 13}, true),
        same(19, 15, {689, 14}, false),
        same(19, 15, {690, 0}, false),
        same(19, 16, {690, 0}, true),
        same(19, 16, {0, 425}, true),
        same(19, 16, {0, 14}, false),
        same(20, 15, {22, 419}, true),
        same(20, 15, {23, 0}, false),
        same(20, 15, {22, 420}, false),
        same(20, 16, {22, 420}, true),
        same(20, 16, {690, 0}, true),
        same(21, 1, {0, 13}, true),
        same(21, 1, {0, 14}, false),
        same(21, 1, {0, 431}, true),
        same(21, 16, {698, 13}, true),
        same(21, 16, {698, 14}, false),
        same(22, 1, {22, 0}, true),
        same(22, 1, {23, 0}, false),
        same(22, 1, {698, 0}, true),
        // Blinds: a tenth of 28 is 3 rows, of 12 is 1; a tenth of 46 is 5 columns.
        same(23, 1, {0, 2}, true),
        same(23, 1, {0, 3}, false),
        same(23, 1, {0, 30}, true),
        same(23, 1, {0, 31}, false),
        same(23, 1, {0, 420}, true),
        same(23, 1, {0, 421}, false),
        same(24, 1, {4, 0}, true),
        same(24, 1, {5, 0}, false),
        same(24, 1, {690, 0}, false),
        same(24, 2, {690, 0}, true),
        same(24, 2, {691, 0}, false),
        same(24, 2, {8, 0}, true),
        same(24, 2, {9, 0}, false),
        // Opening cells: nothing at first, then each cell inset by half of half its size.
        same(25, 1, {23, 14}, false),
        same(25, 6, {12, 7}, true),
        same(25, 6, {33, 20}, true),
        same(25, 6, {11, 7}, false),
        same(25, 6, {34, 20}, false),
        same(27, 1, {348, 0}, true),
        same(27, 1, {349, 0}, false),
        same(27, 1, {349, 404}, true),
        same(27, 1, {698, 431}, true),
        same(27, 1, {0, 28}, false),
        same(28, 1, {0, 215}, true),
        same(28, 1, {0, 216}, false),
        same(28, 1, {698, 216}, true),
        same(28, 1, {698, 215}, false),
    };
    for (const Probe& probe : probes) {
        // Each probe starts again from the old picture, so the rows are independent of each other
        // and of their order.
        const QImage frame = runSteps(probe.effect, probe.steps);
        // The whole colour is compared, so a pixel from the right picture but the wrong position
        // fails too.
        EXPECT_EQ(frame.pixel(probe.at), markedPixel(probe.readAt.x(), probe.readAt.y(), probe.isNew))
            << "effect " << probe.effect << " after " << probe.steps << " steps at " << probe.at.x() << ","
            << probe.at.y();
    }
}

TEST(TransitionDissolve, CopiesEveryBlockOnceInTheSourcesOrder) {
    // Blocks are 7 × 6 pixels, so 100 columns and 72 rows, 7200 blocks, cover the page. The grid
    // has 7364, which means that numbers from 7200 on lie below the picture.
    const DissolveGrid grid = makeDissolveGrid(page);
    EXPECT_EQ(grid.blocks, 7364);
    EXPECT_EQ(grid.columns, 100);

    std::vector<int> bounds;
    std::vector<int> draws;
    const RandomSource inner = skinstest::seededSource(7);
    // Wraps the seeded source and notes each bound asked for and each number given, so the plan
    // can be compared with the draws it was made from.
    const RandomSource recording = [&](int bound) {
        bounds.push_back(bound);
        draws.push_back(inner(bound));
        return draws.back();
    };
    const TransitionPlan plan = planTransition(page, 26, recording);
    EXPECT_EQ(std::set<int>(bounds.begin(), bounds.end()), std::set<int>{7364});
    // Repeated draws are allowed and disappear in the set. What counts is that all numbers from 0
    // to 7363 came up.
    EXPECT_EQ(std::set<int>(draws.begin(), draws.end()).size(), 7364u);
    ASSERT_FALSE(plan.empty());
    const int first = draws.front();
    // A first draw below the page has no place in the picture to compare with, hence the
    // condition. Otherwise the number gives the corner: 205 is row 2, column 5, so (35, 12).
    if (first / 100 * 6 < page.height()) {
        EXPECT_EQ(plan.front().copies.front().target.topLeft(), QPoint(7 * (first % 100), 6 * (first / 100)));
    }
}

TEST(TransitionDissolve, ReachesTheRightEdgeWhereRoundingWouldFallShort) {
    // 703 / 7 = 100.43: one hundred blocks would leave three columns of pixels.
    EXPECT_EQ(makeDissolveGrid(QSize(703, 419)).columns, 101);
}

// Waiting for such a source to name every block would never end. The plan must be finite all the
// same and still copy the whole picture.
TEST(TransitionDissolve, FinishesEvenWithASourceThatAlwaysDrawsTheSameBlock) {
    const RandomSource stuck = [](int) { return 0; };
    EXPECT_FALSE(firstDifference(runToEnd(26, QSize(240, 230), stuck), markedPicture(QSize(240, 230), true)));
}

TEST(TransitionRandom, PicksEffectsOneToTwentyEightFromTheSource) {
    // The effect is the drawn number plus 1, and numbers outside 0 to 27 wrap round: 28 gives 1
    // and -1 gives 28. The capture makes a copy by name because C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto& [drawn, effect] : {std::pair{0, 1}, {27, 28}, {13, 14}, {28, 1}, {-1, 28}})
        EXPECT_EQ(randomTransitionEffect([drawn = drawn](int) { return drawn; }), effect) << "drawn " << drawn;
    const RandomSource asked = [](int bound) {
        EXPECT_EQ(bound, 28);
        return 0;
    };
    randomTransitionEffect(asked);
    // The default source is not repeatable, so only the range of its results can be checked.
    for (int i = 0; i < 200; ++i) {
        const int effect = randomTransitionEffect(defaultRandomSource());
        EXPECT_GE(effect, 1);
        EXPECT_LE(effect, 28);
    }
}

TEST(TransitionFrames, StartsFromBlackWithoutAnOldPictureAndReadsBlackBeyondASmallerNewOne) {
    // With a null old picture the frame takes its size from the new one. When there is an old
    // picture, as in the second half, the frame keeps that one's size.
    TransitionFrames first(QImage(), markedPicture(page, true), 1);
    EXPECT_EQ(first.frame().size(), page);
    EXPECT_EQ(first.frame().pixel(100, 100), qRgb(0, 0, 0));

    TransitionFrames smaller(markedPicture(page, false), markedPicture(QSize(300, 200), true), 3);
    while (smaller.next()) {
    }
    EXPECT_EQ(smaller.frame().size(), page);
    EXPECT_EQ(smaller.frame().pixel(299, 199), markedPixel(299, 199, true));
    // Column 300 and row 200 are the first ones outside the new picture. They must end up black,
    // not keep the old picture's pixels.
    EXPECT_EQ(smaller.frame().pixel(300, 5), qRgb(0, 0, 0));
    EXPECT_EQ(smaller.frame().pixel(5, 200), qRgb(0, 0, 0));
}
