/*
 * Checks which points hit an object, how points and rectangles turn, how wide a line is drawn, and
 * what the outline and picture drawing leaves on an image. The geometry functions are called with
 * plain numbers in tables, while the drawing tests read pixels back. Extreme edges run through hit
 * testing, rotation and drawing alike, since all three calculate with coordinates that come
 * straight from records.
 */
#include "player/painter/objectgeometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "painterfixture.h"
#include "player/painter/objectpicture.h"

namespace {

using coursedata::PageObjectType;
using player::ObjectBounds;
using namespace paintertest;

constexpr quint8 LineType = static_cast<quint8>(PageObjectType::Line);
constexpr quint8 SoundHLType = static_cast<quint8>(PageObjectType::SoundHL);

TEST(IsPointInObject, HitTable) {
    struct Case {
        const char* name;
        ObjectBounds bounds;
        // Without a type the bounds are tested as a plain rectangle, even if they would describe a
        // line.
        std::optional<quint8> type;
        qint32 x, y;
        bool hit;
    };
    const ObjectBounds box{10, 20, 60, 50};
    // All four edges of a rectangle belong to it. A line is hit within a narrow band: 2 pixels
    // away is a hit and 4 is a miss. On the flat line from (0, 0) to (100, 10), x 90 lies at y 9,
    // so the point at y 1 is 8 away and misses, although it is inside the rectangle. The band
    // doesn't reach past the ends, and the ends may be given in either order.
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
        EXPECT_EQ(player::isPointInObject(c.x, c.y, c.bounds, c.type), c.hit);
    }
}

