/*
 * Draws page objects onto a fresh page picture and checks the result by sampling single pixels,
 * counting pixels near a colour or measuring the bounds of the ink. Much of it is table driven: a
 * row sets the object's fields and the paint context, and the probe points are worked out from the
 * object's rectangle. The painter takes objects by reference and may resize them while drawing, so
 * several tests read the rectangle after painting and not before. What is drawn depends on the
 * object, on design or learner mode, on the edition's behaviour and on the scroll offset. Text is
 * checked with colour tolerances and ranges, because the exact pixels of letters depend on the
 * font.
 */
#include "player/painter/pageobjectpainter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <functional>
#include <limits>

#include "coursedata/pageobjects/objectgeometry.h"
#include "painterfixture.h"
#include "player/painter/paintprimitives.h"
#include "support/editionbehaviours.h"

namespace {

using coursedata::ObjectBounds;
using coursedata::PageObject;
using coursedata::PageObjectType;
using player::PaintContext;
using namespace paintertest;

// The edition table's behaviour of an edition, or of a product-line pack of edition 10.
core::EditionBehaviour productLineOr(qint32 edition, bool productLine, qint16 packDresk = 0) {
    // The edition and pack arguments are ignored here, so a product-line row in a table may carry
    // whatever edition number it likes.
    if (productLine)
        return testsupport::behaviourOf(10, 6);
    return testsupport::behaviourOf(edition, packDresk, core::PackCode::Dresk);
}

// These are Qt's QRgb values as read back from a surface. The Vb constants below are what the
// objects store, with red in the lowest byte: VbRed is 0x0000FF and VbBlue 0xFF0000, the reverse
// of QRgb's order. Swapping the two kinds compiles without complaint but exchanges red and blue.
const QRgb Violet = qRgb(240, 178, 255);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);
constexpr qint32 VbRed = 255;
constexpr qint32 VbBlue = 0xFF0000;
constexpr qint32 VbWhite = 0xFFFFFF;
constexpr qint32 VbYellow = 0xFFFF;

// Each call starts from a new page, so nothing drawn earlier shows through. The object is not
// copied: a size the painter gives it stays with the caller, which the tests on growing text and
// picture sizes depend on.
QImage paint(PageObject& o, const PaintContext& context, const QString& overlay = {}) {
    QImage surface = page();
    player::PageObjectPainter(context).drawPageObject(o, surface, overlay);
    return surface;
}

PaintContext designContext() {
    PaintContext context;
    context.designMode = true;
    return context;
}

void setFont(PageObject& o, const char* name, qint16 size, bool bold = false) {
    o.font.fontName = QString::fromLatin1(name);
    o.font.fontSize = size;
    o.font.fontBold = bold;
}

// Picture-bearing objects: shown, hidden for learners, framed green in design.
TEST(PageObjectPainter, PictureObjectsTable) {
    // The library has to outlive the paint calls below, since each row's context gets its loader
    // from it.
    PictureLibrary library;
    library.add("Icon", filled(32, 32, Blue));
    struct Case {
        const char* name;
        PageObjectType type;
        // The two hiding flags differ: invisibleErshad hides an object from the learner only while
        // filterContent is on, as the pair of film rows with the filter on and off shows, while
        // invisible needs no filter.
        bool invisible, invisibleErshad, filterContent, design;
        // A nonzero value turns on an extra that depends on the type: a violet edge for a message
        // link, or the graph marking of a sound, which appears in design mode only.
        qint16 solid;
        bool picture, greenFrame;
        QRgb atLeftEdge;  // at (Left, middle)
        QRgb oneLeft;     // at (Left - 1, middle)
    };
    using T = PageObjectType;
    const Case cases[] = {
        {"sound for the learner", T::Sound, false, false, false, false, 0, true, false, Blue, PageColour},
        {"film, movie, record, H L I, role play, message", T::Movie, false, false, false, false, 0, true,
         false, Blue, PageColour},
        {"record", T::Record, false, false, false, false, 0, true, false, Blue, PageColour},
        {"H L I", T::HLI, false, false, false, false, 0, true, false, Blue, PageColour},
        {"role play", T::RolePlay, false, false, false, false, 0, true, false, Blue, PageColour},
        {"message", T::Message, false, false, false, false, 0, true, false, Blue, PageColour},
        {"message text without link", T::MessageText, false, false, false, false, 0, true, false, Blue,
         PageColour},
        {"hidden sound for the learner", T::Sound, true, false, false, false, 0, false, false, PageColour,
         PageColour},
        {"hidden sound in design", T::Sound, true, false, false, true, 0, true, true, Blue, PageColour},
        {"filtered film for the learner", T::Movie, false, true, true, false, 0, false, false, PageColour,
         PageColour},
        {"filter-only flag with the filter off", T::Movie, false, true, false, false, 0, true, false, Blue,
         PageColour},
        {"filtered picture in design", T::Picture, false, true, true, true, 0, true, true, Blue, PageColour},
        {"message link, hidden, learner", T::MessageText, true, false, false, false, 1, false, false, Violet,
         PageColour},
        {"sound with graph in design", T::Sound, false, false, false, true, 1, true, false, Blue, Violet},
        {"sound with graph for the learner", T::Sound, false, false, false, false, 1, true, false, Blue,
         PageColour},
        {"hidden memo for the learner", T::Memo, true, false, false, false, 0, true, false, Blue, PageColour},
    };
    // The icon is as large as the rectangle, 32 x 32 at (50, 40), so its middle is (66, 56) and
    // its left edge x = 50. The four probes run along the row y = 56.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = object(c.type, 50, 40, 82, 72);
        o.picID = QStringLiteral("Icon");
        o.invisible = c.invisible;
        o.invisibleErshad = c.invisibleErshad;
        o.solid = c.solid;
        PaintContext context;
        context.designMode = c.design;
        context.filterContent = c.filterContent;
        context.loadPicture = library.loader();
        const QImage surface = paint(o, context);
        EXPECT_EQ(at(surface, 66, 56), c.picture ? Blue : PageColour);
        // The green frame stands two pixels outside the picture, at x = 48, and leaves x = 49 in
        // the page's colour. That gap separates it from the violet edge of a sound with a graph,
        // which lies directly at x = 49.
        EXPECT_EQ(at(surface, 48, 56), c.greenFrame ? Green : PageColour);
        EXPECT_EQ(at(surface, 50, 56), c.atLeftEdge);
        EXPECT_EQ(at(surface, 49, 56), c.oneLeft);
    }
}

