#include "movies/flip/flipalbum.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <map>

#include "movies/flip/fliprenderer.h"
#include "movies/flip/formflip.h"
#include "support/waiting.h"

namespace {

using movies::FlipAlbum;
using movies::FlipGeometry;
using movies::FlipPicture;
using movies::FoldPosition;

TEST(FlipAlbumTest, PageListsByMode) {
    struct Row {
        const char* what;
        bool designMode;
        QStringList names;
        QString letter;
        QStringList expected;
    };
    const Row rows[] = {
        {"design: the letter after two unit characters, .jpg only, the folder's order",
         true,
         {"D0U01A01.jpg", "D0U01B01.jpg", "d0u02a03.JPG", "D0U1A01.jpg", "D0U01A01.bmp", "X0U01A01.jpg",
          "D0U01A.jpg"},
         "A",
         {"D0U01A01.jpg", "d0u02a03.JPG", "D0U01A.jpg"}},
        {"learner: trimmed index names of that letter without regard to case, extension or none",
         false,
         {"D0U01A01.jpg ", "d0u01a02.jpg", "D0U01B01.jpg", "D0UAAA01.jpg", "D0U01A03", "D1U01A01.jpg",
          "D0U01"},
         "a",
         {"D0U01A01.jpg", "d0u01a02.jpg", "D0UAAA01.jpg", "D0U01A03"}},
        {"learner: no page of the letter", false, {"D0U01B01.jpg"}, "A", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QStringList pages = row.designMode
                                      ? movies::flipPagesOfFolder(row.names, QStringLiteral("D0"), row.letter)
                                      : movies::flipPagesOfIndex(row.names, QStringLiteral("D0"), row.letter);
        EXPECT_EQ(pages, row.expected);
    }
}

TEST(FlipAlbumTest, APageIsExtractedUnderItsNameWithoutExtension) {
    const std::pair<const char*, const char*> rows[] = {
        {"D0U01A03", "D0U01A03"}, {"D0U01A01.jpg", "D0U01A01"}, {"a.b.jpg", "a.b"}};
    for (const auto& [name, entry] : rows)
        EXPECT_EQ(movies::getProperName(QString::fromLatin1(name)), QString::fromLatin1(entry)) << name;
}

// Five pages: (1, 2), (3, 4), (5, -); forward from the last spread and back from the first do
// nothing.
TEST(FlipAlbumTest, NavigatesSpreadsOfTwo) {
    FlipAlbum album({"p1", "p2", "p3", "p4", "p5"});
    const FlipGeometry geometry = movies::flipGeometry({600, 400});
    struct Step {
        int clickX;
        bool turns;
        int current;
        const char* left;
        const char* right;
        FlipPicture shown;
    };
    const Step steps[] = {
        {599, true, 2, "p3", "p4", FlipPicture::Second}, {300, true, 4, "p5", "", FlipPicture::Second},
        {450, false, 4, "p5", "", FlipPicture::Second},  {299, true, 2, "p3", "p4", FlipPicture::First},
        {0, true, 0, "p1", "p2", FlipPicture::First},    {10, false, 0, "p1", "p2", FlipPicture::First},
    };
    EXPECT_EQ(album.caption(), QStringLiteral("FlipPage -[p1]"));
    int previous = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.clickX);
        const std::optional<movies::FlipTurn> turn = album.click(step.clickX, geometry);
        ASSERT_EQ(turn.has_value(), step.turns);
        EXPECT_EQ(album.current(), step.current);
        EXPECT_EQ(album.pageName(album.current()), QString::fromLatin1(step.left));
        EXPECT_EQ(album.pageName(album.current() + 1), QString::fromLatin1(step.right));
        EXPECT_EQ(album.shownPicture(), step.shown);
        if (turn) {
            // Forward: the old spread in the first picture, the new one in the second; back the
            // other way round.
            EXPECT_EQ(turn->firstSpread, turn->forward ? previous : step.current);
            EXPECT_EQ(turn->secondSpread, turn->forward ? step.current : previous);
            EXPECT_FALSE(turn->folds.empty());
        }
        previous = album.current();
    }
    album.forward(600);
    EXPECT_EQ(album.caption(), QStringLiteral("FlipPage -[p3]"));
}

TEST(FlipAlbumTest, AnEmptyOrShortAlbumDoesNotTurn) {
    for (const QStringList& pages : {QStringList{}, QStringList{"p1"}, QStringList{"p1", "p2"}}) {
        FlipAlbum album(pages);
        EXPECT_FALSE(album.forward(600).has_value()) << pages.size();
        EXPECT_FALSE(album.back(600).has_value()) << pages.size();
        EXPECT_EQ(album.current(), 0);
    }
    EXPECT_EQ(FlipAlbum().caption(), QStringLiteral("FlipPage -[]"));
}