TEST(ObjectRotation, PointsAndBounds) {
    const double quarter = player::degreesToRadians(90);
    // The conversion works with 3.14 for pi, so a quarter turn is exactly 1.57 and slightly less
    // than the true value.
    EXPECT_DOUBLE_EQ(quarter, 1.57);
    EXPECT_EQ(player::rotatePointX(10, 0, 0, 0, quarter), 0);
    // The sine of 1.57 is just under 1, so the product is a little below 10 and has to be rounded;
    // cutting off the fraction would give 9. A positive angle turns the x axis towards y, which is
    // clockwise on a screen.
    EXPECT_EQ(player::rotatePointY(10, 0, 0, 0, quarter), 10);

    struct Case {
        ObjectBounds rect;
        qint32 degrees;
        ObjectBounds expected;
    };
    // The result is one pixel larger on each side, even without a turn. At 90 degrees the 100 by
    // 50 box about (50, 25) spans x 25 to 75 and y -25 to 75, which becomes 24, -26, 76, 76. At 30
    // degrees the half width is 50 * 0.866 + 10 * 0.5 = 48.3 about x 150, so 102 to 198 and,
    // widened, 101 to 199.
    const Case cases[] = {
        {{0, 0, 100, 50}, 0, {-1, -1, 101, 51}},
        {{0, 0, 100, 50}, 90, {24, -26, 76, 76}},
        {{0, 0, 100, 50}, -90, {24, -26, 76, 76}},
        {{100, 100, 200, 120}, 30, {101, 75, 199, 145}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const ObjectBounds b =
            player::getRotatedBounds(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.degrees);
        EXPECT_EQ(b, c.expected) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    }
}

// Records of damaged files can hold any 32-bit edge: what is computed from them saturates at
// the ends of the 32-bit range instead of overflowing.
TEST(ObjectRotation, WildEdgesSaturate) {
    constexpr qint32 Min = std::numeric_limits<qint32>::min();
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    const double half = player::degreesToRadians(180);
    // Half a turn mirrors the point about the centre. Max mirrored about Min lies far below the
    // range and stops at Min; the reverse case stops at Max.
    EXPECT_EQ(player::rotatePointX(Max, 0, Min, 0, half), Min);
    EXPECT_EQ(player::rotatePointY(0, Max, 0, Min, half), Min);
    EXPECT_EQ(player::rotatePointX(Min, 0, Max, 0, half), Max);
    // The extra pixel on each side has no room here, so the edges stay where they are. The
    // ordinary rectangle on the next line still gets it.
    EXPECT_EQ(player::getRotatedBounds(Min, Min, Max, Max, 0), (ObjectBounds{Min, Min, Max, Max}));
    EXPECT_EQ(player::getRotatedBounds(0, 0, 100, 50, 0), (ObjectBounds{-1, -1, 101, 51}));

    // Lines along the ends of the range: a point on the page is far from each.
    const ObjectBounds lines[] = {
        {Min, Min, Max, Min},
        {Min, Max, Max, Max},
        {Min, Min, Min, Max},
        {Max, Min, Max, Max},
    };
    for (const ObjectBounds& line : lines)
        EXPECT_FALSE(player::isPointInObject(50, 50, line, LineType)) << line.left << "," << line.top;
    QImage surface = page();
    EXPECT_TRUE(player::drawRotatedRectangle(surface, Min, Min, Max, Max, 30, QPen(Qt::black), Qt::NoBrush,
                                             {Max, Max}));
}

TEST(GetLineWidth, Codes) {
    // The width never falls below 1 here, even for 0 and a negative code. It is not simply
    // proportional either: 16 gives 2, but 60 gives only 4.
    const std::pair<qint16, int> cases[] = {{8, 1}, {16, 2}, {29, 3}, {60, 4}, {12, 1}, {0, 1}, {-8, 1}};
    for (const auto& [code, width] : cases)
        EXPECT_EQ(player::getLineWidth(code), width) << code;
}

TEST(DrawRotatedRectangle, TurnsTheOutlineAboutItsCentre) {
    QImage surface = page();
    const QRgb edge = qRgb(240, 178, 255);
    // At 90 degrees the 100 by 40 box becomes 40 wide and 100 high about the same centre, which
    // gives the edges probed below.
    ASSERT_TRUE(player::drawRotatedRectangle(surface, 60, 60, 160, 100, 90, QPen(Qt::black), Qt::NoBrush));
    // Turned a quarter about (110, 80): the corners lie at x 90 and 130, y 30 and 130.
    EXPECT_EQ(at(surface, 90, 80), edge);
    EXPECT_EQ(at(surface, 130, 80), edge);
    EXPECT_EQ(at(surface, 110, 30), edge);
    EXPECT_EQ(at(surface, 60, 80), PageColour);  // where the unturned edge was
    // Drawn on the visible surface, everything moves by the scroll position.
    QImage visible = page();
    ASSERT_TRUE(
        player::drawRotatedRectangle(visible, 60, 60, 160, 100, 90, QPen(Qt::black), Qt::NoBrush, {20, 10}));
    EXPECT_EQ(at(visible, 70, 70), edge);
    QImage none;
    EXPECT_FALSE(player::drawRotatedRectangle(none, 0, 0, 10, 10, 0, QPen(Qt::black), Qt::NoBrush));
}

TEST(DrawObjectPicture, SizesMasksAndMissingPictures) {
    PictureLibrary library;
    library.add("Icon", filled(32, 32, qRgb(0, 0, 255)));
    // The sprite: red in the middle on black; its mask black there on white.
    QImage sprite = filled(32, 32, qRgb(0, 0, 0));
    QImage mask = filled(32, 32, qRgb(255, 255, 255));
    // The red square covers 8 to 23 both ways, so the probe at offset 16 falls inside it and the
    // one at offset 2 outside.
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) {
            sprite.setPixel(x, y, qRgb(255, 0, 0));
            mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    library.add("Star", sprite);
    library.add("StarMask", mask);
    library.add("Subtitles.TIT", mask);

    struct Case {
        const char* name;
        const char* picID;
        const char* picmask;
        QRgb centre;  // at (Left + 16, Top + 16)
        QRgb corner;  // at (Left + 2, Top + 2)
        // The object's rectangle after drawing: left and top stay, while right and bottom follow
        // the picture's size if the picture was found.
        ObjectBounds after;
    };
    const Case cases[] = {
        {"plain picture", "Icon", "", qRgb(0, 0, 255), qRgb(0, 0, 255), {50, 40, 82, 72}},
        {"masked sprite leaves the page outside it",
         "Star",
         "StarMask",
         qRgb(255, 0, 0),
         PageColour,
         {50, 40, 82, 72}},
        {"a subtitle file is never a mask",
         "Star",
         "Subtitles.TIT",
         qRgb(255, 0, 0),
         qRgb(0, 0, 0),
         {50, 40, 82, 72}},
        {"no PicID + Mask picture: copied",
         "Icon",
         "StarMask",
         qRgb(0, 0, 255),
         qRgb(0, 0, 255),
         {50, 40, 82, 72}},
        {"missing picture keeps the rectangle", "Nowhere", "", PageColour, PageColour, {50, 40, 60, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage surface = page();
        auto o = object(PageObjectType::Picture, 50, 40, 60, 45);
        o.picID = QString::fromLatin1(c.picID) + QStringLiteral("   ");
        o.picmask = QString::fromLatin1(c.picmask);
        player::drawObjectPicture(o, surface, library.loader());
        EXPECT_EQ(at(surface, 66, 56), c.centre);
        EXPECT_EQ(at(surface, 52, 42), c.corner);
        // Drawing writes the new size into the object itself, so the bounds are read from it only
        // after the call.
        EXPECT_EQ(player::boundsOf(o), c.after);
    }
}

}  // namespace