// The picture's size replaces the object's: a rectangle 150 x 110 at (50, 40) becomes 32 x 24, so
// Right = 50 + 32 = 82 and Bottom = 40 + 24 = 64. The name is found in spite of its lower case and
// trailing spaces.
TEST(PageObjectPainter, PictureObjectsTakeThePictureSizeOrKeepTheirRectangle) {
    PictureLibrary library;
    library.add("Icon", filled(32, 24, Blue));
    PaintContext context;
    context.loadPicture = library.loader();
    auto o = object(PageObjectType::Sound, 50, 40, 200, 150);
    o.picID = QStringLiteral("icon  ");
    paint(o, context);
    EXPECT_EQ(coursedata::boundsOf(o), (coursedata::ObjectBounds{50, 40, 82, 64}));
    // The same object is painted again, so the expected rectangle is the one the first paint left
    // behind. With no picture found there is no size to take, and the object keeps what it has.
    o.picID = QStringLiteral("Gone");
    paint(o, context);
    EXPECT_EQ(coursedata::boundsOf(o), (coursedata::ObjectBounds{50, 40, 82, 64}));
}

TEST(PageObjectPainter, ShowGraphWritesGraphRightOfTheSound) {
    PictureLibrary library;
    library.add("Icon", filled(32, 32, Blue));
    PaintContext context = designContext();
    context.loadPicture = library.loader();
    auto o = object(PageObjectType::Sound, 50, 40, 82, 72);
    o.picID = QStringLiteral("Icon");
    o.solid = 1;
    const QImage surface = paint(o, context);
    // The search starts at x = 84, two pixels right of the object's edge at 82, so violet pixels
    // found there come from the writing and not from the edge beside the icon. The tolerance of 40
    // lets softened letter edges count.
    EXPECT_GT(countNear(surface, QRect(84, 40, 60, 20), Violet, 40), 5);
}

// Text: an opaque box the size of its text, which grows with it.
TEST(PageObjectPainter, TextTable) {
    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"Hello", 1}, {"  Hello, a longer text  ", 1}, {"First\r\nSecond line", 2}, {"", 1}};
    // Carries the width from one row to the next, so the order of the rows matters: "Hello" has to
    // come before the longer one-line text. Empty and two-line texts neither compare nor update
    // it.
    int lastWidth = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The box starts at 1 x 1 pixel, so the size found after painting must come from the text.
        auto o = object(PageObjectType::Text, 20, 30, 21, 31);
        setFont(o, "DejaVu Sans", 14, true);
        o.text = QString::fromLatin1(c.text);
        o.color = VbRed;
        o.backColor = VbYellow;
        const QImage surface = paint(o, PaintContext{});
        QFont font(QStringLiteral("DejaVu Sans"));
        // Font size 14 is expected as 19 pixels, which agrees with points at 96 dots per inch: 14
        // * 96 / 72 = 18.67, rounded up.
        font.setPixelSize(19);
        font.setBold(true);
        // An empty text still counts as one line, so the object keeps the height of a line even
        // when it has no width.
        EXPECT_EQ(o.bottom - o.top, c.lines * QFontMetrics(font).height());
        if (c.lines == 1 && *c.text) {
            EXPECT_GT(o.right - o.left, lastWidth);  // a longer text grows the object
            lastWidth = o.right - o.left;
        }
        // Skips the colour checks when the text has no width, since there would be no pixel inside
        // to look at. Right and Bottom are exclusive here: the last yellow pixel is at (Right - 1,
        // Bottom - 1).
        if (o.right > o.left) {
            EXPECT_EQ(at(surface, o.right - 1, o.bottom - 1), Yellow);
            EXPECT_GT(countNear(surface, QRect(o.left, o.top, o.right - o.left, o.bottom - o.top), Red), 10);
        }
        EXPECT_EQ(at(surface, o.right + 1, o.top + 1), PageColour);
        EXPECT_EQ(at(surface, 19, 31), PageColour);
    }
}

