/*
 * Draws turned outlines and object pictures into images in memory and reads single pixels back to
 * see what reached the surface. Pictures come from a small library handed to the drawing call as a
 * loader, so a missing name can be tested like a present one. The picture test also reads the
 * object afterwards, because drawing changes its rectangle.
 */
#include <gtest/gtest.h>

#include <limits>

#include "coursedata/pageobjects/objectgeometry.h"
#include "painterfixture.h"
#include "player/painter/objectpicture.h"
#include "player/painter/rotatedrectangle.h"

namespace {

using coursedata::ObjectBounds;
using coursedata::PageObjectType;
using namespace paintertest;

// Records of damaged files can hold any 32-bit edge: drawing a rectangle from them neither
// overflows nor fails.
TEST(DrawRotatedRectangle, WildEdgesSaturate) {
    // The width from Min to Max is 4294967295, more than a signed 32-bit number can hold, and the
    // scroll offset is taken off on top of that. The call still has to report success.
    constexpr qint32 Min = std::numeric_limits<qint32>::min();
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    QImage surface = page();
    EXPECT_TRUE(player::drawRotatedRectangle(surface, Min, Min, Max, Max, 30, QPen(Qt::black), Qt::NoBrush,
                                             {Max, Max}));
}

TEST(DrawRotatedRectangle, TurnsTheOutlineAboutItsCentre) {
    QImage surface = page();
    // The pen is black, but this is the colour read back where the outline crosses the page.
    const QRgb edge = qRgb(240, 178, 255);
    ASSERT_TRUE(player::drawRotatedRectangle(surface, 60, 60, 160, 100, 90, QPen(Qt::black), Qt::NoBrush));
    // Turned a quarter about (110, 80): the corners lie at x 90 and 130, y 30 and 130.
    EXPECT_EQ(at(surface, 90, 80), edge);
    EXPECT_EQ(at(surface, 130, 80), edge);
    EXPECT_EQ(at(surface, 110, 30), edge);
    EXPECT_EQ(at(surface, 60, 80), PageColour);  // where the unturned edge was
    // Drawn on the visible surface, everything moves by the scroll position.
    QImage visible = page();
    // The offset is subtracted: the left edge at (90, 80) is found at (70, 70) with an offset of
    // 20 and 10.
    ASSERT_TRUE(
        player::drawRotatedRectangle(visible, 60, 60, 160, 100, 90, QPen(Qt::black), Qt::NoBrush, {20, 10}));
    EXPECT_EQ(at(visible, 70, 70), edge);
    // An image without pixels cannot be painted on, which is reported as false.
    QImage none;
    EXPECT_FALSE(player::drawRotatedRectangle(none, 0, 0, 10, 10, 0, QPen(Qt::black), Qt::NoBrush));
}

TEST(DrawObjectPicture, SizesMasksAndMissingPictures) {
    PictureLibrary library;
    library.add("Icon", filled(32, 32, qRgb(0, 0, 255)));
    // The sprite: red in the middle on black; its mask black there on white.
    QImage sprite = filled(32, 32, qRgb(0, 0, 0));
    QImage mask = filled(32, 32, qRgb(255, 255, 255));
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) {
            sprite.setPixel(x, y, qRgb(255, 0, 0));
            mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    library.add("Star", sprite);
    library.add("StarMask", mask);
    // Holds the same picture as the real mask, so only the name can make the difference between
    // the two cases.
    library.add("Subtitles.TIT", mask);

    struct Case {
        const char* name;
        const char* picID;
        const char* picmask;
        QRgb centre;  // at (Left + 16, Top + 16)
        QRgb corner;  // at (Left + 2, Top + 2)
        ObjectBounds after;
    };
    // The library's pictures are 32 by 32, so each found one turns the rectangle 50, 40, 60, 45
    // into 50, 40, 82, 72. StarMask does not belong to Icon: were it applied, the corner would
    // show the page instead of blue.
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
        // The trailing blanks must not keep the picture from being found.
        o.picID = QString::fromLatin1(c.picID) + QStringLiteral("   ");
        o.picmask = QString::fromLatin1(c.picmask);
        player::drawObjectPicture(o, surface, library.loader());
        EXPECT_EQ(at(surface, 66, 56), c.centre);
        EXPECT_EQ(at(surface, 52, 42), c.corner);
        EXPECT_EQ(coursedata::boundsOf(o), c.after);
    }
}

}  // namespace