TEST(FlipAlbumTest, GeometryFollowsTheInnerSize) {
    struct Row {
        QSize inner;
        FlipGeometry expected;  // w, h, left, top, m
    };
    const Row rows[] = {
        {{1024, 768}, {1024, 683, 0, 42, 853}},  // T = 42.5 rounds to even
        {{1920, 1280}, {1920, 1280, 0, 0, 1600}},
        {{900, 300}, {900, 600, 0, -150, 750}},  // wider than the height holds: above the top
        {{0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(movies::flipGeometry(row.inner), row.expected)
            << row.inner.width() << "x" << row.inner.height();
}

TEST(FlipAlbumTest, FoldPositionsInEightyPixelSteps) {
    struct Row {
        int w;
        bool forward;
        std::vector<FoldPosition> expected;
    };
    const Row rows[] = {
        // Down to W / 50 = 8; reversed from W / 2 on.
        {400, true, {{400, true}, {320, true}, {240, true}, {160, false}, {80, false}}},
        // Up to W - 8; reversed only past W / 2.
        {400, false, {{0, false}, {80, false}, {160, false}, {240, true}, {320, true}}},
        // The fold exactly in the middle: reversed going forward, not going back.
        {160, true, {{160, true}, {80, true}}},
        {160, false, {{0, false}, {80, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << (row.forward ? " forward" : " back"));
        EXPECT_EQ(movies::foldPositions(row.w, row.forward), row.expected);
    }
}

QImage solid(QRgb colour, QSize size = {90, 120}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

constexpr QRgb Blue = qRgb(0, 0, 200);
constexpr QRgb Yellow = qRgb(230, 230, 0);

// At the start of a forward turn the lifted page is the right page of the spread shown; a
// spread without a right page turns its back colour.
TEST(FlipRendererTest, AMissingHalfKeepsTheBackColourInAFrame) {
    const FlipGeometry g = movies::flipGeometry({400, 400});
    const QImage first = movies::joinTwoPictures(g.w, solid(Blue), QImage(), movies::FirstSpreadBack);
    const QImage second = movies::joinTwoPictures(g.w, solid(Yellow), QImage(), movies::SecondSpreadBack);
    ASSERT_EQ(first.size(), QSize(400, 533));
    QImage frame(400, 400, QImage::Format_RGB32);
    movies::drawFlipFrame(frame, g, first, second, {g.w, true});
    const int middle = g.top + g.h / 2;
    EXPECT_EQ(frame.pixel(100, middle), Blue);
    EXPECT_EQ(frame.pixel(300, middle), movies::FirstSpreadBack);
    EXPECT_EQ(frame.pixel(100, g.top - 2), qRgb(0, 0, 0));

    // Late in the turn the new spread's left page unfolds from the fold to the middle.
    movies::drawFlipFrame(frame, g, first, second, {80, false});
    EXPECT_EQ(frame.pixel(40, middle), Blue);
    EXPECT_EQ(frame.pixel(150, middle), Yellow);
    EXPECT_EQ(frame.pixel(300, middle), movies::SecondSpreadBack);
    // The turning page is lifted above the spread; the spread shown after the turn clears it.
    EXPECT_EQ(frame.pixel(150, g.top - 20), Yellow);
    movies::drawSpread(frame, g, second);
    EXPECT_EQ(frame.pixel(150, g.top - 20), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(300, middle), movies::SecondSpreadBack);
}

// The bounding box of the pixels of one colour.
QRect areaOf(const QImage& image, QRgb colour) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                area |= QRect(x, y, 1, 1);
    return area;
}

// A page split down its middle into two colours.
QImage halved(QRgb left, QRgb right, QSize size) {
    QImage image = solid(left, size);
    QPainter(&image).fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                              right);
    return image;
}

// Each page is stretched whole into its half of the spread, whatever its own proportions: it
// covers its half of the book on screen from edge to edge, the middle of the page at the
// middle of the half, and no back colour shows. A page of the book's three by four keeps its
// proportions; any other is drawn to them.
TEST(FlipRendererTest, EachPageIsStretchedIntoItsHalf) {
    const FlipGeometry g = movies::flipGeometry({600, 600});
    const QRect halves[] = {QRect(g.left, g.top, g.w / 2, g.h), QRect(g.left + g.w / 2, g.top, g.w / 2, g.h)};
    constexpr QRgb Red = qRgb(200, 0, 0);
    constexpr QRgb Green = qRgb(0, 160, 0);
    const QSize sizes[] = {{90, 120}, {908, 1211}, {908, 552}, {400, 300}, {90, 400}};
    for (const QSize& left : sizes) {
        const QSize& right = sizes[(&left - sizes + 1) % std::size(sizes)];
        SCOPED_TRACE(testing::Message() << left.width() << "x" << left.height() << " | " << right.width()
                                        << "x" << right.height());
        QImage frame(600, 600, QImage::Format_RGB32);
        movies::drawSpread(frame, g,
                           movies::joinTwoPictures(g.w, halved(Blue, Red, left), halved(Yellow, Green, right),
                                                   movies::FirstSpreadBack));
        const std::pair<QRgb, QRgb> colours[] = {{Blue, Red}, {Yellow, Green}};
        for (int side = 0; side < 2; ++side) {
            const QRect half = halves[side];
            const QRect first = areaOf(frame, colours[side].first);
            const QRect second = areaOf(frame, colours[side].second);
            EXPECT_EQ(first.united(second), half);
            // The page's middle stands at the half's middle (to a pixel of rounding).
            EXPECT_NEAR(second.left(), half.left() + half.width() / 2.0, 1.0);
        }
        EXPECT_EQ(areaOf(frame, movies::FirstSpreadBack), QRect());
        EXPECT_NEAR(double(halves[0].width()) / halves[0].height(), 3.0 / 4.0, 0.01);
    }
}

// The window on five pages of plain colours: a turn is animated and ends on the new spread;
// clicks during it are ignored; the turning sound plays once a turn; a resize after going
// forward draws the spread now shown; closing stops the sound.
TEST(FormFlipTest, TurnsWithAnAnimationAndRedrawsTheShownSpreadOnResize) {
    const std::map<QString, QRgb> colours = {{"p1", qRgb(200, 0, 0)},
                                             {"p2", qRgb(0, 0, 200)},
                                             {"p3", qRgb(200, 200, 0)},
                                             {"p4", qRgb(0, 200, 200)},
                                             {"p5", qRgb(200, 0, 200)}};
    int sounds = 0;
    int stops = 0;
    movies::FlipAlbumSource source;
    source.pages = {"p1", "p2", "p3", "p4", "p5"};
    source.loadPage = [&colours](const QString& page) { return solid(colours.at(page)); };
    source.playTurnSound = [&sounds] { ++sounds; };
    source.stopSound = [&stops] { ++stops; };
    movies::FormFlip window(source);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("FlipPage -[p1]"));
    const auto halves = [&window] {
        const FlipGeometry& g = window.geometry();
        const int y = g.top + g.h / 2;
        return std::pair{window.frame().pixel(g.w / 4, y), window.frame().pixel(g.w * 3 / 4, y)};
    };
    EXPECT_EQ(halves(), std::pair(colours.at("p1"), colours.at("p2")));

    window.clickAt(window.width() - 1);
    EXPECT_TRUE(window.turning());
    window.clickAt(window.width() - 1);  // ignored while the page turns
    EXPECT_EQ(window.album().current(), 2);
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.turning(); }));
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("FlipPage -[p3]"));
    EXPECT_EQ(halves(), std::pair(colours.at("p3"), colours.at("p4")));

    window.showNormal();
    window.resize(600, 300);
    ASSERT_TRUE(testsupport::waitFor([&] { return window.size() == QSize(450, 300); }));
    EXPECT_EQ(window.geometry().w, 450);
    EXPECT_EQ(halves(), std::pair(colours.at("p3"), colours.at("p4")));

    window.clickAt(window.width() - 1);
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.turning(); }));
    EXPECT_EQ(halves(), std::pair(colours.at("p5"), movies::SecondSpreadBack));
    window.clickAt(window.width() - 1);
    EXPECT_FALSE(window.turning());
    EXPECT_EQ(sounds, 2);

    window.reject();
    EXPECT_EQ(stops, 1);
}

// The window shows which way a click turns: an arrow at the right edge while a spread follows,
// at the left edge while one comes before; none while a page turns.
TEST(FormFlipTest, ArrowsShowWhichWayAPageTurns) {
    movies::FlipAlbumSource source;
    source.pages = {"p1", "p2", "p3", "p4"};
    source.loadPage = [](const QString&) { return solid(Blue); };
    movies::FormFlip window(source);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto markShown = [&window](bool forward) {
        const QRect mark = window.turnMark(forward);
        if (mark.isEmpty())
            return false;
        EXPECT_TRUE(window.rect().contains(mark));
        EXPECT_EQ(2 * mark.center().x() >= window.width(), forward);
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.pixel(mark.center()) != window.frame().pixel(mark.center());
    };
    EXPECT_TRUE(markShown(true));
    EXPECT_FALSE(markShown(false));

    window.clickAt(window.width() - 1);
    EXPECT_TRUE(window.turnMark(true).isEmpty());
    EXPECT_TRUE(window.turnMark(false).isEmpty());
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.turning(); }));
    EXPECT_FALSE(markShown(true));
    EXPECT_TRUE(markShown(false));
}

}  // namespace