TEST(PageObjectPainter, CheckMarkTable) {
    struct Case {
        const char* name;
        QString text;
        // A value of -1 means no background: the page shows through around the mark.
        qint32 backColor;
        bool design;
        QRgb corner;  // at (Left + 1, Top + 1)
        QRgb frame;   // at (Left, middle)
    };
    // Character 0xFC is the tick in the Wingdings font, so the row depends on the symbol font or a
    // substitute for it being drawn and not on the Latin letter with that code.
    const QString tick(QChar(0xFC));
    const Case cases[] = {
        {"opaque tick", tick, VbWhite, false, White, White},
        {"transparent tick keeps the page", tick, -1, false, PageColour, PageColour},
        {"transparent tick in design is framed", tick, -1, true, PageColour, Black},
        {"empty transparent mark", QString(), -1, false, PageColour, PageColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As with text, the 1 x 1 rectangle is replaced while painting, so the probes below use
        // the edges read back from the object.
        auto o = object(PageObjectType::CheckMark, 30, 30, 31, 31);
        setFont(o, "WingDings", 30);
        o.text = c.text;
        o.color = VbBlue;
        o.backColor = c.backColor;
        PaintContext context;
        context.designMode = c.design;
        const QImage surface = paint(o, context);
        const QRect box(o.left, o.top, o.right - o.left, o.bottom - o.top);
        EXPECT_EQ(at(surface, o.left + 1, o.top + 1), c.corner);
        EXPECT_EQ(at(surface, o.left, o.top + box.height() / 2), c.frame);
        // An empty mark has no glyph to measure. It gets a width of 100 pixels and a height of
        // more than 20, so that it still takes up room on the page, and no ink is drawn in it.
        if (c.text.isEmpty()) {
            EXPECT_EQ(box.width(), 100);
            EXPECT_GT(box.height(), 20);
            EXPECT_EQ(countNear(surface, box, Blue), 0);
        } else {
            EXPECT_GT(countNear(surface, box, Blue, 8), 30);  // the tick, in its colour
        }
    }
}

// Links and sound links: violet frames by edition and mode, green when hidden, turned in 24.
TEST(PageObjectPainter, LinkFramesTable) {
    struct Case {
        const char* name;
        PageObjectType type;
        qint32 edition;
        qint16 packDresk;
        bool design, relvano, invisible;
        // The angle in degrees by which the link is turned. It counts in edition 24 alone among
        // these rows; edition 6 with the same value keeps its upright frame.
        qint32 pointX;
        QRgb leftEdge;  // at (Left, middle)
    };
    using T = PageObjectType;
    const Case cases[] = {
        {"edition 1, learner", T::HyperLink, 1, 0, false, false, false, 0, PageColour},
        {"edition 1, design", T::HyperLink, 1, 0, true, false, false, 0, Violet},
        {"edition 6, learner", T::SoundHL, 6, 0, false, false, false, 0, Violet},
        {"edition 30, learner", T::SoundHL, 30, 0, false, false, false, 0, Violet},
        {"edition 7, pack 20", T::HyperLink, 7, 20, false, false, false, 0, Violet},
        {"edition 7, another pack", T::HyperLink, 7, 3, false, false, false, 0, PageColour},
        {"product line", T::HyperLink, 10, 0, false, true, false, 0, Violet},
        {"hidden, design", T::SoundHL, 1, 0, true, false, true, 0, Green},
        {"hidden, framed edition, learner", T::SoundHL, 6, 0, false, false, true, 0, PageColour},
        {"edition 24, unturned", T::SoundHL, 24, 0, false, false, false, 0, Violet},
        {"edition 24, turned 30 degrees", T::SoundHL, 24, 0, false, false, false, 30, PageColour},
        {"turned only in edition 24", T::SoundHL, 6, 0, false, false, false, 30, Violet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = object(c.type, 40, 40, 140, 80);
        o.text = QStringLiteral("target");
        o.pointX = c.pointX;
        o.invisible = c.invisible;
        PaintContext context;
        // A row's pack number matters for edition 7, where pack 20 has frames for the learner and
        // pack 3 has none.
        context.edition = productLineOr(c.edition, c.relvano, c.packDresk);
        context.designMode = c.design;
        const QImage surface = paint(o, context);
        // The rectangle runs from (40, 40) to (140, 80), so (40, 60) is the middle of its left
        // edge. Turning the frame moves that edge away, which is why the turned row expects the
        // page's colour here.
        EXPECT_EQ(at(surface, 40, 60), c.leftEdge);
        EXPECT_EQ(at(surface, 90, 60), PageColour);  // frames only
        // The frame turns clockwise about its middle (90, 60). The corner (40, 40) lies at (-50,
        // -20) from there; turned by 30 degrees that is x = -50 * 0.866 + 20 * 0.5 = -33.3 and y =
        // -50 * 0.5 - 20 * 0.866 = -42.3, so the corner lands near (57, 18).
        if (c.pointX == 30 && c.edition == 24) {
            EXPECT_EQ(at(surface, 57, 18), Violet);
        }  // the turned corner of (Left, Top)
    }
}

TEST(PageObjectPainter, LinkMarkerBoxTintsGreenInDesign) {
    struct Case {
        const char* name;
        qint32 edition;
        bool design;
        const char* text;
        // With -1 the link is tinted in design mode whatever its text. With 0 the tint depends on
        // the edition: edition 14 tints a link whose text is blank, and three spaces count as
        // blank.
        qint32 backColor;
        bool tinted;
    };
    const Case cases[] = {
        {"unmarked link in design", 1, true, "x", -1, true},
        {"empty text in edition 14", 14, true, "   ", 0, true},
        {"empty text elsewhere", 1, true, "", 0, false},
        {"unmarked link for the learner", 6, false, "x", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = object(PageObjectType::SoundHL, 40, 40, 140, 80);
        o.text = QString::fromLatin1(c.text);
        o.backColor = c.backColor;
        PaintContext context;
        context.edition = testsupport::behaviourOf(c.edition);
        context.designMode = c.design;
        const QImage surface = paint(o, context);
        // The tint is a bitwise AND of green with the page, so it keeps the page's green part and
        // clears red and blue. A plain green fill would give a different pixel.
        EXPECT_EQ(at(surface, 90, 60), c.tinted ? andOf(PageColour, Green) : PageColour);
        // The tinted box includes its Right and Bottom edges, so the pixel at (140, 80) itself is
        // coloured, unlike the exclusive edges of a text object.
        EXPECT_EQ(at(surface, 140, 80), c.tinted ? andOf(PageColour, Green) : PageColour);  // both corners
    }
}

TEST(PageObjectPainter, LinkInfoLabelCoversOnlyItsOwnSize) {
    auto o = object(PageObjectType::SoundHL, 40, 40, 140, 100);
    // The label is put together from two fields, the number in color and the text of picmask
    // without its surrounding spaces, which gives "3,12".
    o.color = 3;
    o.picmask = QStringLiteral(" 12 ");
    PaintContext context = designContext();
    context.checkInfo = true;
    const QImage surface = paint(o, context);
    // The area right of the object: it begins at Right = 140 and is as tall as the object, so a
    // label stretched to the object's size would fill it.
    const QRect right(140, 40, 100, 60);
    // Tolerance 0 accepts exact black and so measures the label's background and not the soft
    // edges of its white letters.
    const QRect black = inkBounds(surface, right, Black, 0);
    ASSERT_FALSE(black.isEmpty());
    EXPECT_EQ(black.topLeft(), QPoint(140, 40));
    EXPECT_GT(countNear(surface, right, White, 0), 5);
    EXPECT_LT(black.width(), 60);   // "3,12", not the object's 100 pixels
    EXPECT_LT(black.height(), 40);  // one line, not the object's 60 pixels
    // Near the bottom of the object's height but below the one-line label, so the page must still
    // show there.
    EXPECT_EQ(at(surface, 141, 98), PageColour);
    context.checkInfo = false;
    EXPECT_EQ(countNear(paint(o, context), right, Black, 0), 0);
}

TEST(PageObjectPainter, PronunciationMarkerOfDialogueLines) {
    struct Case {
        const char* name;
        bool relvano;
        // For a dialogue line associate is 14, and solid set to 1 switches the dictionary on. The
        // marker needs both, together with the product line and a word that has a pronunciation;
        // each of the other rows takes away one of the four.
        qint16 associate, solid;
        bool known;
        bool marked;
    };
    const Case cases[] = {
        {"pronounced line", true, 14, 1, true, true},      {"word unknown", true, 14, 1, false, false},
        {"not a product line", false, 14, 1, true, false}, {"dictionary off", true, 14, 0, true, false},
        {"not a dialogue line", true, 0, 1, true, false},
    };
    const QRgb magenta = qRgb(255, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = object(PageObjectType::SoundHL, 40, 40, 140, 80);
        // The word to look up is what follows "//", without the spaces around it. The meaning
        // before the slashes must not reach the dictionary.
        o.text = QStringLiteral("meaning //  hello world  ");
        o.associate = c.associate;
        o.solid = c.solid;
        QStringList asked;
        PaintContext context = designContext();
        context.edition = productLineOr(0, c.relvano);
        context.pronunciationMarker = filled(9, 8, magenta);
        // The callback captures the row and the list by reference. That holds because painting
        // calls it before paint returns, while both are still alive.
        context.hasWordPronunciation = [&](const QString& word) {
            asked << word;
            return c.known;
        };
        const QImage surface = paint(o, context);
        EXPECT_EQ(at(surface, 44, 44), c.marked ? magenta : PageColour);
        EXPECT_EQ(at(surface, 50, 44), PageColour);  // the marker's own 9 x 8 only
        // Comparing the whole list also checks that the dictionary was asked exactly once. Rows
        // without a marker leave open whether it was asked.
        if (c.marked) {
            EXPECT_EQ(asked, QStringList{QStringLiteral("hello world")});
        }
    }
}

// Boxes, lines, shapes, shape tips and select areas.
TEST(PageObjectPainter, ShapesTable) {
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    struct Case {
        const char* name;
        PageObjectType type;
        coursedata::ObjectBounds rect;
        // Two fields with a second use: solid selects an opaque fill with -1 and a tint with 0 or
        // 1, and fontSize sets the pen of the outline. At 60 the box gets a 4-pixel pen, so (21,
        // 40), one pixel inside the edge, is still red.
        qint16 solid, fontSize;
        bool design;
        std::vector<Pixel> pixels;
    };
    using T = PageObjectType;
    // Shapes that are not opaque are ANDed with the page, so the expected colour depends on the
    // page below and not on the shape's yellow alone.
    const QRgb tint = andOf(PageColour, Yellow);
    // The edges differ by type. A box leaves out Right and Bottom, so its last red column is 79
    // and x = 80 is page; a shape includes them, so (80, 40) and (50, 60) are red and x = 81 is
    // page. A line from (10, 10) to (110, 60) passes (60, 35), its midpoint, in either direction.
    const Case cases[] = {
        {"box outline only",
         T::Box,
         {20, 20, 80, 60},
         0,
         8,
         false,
         {{20, 40, Red}, {79, 40, Red}, {80, 40, PageColour}, {50, 40, PageColour}, {50, 59, Red}}},
        {"box with a 4-pixel pen",
         T::Box,
         {20, 20, 80, 60},
         0,
         60,
         false,
         {{21, 40, Red}, {50, 40, PageColour}}},
        {"line with its end dots",
         T::Line,
         {10, 10, 110, 60},
         0,
         8,
         false,
         {{60, 35, Red}, {110, 60, Red}, {10, 10, Red}, {60, 45, PageColour}}},
        {"line drawn backwards",
         T::Line,
         {110, 60, 10, 10},
         0,
         8,
         false,
         {{60, 35, Red}, {60, 45, PageColour}}},
        {"opaque shape",
         T::Shape,
         {20, 20, 80, 60},
         -1,
         8,
         false,
         {{50, 40, Yellow}, {20, 40, Red}, {80, 40, Red}, {50, 60, Red}, {81, 40, PageColour}}},
        {"tinting shape",
         T::Shape,
         {20, 20, 80, 60},
         0,
         8,
         false,
         {{50, 40, tint}, {20, 40, andOf(PageColour, Red)}, {81, 40, PageColour}}},
        {"opaque shape tip",
         T::ShapeTip,
         {20, 20, 80, 60},
         -1,
         8,
         false,
         {{50, 40, Yellow}, {50, 20, Red}, {24, 24, PageColour}}},
        {"tinting shape tip", T::ShapeTip, {20, 20, 80, 60}, 1, 8, false, {{50, 40, tint}}},
        {"select area for the learner",
         T::Select,
         {20, 20, 80, 60},
         0,
         8,
         false,
         {{20, 40, PageColour}, {21, 20, PageColour}, {22, 20, PageColour}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The corners are passed on in the order given, without sorting them, since the backwards
        // line needs Left greater than Right.
        auto o = object(c.type, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        o.color = VbRed;
        o.backColor = VbYellow;
        o.solid = c.solid;
        o.font.fontSize = c.fontSize;
        PaintContext context;
        context.designMode = c.design;
        const QImage surface = paint(o, context);
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(at(surface, p.x, p.y), p.colour) << p.x << "," << p.y;
        EXPECT_EQ(coursedata::boundsOf(o), c.rect);  // shapes never resize
    }
}

// The top edge is 100 pixels long. A solid line would give 100 red pixels and a missing one 0, so
// a count between 20 and 80 shows that it is broken into dots. The middle stays clear because the
// area has no fill.
TEST(PageObjectPainter, SelectAreaIsDottedInDesign) {
    auto o = object(PageObjectType::Select, 20, 20, 120, 60);
    o.color = VbRed;
    o.font.fontSize = 8;
    const QImage surface = paint(o, designContext());
    const int onTop = countNear(surface, QRect(20, 20, 100, 1), Red, 0);
    EXPECT_GT(onTop, 20);
    EXPECT_LT(onTop, 80);
    EXPECT_EQ(at(surface, 70, 40), PageColour);
}

// Where the answer's letters stand when it is drawn without an overlay.
QRect answerInk(PageObject o, const PaintContext& context) {
    // The object comes in by value, so a change made while painting stays in this copy. The
    // rectangle is read afterwards, from the same copy.
    const QImage surface = paint(o, context);
    return inkBounds(surface, QRect(o.left, o.top, o.right - o.left, o.bottom - o.top), Red, 40);
}

// Exercise text boxes: the learner's answer record aligned and overlaid; the author's box in design.
TEST(PageObjectPainter, TextBoxTable) {
    struct Case {
        const char* name;
        quint8 fileKind;
        bool design;
        // Alignment 1 is right and 2 is centred; other values, such as 0 and 7, fall back to left.
        qint16 align, multiline;
        // The overlay is the beginning of the answer that agrees with the right one. It is drawn
        // in green over the answer's own red letters; an empty overlay leaves the answer wholly
        // red.
        QString text, overlay;
        bool blackBox;
        QRect redInk;    // where the answer's ink must lie (empty: no red ink)
        QRect greenInk;  // where the overlay's ink must lie (empty: no green ink)
    };
    // The box is 200 pixels wide and is split at x = 140. The short answer "ABC" fits in one half,
    // so the half that holds its ink tells the alignment. Where "ABCDEFGH" may cross the middle,
    // the row allows the whole box.
    const QRect left(40, 40, 100, 30), right(140, 40, 100, 30), all(40, 40, 200, 30);
    const Case cases[] = {
        {"answer aligned left", 4, false, 0, false, "ABC", {}, true, left, {}},
        {"answer aligned right", 4, false, 1, false, "ABC", {}, true, right, {}},
        {"unknown alignment is left", 4, false, 7, false, "ABC", {}, true, left, {}},
        {"wrong answer, right aligned, agreeing start in green", 4, false, 1, false, "ABCDEFGH", "ABCD", true,
         right, all},
        {"wrong answer, left aligned", 4, false, 0, false, "ABCDEFGH", "ABCD", true, all, left},
        {"wrong answer, centred", 4, false, 2, false, "ABCDEFGH", "ABCD", true, all, all},
        {"wrong multi-line answer, right aligned", 4, false, 1, true, "ABCDEFGH", "ABCD", true, right, all},
        {"multi-line answer aligned right", 4, false, 1, true, "ABC", {}, true, right, {}},
        {"author's box for the learner", 1, false, 0, false, "ABC", {}, false, {}, {}},
        {"author's box in design shows the text before //", 1, true, 0, false, "//XYZXYZ", {}, true, {}, {}},
        {"author's box in design", 1, true, 0, false, "ABC//XYZ", {}, true, left, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = object(PageObjectType::TextBox, 40, 40, 240, 70);
        o.fileType = c.fileKind;
        setFont(o, "DejaVu Sans", 14, true);
        o.text = c.text;
        o.color = VbRed;
        o.backColor = VbWhite;
        // The alignment is stored in personajID and the multi-line switch in solid, fields which
        // other object types use for something else.
        o.personajID = c.align;
        o.solid = c.multiline;
        PaintContext context;
        context.designMode = c.design;
        const QImage surface = paint(o, context, c.overlay);
        const QRect box(40, 40, 200, 30);
        const QRect red = inkBounds(surface, box, Red, 40);
        const QRect green = inkBounds(surface, box, Green, 40);
        // An empty expected rectangle means that no ink of that colour may appear at all, so
        // emptiness is compared first and the position only where ink is expected.
        EXPECT_EQ(red.isEmpty(), c.redInk.isEmpty());
        if (!c.redInk.isEmpty()) {
            EXPECT_TRUE(c.redInk.contains(red)) << red.x() << "," << red.right();
        }
        EXPECT_EQ(green.isEmpty(), c.greenInk.isEmpty());
        if (!c.greenInk.isEmpty()) {
            EXPECT_TRUE(c.greenInk.contains(green)) << green.x() << "," << green.right();
        }
        if (!red.isEmpty() && !green.isEmpty()) {
            // The agreeing beginning colours the answer's own first letters: the green ink
            // starts where the answer starts and the red rest follows it, whatever the alignment.
            EXPECT_NEAR(green.left(), answerInk(o, context).left(), 1);
            // The few pixels of slack allow for the soft edges of neighbouring letters, where the
            // last green letter and the first red one can touch or overlap.
            EXPECT_GT(red.left(), green.right() - 3);
        }
        // The frame of a learner's answer lies one row above the box, at y = 39, while the
        // author's box has its frame on its own top row, 40. Both close at the bottom on y = 70.
        const int frameY = c.fileKind == 4 ? 39 : 40;
        EXPECT_EQ(at(surface, 120, frameY), c.blackBox ? Black : PageColour);
        EXPECT_EQ(at(surface, 120, 70), c.blackBox ? Black : PageColour);
        // A pixel just inside the lower right corner, away from the letters, shows whether the
        // background was filled.
        EXPECT_EQ(at(surface, 239, 68), c.design || c.fileKind == 4 ? White : PageColour);
    }
}

// A Persian answer reads from the right: its agreeing beginning is green at the right end, the
// rest red to its left, each letter where (and joined as) the whole answer puts it.
TEST(PageObjectPainter, APersianWrongAnswerIsGreenFromItsRightEnd) {
    auto o = object(PageObjectType::TextBox, 40, 40, 240, 70);
    o.fileType = 4;
    setFont(o, "DejaVu Sans", 14, true);
    o.text = QStringLiteral("\u0633\u0644\u0627\u0645 \u062F\u0648\u0633\u062A");
    o.color = VbRed;
    o.backColor = VbWhite;
    // The plain answer is measured first, as the yardstick for both colours: the green part must
    // end where the whole answer ends on the right, and the red part must begin where it begins on
    // the left.
    const QRect whole = answerInk(o, PaintContext{});
    ASSERT_FALSE(whole.isEmpty());
    const QImage surface = paint(o, PaintContext{}, QStringLiteral("\u0633\u0644\u0627\u0645"));
    const QRect box(40, 40, 200, 30);
    const QRect green = inkBounds(surface, box, Green, 40);
    const QRect red = inkBounds(surface, box, Red, 40);
    ASSERT_FALSE(green.isEmpty());
    ASSERT_FALSE(red.isEmpty());
    EXPECT_NEAR(green.right(), whole.right(), 1);
    EXPECT_NEAR(red.left(), whole.left(), 1);
    EXPECT_LT(red.right(), green.left() + 3);
}

TEST(PageObjectPainter, MultiLineTextBoxWrapsItsWords) {
    auto o = object(PageObjectType::TextBox, 40, 40, 110, 140);
    o.fileType = 4;
    setFont(o, "DejaVu Sans", 12);
    o.text = QStringLiteral("one two three four");
    o.color = VbRed;
    o.backColor = VbWhite;
    o.solid = 1;
    // The box is 70 pixels wide, too narrow for the four words on one line at this size. Wrapped,
    // their ink must be more than twice as tall as on the single line, so at least three lines are
    // needed.
    const QRect wrapped = inkBounds(paint(o, PaintContext{}), QRect(40, 40, 70, 100), Red, 40);
    o.solid = 0;
    const QRect single = inkBounds(paint(o, PaintContext{}), QRect(40, 40, 70, 100), Red, 40);
    EXPECT_GT(wrapped.height(), 2 * single.height());
}

TEST(PageObjectPainter, TextBoxNameLabelInDesign) {
    auto o = object(PageObjectType::TextBox, 40, 40, 140, 100);
    o.picID = QStringLiteral("Q1 ");
    o.text = QStringLiteral("x");
    PaintContext context = designContext();
    context.checkInfo = true;
    const QImage surface = paint(o, context);
    // The search begins one pixel past Right = 140, so that black found here belongs to the label.
    // Its height must stay below 30 while the object is 60 tall: the label takes its own size, not
    // the object's.
    const QRect label = inkBounds(surface, QRect(141, 40, 90, 60), Black, 0);
    ASSERT_FALSE(label.isEmpty());
    EXPECT_LT(label.height(), 30);
    EXPECT_GT(countNear(surface, QRect(141, 40, 90, 60), White, 60), 3);
}

// Check boxes: the tick grows with the box; round where the edition says; red on yellow in the
// product line.
TEST(PageObjectPainter, CheckBoxTable) {
    // Asks the edition table for an edition with round check boxes instead of naming one, so the
    // row stays right when the table changes.
    const qint32 roundBoxes = testsupport::editionWith(&core::EditionBehaviour::roundCheckBoxes).editionId;
    struct Case {
        const char* name;
        int size;
        // Here associate 1 asks for a round box. It takes effect only in an edition that has them;
        // edition 6 draws the same object square.
        qint16 ticked, associate;
        qint32 edition;
        bool relvano;
        QRgb inside;     // at (Left + 1, Bottom - 2)
        QRgb ink;        // the tick's colour
        QRgb topMiddle;  // at (middle, Top)
        QRgb leftTop;    // at (Left, Top)
    };
    const Case cases[] = {
        {"ticked", 24, 1, 0, 1, false, White, Blue, Black, Black},
        {"not ticked", 24, 0, 0, 1, false, White, Blue, Black, Black},
        {"product line: red on yellow", 24, 1, 0, 10, true, Yellow, Red, Black, Black},
        // Round boxes are ANDed onto the page: white leaves it, the tick darkens it.
        {"round box where the edition has them", 24, 1, 1, roundBoxes, false, PageColour,
         andOf(PageColour, Blue), Black, PageColour},
        {"round type elsewhere is square", 24, 1, 1, 6, false, White, Blue, Black, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = object(PageObjectType::CheckBox, 60, 40, 60 + c.size, 40 + c.size);
        o.solid = c.ticked;
        o.associate = c.associate;
        // Every row stores blue on white, so the red on yellow of the product line shows that the
        // edition overrides the object's own colours.
        o.color = VbBlue;
        o.backColor = VbWhite;
        PaintContext context;
        context.edition = productLineOr(c.edition, c.relvano);
        const QImage surface = paint(o, context);
        EXPECT_EQ(at(surface, 61, 40 + c.size - 2), c.inside);
        EXPECT_EQ(at(surface, 60 + c.size / 2, 40), c.topMiddle);
        // The corner tells the two forms apart: a square box has its black frame there, while a
        // round one leaves the page's colour.
        EXPECT_EQ(at(surface, 60, 40), c.leftTop);
        // The area leaves out the one-pixel frame on each side, so for a 24-pixel box it is 22 x
        // 22 and holds just the background and the tick.
        const int ink = countNear(surface, QRect(61, 41, c.size - 2, c.size - 2), c.ink, 40);
        if (c.ticked) {
            EXPECT_GT(ink, 10);
        } else
            EXPECT_EQ(ink, 0);
    }
}

TEST(PageObjectPainter, CheckBoxTickGrowsWithTheBox) {
    auto tickBounds = [](int size) {
        auto o = object(PageObjectType::CheckBox, 20, 20, 20 + size, 20 + size);
        o.solid = 1;
        o.color = VbBlue;
        o.backColor = VbWhite;
        return inkBounds(paint(o, PaintContext{}), QRect(21, 21, size - 2, size - 2), Blue, 60);
    };
    // The larger box is three times the size of the smaller, and its tick must be more than twice
    // as wide. The slack allows for rounding in the font size. The last check keeps the small tick
    // from shrinking to a speck: 16 / 3 is 5 in whole numbers.
    const QRect small = tickBounds(16);
    const QRect large = tickBounds(48);
    ASSERT_FALSE(small.isEmpty());
    EXPECT_GT(large.width(), 2 * small.width());
    EXPECT_GT(small.width(), 16 / 3);
}

// A scratch picture is composed only for the part of its box on the canvas, clipped on all four
// sides; a box far above, left of or around the page costs no more than the page.
TEST(PageObjectPainter, ScratchPicturesAreClippedOnAllFourSides) {
    QImage surface = page();
    PaintContext context;
    // Boxes are given in page positions. With this offset the 240 x 160 surface shows x from 30 to
    // 269 and y from 20 to 179, and the expected parts are cut to that window. A box reaching from
    // -10,000,000 down to y = 60 therefore keeps the rows 20 to 59, 40 in all.
    context.scrollOffset = QPoint(30, 20);
    const player::painting::Canvas canvas{surface, context};
    const struct {
        const char* name;
        QRect box;
        QRect visible;
    } cases[] = {
        {"inside", QRect(60, 40, 24, 24), QRect(60, 40, 24, 24)},
        {"reaching down from far above", QRect(50, -10'000'000, 32, 10'000'060), QRect(50, 20, 32, 40)},
        {"reaching right from far left", QRect(-10'000'000, 50, 10'000'060, 32), QRect(30, 50, 30, 32)},
        {"around the whole page", QRect(-10'000'000, -10'000'000, 20'000'000, 20'000'000),
         QRect(30, 20, 240, 160)},
        {"past the right and bottom edges", QRect(250, 170, 1'000'000, 1'000'000), QRect(250, 170, 20, 10)},
        {"wholly above the page", QRect(50, -10'000'000, 32, 32), QRect()},
        {"wholly right of the page", QRect(270, 40, 32, 32), QRect()},
        {"no width", QRect(60, 40, 0, 24), QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison is exact, so a box with nothing visible must give a default QRect and not
        // merely some other empty rectangle. That also holds for the box without width.
        EXPECT_EQ(player::painting::visibleScratchRect(canvas, c.box), c.visible);
    }
}

// The visible part of a box that starts off the page looks as that part of the whole box does:
// the same box drawn where it lies wholly on the page, shifted.
TEST(PageObjectPainter, ClippedScratchKeepsItsPlaceOnThePage) {
    const auto tickedBox = [](qint32 left, qint32 top) {
        auto o = object(PageObjectType::CheckBox, left, top, left + 40, top + 40);
        o.solid = 1;
        o.color = VbBlue;
        o.backColor = VbWhite;
        return o;
    };
    const auto transparentMark = [](qint32 left, qint32 top) {
        // Right and Bottom are left at 0 because painting gives the mark its size from its text.
        auto o = object(PageObjectType::CheckMark, left, top, 0, 0);
        setFont(o, "Webdings", 30);
        o.text = QStringLiteral("aa");
        o.color = VbBlue;
        o.backColor = -1;
        return o;
    };
    const struct {
        const char* name;
        std::function<PageObject(qint32, qint32)> make;
        QPoint shift;  // how far the clipped one lies up and left of the whole one
    } cases[] = {
        {"check box above the page", tickedBox, QPoint(0, 50)},
        {"check box left of the page", tickedBox, QPoint(100, 0)},
        {"transparent check mark left of and above the page", transparentMark, QPoint(95, 55)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageObject whole = c.make(80, 40);
        // With a shift of (0, 50) the box meant for (80, 40) is drawn at (80, -10). Its first ten
        // rows are off the page, so the rows 50 to 79 of the whole one are compared with the rows
        // 0 to 29 of the clipped one.
        PageObject clipped = c.make(80 - c.shift.x(), 40 - c.shift.y());
        const QImage wholeSurface = paint(whole, PaintContext{});
        const QImage clippedSurface = paint(clipped, PaintContext{});
        // The part of the whole object that the clipped one shows on the page.
        const QRect shown = QRect(80, 40, 40, 40).intersected(wholeSurface.rect().translated(c.shift));
        // Makes sure the compared part holds some of the tick. Without this, two empty areas would
        // agree and the comparison would prove nothing.
        ASSERT_GT(countNear(wholeSurface, shown, Blue, 60), 10);
        int differing = 0;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                if (at(clippedSurface, x - c.shift.x(), y - c.shift.y()) != at(wholeSurface, x, y))
                    ++differing;
        // No tolerance is given: the clipped drawing must match pixel for pixel, so a letter
        // placed even one pixel off because of the clipping is noticed.
        EXPECT_EQ(differing, 0);
    }
}

// Records whose edges lie near the ends of their 32-bit range (damaged files): nothing is drawn
// for an object beyond 2^24 pixels from the page, no size or font is taken from a wild number,
// and an object within that range but mostly off the page draws its visible part.
TEST(PageObjectPainter, WildGeometryDrawsOnlyWhatLiesOnThePage) {
    constexpr qint32 Min = std::numeric_limits<qint32>::min();
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    // The limit of 2^24 is 16,777,216. A top of -20,000,000 lies beyond it although the object is
    // just 32 pixels in size, while -10,000,000 lies within it; the last row sits exactly on the
    // limit and still counts as drawable.
    const struct {
        const char* name;
        coursedata::ObjectBounds bounds;
        bool drawsOnThePage;
    } placements[] = {
        {"the whole 32-bit range", {Min, Min, Max, Max}, false},
        {"turned around", {Max, Max, Min, Min}, false},
        {"32 wide at top -20,000,000", {60, -20'000'000, 92, -19'999'968}, false},
        {"from far above into the page", {60, -10'000'000, 92, 60}, true},
        {"2^24 either side of the page", {-(1 << 24), -(1 << 24), 1 << 24, 1 << 24}, true},
    };
    // The raw type numbers of objects that draw something. 14 and 17 are left out here, and the
    // test of scripts and unknown types covers them.
    const quint8 drawnTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19, 20, 21};
    PictureLibrary library;
    library.add("Icon", filled(8, 8, Blue));
    for (const auto& p : placements) {
        for (const quint8 type : drawnTypes) {
            SCOPED_TRACE(testing::Message() << p.name << ", type " << int(type));
            PageObject o = object(PageObjectType::Box, p.bounds.left, p.bounds.top, p.bounds.right,
                                  p.bounds.bottom);
            // Overwrites the type given to object() with the raw number, so one loop can go
            // through all the types with the same wild rectangle.
            o.type = type;
            o.fileType = static_cast<quint8>(coursedata::PageObjectFileKind::LearnerAnswers);
            o.text = QStringLiteral("answer");
            o.picID = QStringLiteral("Icon");
            o.solid = -1;
            o.color = VbBlue;
            o.backColor = VbWhite;
            // Together with edition 24 below, this sends the links through the turned drawing,
            // where wild corners go into the rotation as well.
            o.pointX = 30;
            // The largest value a 16-bit size can hold, so that fonts and pens derived from it are
            // tried at their extreme too.
            o.font.fontSize = 32767;
            PaintContext context = designContext();
            context.checkInfo = true;
            context.checkAnswersDown = true;
            context.loadPicture = library.loader();
            context.edition = testsupport::behaviourOf(24, 0, core::PackCode::Dresk);
            const QImage surface = paint(o, context);
            // Design mode and the labels are on, so an unchanged page means that no frame or label
            // was drawn either. For the placements that do reach the page, the loop asks only that
            // painting completes; the check box below looks at actual pixels.
            if (!p.drawsOnThePage) {
                EXPECT_EQ(surface, page());
            }
        }
    }
    // A check box reaching into the page from far above shows its back colour there.
    auto box = object(PageObjectType::CheckBox, 60, -10'000'000, 92, 60);
    box.backColor = VbWhite;
    const QImage surface = paint(box, PaintContext{});
    // The box ends at Bottom = 60, so y = 10 and y = 58 lie inside it and y = 70 lies below it on
    // the bare page.
    EXPECT_EQ(at(surface, 75, 10), White);
    EXPECT_EQ(at(surface, 75, 58), White);
    EXPECT_EQ(at(surface, 75, 70), PageColour);
}

TEST(PageObjectPainter, CheckBoxNameLabelOnlyWithCheckAnswersDown) {
    auto o = object(PageObjectType::CheckBox, 60, 40, 84, 64);
    o.picID = QStringLiteral("Group1");
    PaintContext context = designContext();
    context.checkInfo = true;
    const QRect label(85, 40, 80, 20);
    // checkInfo alone is not enough for a check box, although it is for a text box. The white
    // letters of the label must appear only once checkAnswersDown is set as well.
    EXPECT_EQ(countNear(paint(o, context), label, White, 0), 0);
    context.checkAnswersDown = true;
    EXPECT_GT(countNear(paint(o, context), label, White, 0), 3);
}

TEST(PageObjectPainter, ScriptsAndUnknownTypesDrawNothing) {
    // 14 and 17 fall between the drawn types, 22 lies just past the last of them, and 255 is the
    // largest value the field can hold.
    for (const quint8 type : {quint8(14), quint8(17), quint8(22), quint8(255)}) {
        SCOPED_TRACE(type);
        PageObject o = object(PageObjectType::Box, 20, 20, 80, 60);
        o.type = type;
        o.text = QStringLiteral("anything");
        EXPECT_EQ(paint(o, designContext()), page());
    }
}

TEST(PageObjectPainter, RepaintSkipsDeletedObjectsAndDrawsInListOrder) {
    std::vector<PageObject> objects;
    // Both shapes are opaque and cover the same rectangle, so the pixel in the middle shows which
    // one was drawn last.
    for (const qint32 colour : {VbRed, VbBlue}) {
        auto shape = object(PageObjectType::Shape, 20, 20, 80, 60);
        shape.solid = -1;
        shape.color = colour;
        shape.backColor = colour;
        objects.push_back(shape);
    }
    QImage surface = page();
    const player::PageObjectPainter painter;
    painter.drawPageObjects(objects, surface);
    EXPECT_EQ(at(surface, 50, 40), Blue);  // the later object is on top
    // A set lock marks the object as deleted. It stays in the list, and the painter passes over
    // it, so the red shape below becomes visible.
    objects[1].lock = true;
    // The page has to be renewed, since the painter does not clear the surface and the blue shape
    // of the first pass would remain.
    surface = page();
    painter.drawPageObjects(objects, surface);
    EXPECT_EQ(at(surface, 50, 40), Red);
}

TEST(PageObjectPainter, ScrollOffsetDrawsOnTheVisibleSurface) {
    PictureLibrary library;
    library.add("IconDown", filled(32, 32, Blue));
    PaintContext context;
    context.loadPicture = library.loader();
    context.scrollOffset = QPoint(30, 20);
    auto o = object(PageObjectType::Sound, 100, 60, 132, 92);
    o.picID = QStringLiteral("IconDown");
    const QImage surface = paint(o, context);
    // The page position (100, 60) minus the offset (30, 20) gives (70, 40) on the surface, the
    // icon's top left pixel. The next probe, (120, 80), lies inside the object's page rectangle
    // but outside the shifted icon, so it would turn blue if the offset were ignored.
    EXPECT_EQ(at(surface, 70, 40), Blue);
    EXPECT_EQ(at(surface, 120, 80), PageColour);
    EXPECT_EQ(coursedata::boundsOf(o), (coursedata::ObjectBounds{100, 60, 132, 92}));  // still page positions
}

}  // namespace
