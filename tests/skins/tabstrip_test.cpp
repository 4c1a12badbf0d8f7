// The tab strip: which tab is drawn how, the line art's pixels, selecting by mouse, disabled
// tabs and refused tab numbers.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "skins/tabstrip/tabbutton.h"
#include "skins/tabstrip/tabstripdrawing.h"
#include "skins/tabstrip/tabstripstate.h"

using skins::TabButton;
using skins::TabLook;
using skins::TabStyle;

namespace {

// Compares field by field, so a wrong style, end stair or baseline start fails the row in the
// table below.
bool sameLook(const TabLook& a, const TabLook& b) {
    return a.style == b.style && a.endStair == b.endStair && a.baselineFrom == b.baselineFrom;
}

// The last tab is the one whose baseline start is not 0: 66 when it is selected, 61 when it is
// not. The end stair belongs to a selected last tab alone. Being last outranks being first, so the
// only tab of a strip is Selected with a stair, not FirstSelected. Tab 1 has its own styles both
// when selected and when left of the selected one.
TEST(TabLookTest, EachTabTakesTheStyleOfItsPlaceBesideTheSelectedOne) {
    struct Case {
        int tab, selected, total;
        TabLook look;
    };
    const Case cases[] = {
        {1, 1, 1, {TabStyle::Selected, true, 66}},
        {1, 1, 3, {TabStyle::FirstSelected, false, 0}},
        {3, 3, 3, {TabStyle::Selected, true, 66}},
        {2, 2, 3, {TabStyle::Selected, false, 0}},
        {1, 2, 3, {TabStyle::FirstLeftOfSelected, false, 0}},
        {3, 2, 3, {TabStyle::RightOfSelected, false, 61}},
        {2, 3, 3, {TabStyle::LeftOfSelected, false, 0}},
        {2, 1, 3, {TabStyle::RightOfSelected, false, 0}},
        {3, 1, 3, {TabStyle::Plain, false, 61}},
        {2, 4, 4, {TabStyle::Plain, false, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameLook(skins::tabLook(c.tab, c.selected, c.total), c.look))
            << "tab " << c.tab << " of " << c.total << ", " << c.selected << " selected";
}

// A caption that fits its tab as laid out from the 40-pixel box keeps its font; a longer one,
// or one in a larger font, is fitted into the tab rather than cut.
TEST(TabCaptionTest, CaptionsFitTheirTab) {
    struct Case {
        const char* text;
        int points;
        bool bold;
    };
    // The rows vary size, weight and line breaks, so some captions may keep their font while
    // others have to be fitted. Every row must meet the size limits either way.
    const Case cases[] = {
        {"Sound", 8, false},
        {"Sound", 8, true},
        {"Backup and\r\nRestore", 8, true},
        {"Backup and\r\nRestore", 10, true},
        {"Check\r\nAnswer", 12, true},
        {"Speech\r\nReco", 14, false},
        {"Effects", 16, true},
    };
    for (const Case& c : cases) {
        QFont font(QStringLiteral("DejaVu Sans"), c.points);
        font.setBold(c.bold);
        const QString text = QString::fromLatin1(c.text);
        const skins::TabCaption caption = skins::layTabCaption(font, text);
        EXPECT_LE(caption.size.width(), skins::TabCaptionRoom.width()) << c.text << " " << c.points;
        EXPECT_LE(caption.size.height(), skins::TabCaptionRoom.height()) << c.text << " " << c.points;
        // Measures the caption again with the font and box that were returned. Word wrap depends
        // on the width, so a box that is too narrow would break a line once more and show up here
        // as extra height.
        const QRect asDrawn =
            QFontMetrics(caption.font)
                .boundingRect(QRect(QPoint(0, 0), caption.size), Qt::TextWordWrap | Qt::AlignHCenter, text);
        EXPECT_LE(asDrawn.width(), caption.size.width()) << c.text << " " << c.points;
        EXPECT_LE(asDrawn.height(), caption.size.height()) << c.text << " " << c.points;
        // With TextWordWrap Qt breaks between words only, so the measured width can exceed the 40
        // pixels of the box when a single word is wider. That is why the width is tested again
        // below.
        const QRect fromNarrowBox =
            QFontMetrics(font).boundingRect(QRect(0, 0, 40, 31), Qt::TextWordWrap | Qt::AlignHCenter, text);
        // The font has to stay unchanged only when this layout fits in both directions. For the
        // other rows nothing is asked of the font here, just that the result fits.
        if (fromNarrowBox.width() <= skins::TabCaptionRoom.width() &&
            fromNarrowBox.height() <= skins::TabCaptionRoom.height()) {
            EXPECT_EQ(caption.font, font) << c.text << " " << c.points;
        }
    }
}

// The start point is included and the end point is not, so segments can be chained without drawing
// a corner twice: going up from row 31 to row 28 gives 31, 30 and 29. A segment with equal ends is
// empty.
TEST(TabSegmentTest, LinesLeaveOutTheirEndPoint) {
    EXPECT_EQ(skins::segmentPixels({0, 31}, {0, 28}), (QList<QPoint>{{0, 31}, {0, 30}, {0, 29}}));
    EXPECT_EQ(skins::segmentPixels({58, 1}, {61, 4}), (QList<QPoint>{{58, 1}, {59, 2}, {60, 3}}));
    EXPECT_EQ(skins::segmentPixels({64, 28}, {65, 28}), (QList<QPoint>{{64, 28}}));
    EXPECT_TRUE(skins::segmentPixels({5, 5}, {5, 5}).isEmpty());
}

// Tab numbers start at 1 and run up to the total. Setters report a number beyond it by returning
// false, while reading a caption outside the range, negative numbers included, gives an empty
// string.
TEST(TabStripStateTest, TabNumbersPastTabTotalAreRefused) {
    skins::TabStripState state;
    state.setTabTotal(3);
    EXPECT_TRUE(state.setCaption(3, "Sound"));
    EXPECT_FALSE(state.setCaption(4, "Four"));
    EXPECT_FALSE(state.setDisable(4));
    EXPECT_EQ(state.caption(3), "Sound");
    EXPECT_EQ(state.caption(4), "");
    EXPECT_EQ(state.caption(-1), "");
}

TEST(TabStripStateTest, CellsAreAlways63PixelsWide) {
    skins::TabStripState state;
    state.setTabTotal(3);
    struct Case {
        int x, tab;
    };
    // Tab 3 covers 126 to 188, so 189 is past the last tab and gives 0. The value -33 still gives
    // tab 1, which agrees with C++ division: -33 / 63 truncates to 0, and 1 is added.
    for (const Case& c : {Case{0, 1}, Case{62, 1}, Case{63, 2}, Case{188, 3}, Case{189, 0}, Case{-33, 1}})
        EXPECT_EQ(state.hitTest(c.x), c.tab) << c.x;
}

// Three tabs on a 300 × 200 strip.
class TabButtonTest : public ::testing::Test {
protected:
    // The strip is shown and exposed before any pixel is read. The background is sampled in the
    // middle of the page area, clear of the frame lines and of the tab row, and the tests use it
    // to recognise an open tab.
    void SetUp() override {
        tabs.resize(300, 200);
        tabs.setTabTotal(3);
        tabs.setCaption(1, "One");
        tabs.setCaption(2, "Two");
        tabs.setCaption(3, "Three");
        tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        background = tabs.picture1().pixelColor(150, 100);
    }

    QColor at(int x, int y) const { return tabs.picture1().pixelColor(x, y); }
    // Counts exact colour matches. QRect's bottom() and right() are the last row and column inside
    // the rectangle, hence the <= in both loops.
    int countOf(const QColor& colour, const QRect& area) const {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += at(x, y) == colour ? 1 : 0;
        return count;
    }

    TabButton tabs;
    QColor background;
};

const QColor Black(0, 0, 0);
const QColor Grey(128, 128, 128);

// Row 30 tells which tab is selected: it holds the background under that tab and black elsewhere.
// With cells 63 wide, x = 30, 93 and 160 probe tabs 1, 2 and 3.
TEST_F(TabButtonTest, ShowsTabOneSelectedAndTheFrameOfThePageArea) {
    EXPECT_EQ(tabs.tabCurrent(), 1);
    EXPECT_EQ(at(30, 30), background);  // the selected tab opens into the page area
    EXPECT_EQ(at(93, 30), Black);       // under tab 2
    EXPECT_EQ(at(93, 0), Black);        // tab 2's top edge
    EXPECT_EQ(at(250, 30), Black);      // the baseline beyond the last tab
    EXPECT_EQ(at(250, 31), Grey);
    EXPECT_EQ(at(0, 100), Black);  // left, right and bottom of the page area
    EXPECT_EQ(at(299, 100), Black);
    EXPECT_EQ(at(298, 100), Grey);
    EXPECT_EQ(at(100, 199), Black);
    EXPECT_EQ(at(100, 198), Grey);
}

TEST_F(TabButtonTest, PressingATabSelectsItAndRaisesTabClick) {
    // The spy has to exist before the press, as it records only what is emitted after it was made.
    QSignalSpy clicks(&tabs, &TabButton::tabClick);
    QTest::mousePress(&tabs, Qt::LeftButton, {}, QPoint(93, 15));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<quint8>(), 2);
    EXPECT_EQ(tabs.tabCurrent(), 2);
    EXPECT_EQ(at(93, 30), background);
    EXPECT_EQ(at(30, 30), Black);
    EXPECT_EQ(at(160, 30), Black);

    // Pressing it again draws the same and raises tabClick again.
    const QImage before = tabs.picture1();
    QTest::mousePress(&tabs, Qt::LeftButton, {}, QPoint(93, 15));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(tabs.picture1(), before);
}

// Tab number 0 stands for no tab. Such a press still raises the signal, but the selection and the
// picture stay as they were.
TEST_F(TabButtonTest, PressesOutsideTheTabsRaiseTabClickZero) {
    QSignalSpy clicks(&tabs, &TabButton::tabClick);
    const QImage before = tabs.picture1();
    QTest::mousePress(&tabs, Qt::LeftButton, {}, QPoint(93, 60));  // below the tab row
    EXPECT_EQ(tabs.picture1(), before);
    // The right button is used on purpose here: the count of 2 below shows that the signal is not
    // limited to the left button.
    QTest::mousePress(&tabs, Qt::RightButton, {}, QPoint(250, 10));  // right of the last tab
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(0).value<quint8>(), 0);
    EXPECT_EQ(clicks.at(1).at(0).value<quint8>(), 0);
    EXPECT_EQ(tabs.tabCurrent(), 1);
    EXPECT_EQ(at(93, 30), Black);
}

// A press on a disabled tab raises nothing at all, unlike a press outside the tabs, which raises
// 0.
TEST_F(TabButtonTest, DisabledTabIgnoresPressesAndShowsALightGreyCaption) {
    const QColor disabledCaption(200, 200, 200);
    const QRect thirdCell(126, 0, 63, 31);
    // Without this count of 0 beforehand, the grey found at the end could not be put down to
    // disabling the tab.
    EXPECT_EQ(countOf(disabledCaption, thirdCell), 0);
    ASSERT_TRUE(tabs.setDisable(3));
    QSignalSpy clicks(&tabs, &TabButton::tabClick);
    QTest::mousePress(&tabs, Qt::LeftButton, {}, QPoint(150, 15));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(tabs.tabCurrent(), 1);

    // Selecting tab 2 changes the drawing, and the caption colour is looked for after that. Tab 3
    // must then show the grey, while the enabled tab 2 must not.
    QTest::mousePress(&tabs, Qt::LeftButton, {}, QPoint(93, 15));
    EXPECT_GT(countOf(disabledCaption, thirdCell), 0);
    EXPECT_EQ(countOf(disabledCaption, QRect(63, 0, 63, 31)), 0);
}

}  // namespace
