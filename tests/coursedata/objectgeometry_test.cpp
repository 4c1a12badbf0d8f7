/*
 * Checks the geometry behind clicking and drawing page objects: whether a point hits an object,
 * where a point or rectangle lands after rotation, and how wide a line code draws. The tests are
 * tables of inputs and expected results, looped through one assertion, and they share no state.
 * Coordinates are whole numbers with y growing downwards, and bounds are given as left, top,
 * right, bottom.
 */
#include "coursedata/pageobjects/objectgeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using coursedata::ObjectBounds;
using coursedata::PageObjectType;

constexpr quint8 LineType = static_cast<quint8>(PageObjectType::Line);
constexpr quint8 SoundHLType = static_cast<quint8>(PageObjectType::SoundHL);

TEST(IsPointInObject, HitTable) {
    struct Case {
        const char* name;
        ObjectBounds bounds;
        // Without a type the bounds are tested as a plain rectangle; a line type narrows the hit
        // to a band around the diagonal.
        std::optional<quint8> type;
        qint32 x, y;
        bool hit;
    };
    const ObjectBounds box{10, 20, 60, 50};
    // Rectangle edges count as inside: (60, 50) hits the box, (30, 51) misses. For the line from
    // (0, 0) to (100, 10), x = 90 puts the line at y = 9, so (90, 1) misses it by 8 yet lies
    // within its rectangle.
    const Case cases[] = {
        {"inside a rectangle", box, std::nullopt, 30, 30, true},
        {"on the left edge", box, std::nullopt, 10, 30, true},
        {"on the right edge", box, std::nullopt, 60, 30, true},
        {"on the top edge", box, std::nullopt, 30, 20, true},
        {"on the bottom corner", box, std::nullopt, 60, 50, true},
        {"one left of the rectangle", box, std::nullopt, 9, 30, false},
        {"one below the rectangle", box, std::nullopt, 30, 51, false},
        {"a box type is a rectangle", box, quint8(7), 60, 50, true},
        {"flat line, on it", {0, 0, 100, 10}, LineType, 50, 5, true},
        {"flat line, 7 below", {0, 0, 100, 10}, LineType, 50, 12, false},
        {"flat line drawn backwards", {100, 10, 0, 0}, LineType, 50, 5, true},
        {"flat line is no rectangle", {0, 0, 100, 10}, LineType, 90, 1, false},
        {"flat line without type is its rectangle", {0, 0, 100, 10}, std::nullopt, 90, 1, true},
        {"steep line, on it", {0, 0, 10, 100}, LineType, 5, 50, true},
        {"steep line, 7 right", {0, 0, 10, 100}, LineType, 12, 50, false},
        {"horizontal line, 2 below", {0, 50, 100, 50}, LineType, 50, 52, true},
        {"horizontal line, 4 below", {0, 50, 100, 50}, LineType, 50, 54, false},
        // Left = Right: the band runs either side of the line.
        {"vertical line, on it", {50, 0, 50, 100}, LineType, 50, 50, true},
        {"vertical line, 2 right", {50, 0, 50, 100}, LineType, 52, 50, true},
        {"vertical line, 2 left", {50, 0, 50, 100}, LineType, 48, 50, true},
        {"vertical line, 4 right", {50, 0, 50, 100}, LineType, 54, 50, false},
        {"vertical line, past its end", {50, 0, 50, 100}, LineType, 50, 103, false},
        {"45-degree line, 2 right of it", {0, 0, 100, 100}, LineType, 52, 50, true},
        {"45-degree line, 4 right of it", {0, 0, 100, 100}, LineType, 54, 50, false},
        // A turned script line is hit on its stored rectangle, not on its turned outline.
        {"turned line, inside the stored rectangle", {100, 100, 200, 120}, SoundHLType, 195, 101, true},
        {"turned line, inside the outline below the rectangle",
         {100, 100, 200, 120},
         SoundHLType,
         180,
         130,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coursedata::isPointInObject(c.x, c.y, c.bounds, c.type), c.hit);
    }
}

TEST(ObjectRotation, PointsAndBounds) {
    const double quarter = coursedata::degreesToRadians(90);
    // The conversion takes pi as 3.14, so a quarter turn falls slightly short of a right angle.
    // The point (10, 0) lands near (0.008, 9.999997), and the expected 10 holds only if results
    // are rounded, not truncated.
    EXPECT_DOUBLE_EQ(quarter, 1.57);
    EXPECT_EQ(coursedata::rotatePointX(10, 0, 0, 0, quarter), 0);
    EXPECT_EQ(coursedata::rotatePointY(10, 0, 0, 0, quarter), 10);

    struct Case {
        ObjectBounds rect;
        qint32 degrees;
        ObjectBounds expected;
    };
    // The rectangle turns about its centre and the enclosing box grows by one on every side. For
    // 100 by 50 at 90 degrees the centre is (50, 25), the turned box spans 25 to 75 and -25 to 75,
    // and the margin gives 24, -26, 76, 76.
    const Case cases[] = {
        {{0, 0, 100, 50}, 0, {-1, -1, 101, 51}},
        {{0, 0, 100, 50}, 90, {24, -26, 76, 76}},
        {{0, 0, 100, 50}, -90, {24, -26, 76, 76}},
        {{100, 100, 200, 120}, 30, {101, 75, 199, 145}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const ObjectBounds b =
            coursedata::getRotatedBounds(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.degrees);
        EXPECT_EQ(b, c.expected) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    }
}

TEST(ObjectRotation, WildEdgesSaturate) {
    constexpr qint32 Min = std::numeric_limits<qint32>::min();
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    const double half = coursedata::degreesToRadians(180);
    // A half turn of Max about Min lands near three times Min, far outside qint32, so the result
    // must clamp to the nearest end instead of wrapping.
    EXPECT_EQ(coursedata::rotatePointX(Max, 0, Min, 0, half), Min);
    EXPECT_EQ(coursedata::rotatePointY(0, Max, 0, Min, half), Min);
    EXPECT_EQ(coursedata::rotatePointX(Min, 0, Max, 0, half), Max);
    // The margin has no room here and the edges stay put. The parentheses keep the macro from
    // splitting the braced list at its commas.
    EXPECT_EQ(coursedata::getRotatedBounds(Min, Min, Max, Max, 0), (ObjectBounds{Min, Min, Max, Max}));
    EXPECT_EQ(coursedata::getRotatedBounds(0, 0, 100, 50, 0), (ObjectBounds{-1, -1, 101, 51}));

    // Lines along the ends of the range: a point on the page is far from each.
    const ObjectBounds lines[] = {
        {Min, Min, Max, Min},
        {Min, Max, Max, Max},
        {Min, Min, Min, Max},
        {Max, Min, Max, Max},
    };
    // These lines span 4294967295 units, more than a qint32 difference can hold; a wrapped length
    // could turn a distant point into a hit.
    for (const ObjectBounds& line : lines)
        EXPECT_FALSE(coursedata::isPointInObject(50, 50, line, LineType)) << line.left << "," << line.top;
}

TEST(GetLineWidth, Codes) {
    // The codes 12, 0 and -8 yield width 1, the same as code 8.
    const std::pair<qint16, int> cases[] = {{8, 1}, {16, 2}, {29, 3}, {60, 4}, {12, 1}, {0, 1}, {-8, 1}};
    for (const auto& [code, width] : cases)
        EXPECT_EQ(coursedata::getLineWidth(code), width) << code;
}

}  // namespace
