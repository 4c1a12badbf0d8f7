/*
 * Drives the page history, the unit and page-code functions and a BookNavigator through their
 * public calls and compares texts and positions with expected ones. The navigator tests fill a
 * picture index or a list of design files, load a page by its code, then look at two sides: what
 * was asked of FakeHost, and what was left in the PageContext and core::appState(). Edition and
 * book settings go into that shared state before the load or update call that has to see them.
 * Later clicks build on the page loaded before, so the order of statements within a test matters.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "core/editions/editionbehaviour.h"
#include "coursedata/archives/archiveindex.h"
#include "coursedata/archives/splitlength.h"
#include "player/navigation/booknavigator.h"
#include "player/navigation/pagehistory.h"
#include "player/navigation/unitnavigation.h"
#include "player/pagecontext.h"
#include "support/bookfixture.h"
#include "support/editionbehaviours.h"

namespace {

using player::BookNavigator;
using player::PageHistory;

// --- The page history

TEST(PageHistory, WorksLikeABrowsersHistory) {
    PageHistory history;
    // Stepping back in an empty history gives no value, just as it does on the oldest entry
    // further down.
    EXPECT_FALSE(history.back());
    history.record(QStringLiteral("A"));
    history.record(QStringLiteral("B"));
    history.record(QStringLiteral("C"));
    EXPECT_EQ(history.back(), QStringLiteral("B"));
    EXPECT_EQ(history.back(), QStringLiteral("A"));
    EXPECT_FALSE(history.back());
    // Stepping back moves only the position: A, B and C are all still stored, with the position on
    // A.
    EXPECT_TRUE(history.canGoForward());
    history.record(QStringLiteral("D"));  // drops B and C
    EXPECT_EQ(history.entries(), (QStringList{"A", "D"}));
    EXPECT_FALSE(history.canGoForward());
    // On the newest entry a step forward gives no value and leaves the position alone, so the step
    // back that follows still starts from D and reaches A.
    EXPECT_FALSE(history.forward());
    EXPECT_EQ(history.back(), QStringLiteral("A"));
    EXPECT_EQ(history.forward(), QStringLiteral("D"));

    // A new load starts again at -1; the entries go with the next recorded page.
    history.restart();
    // Recording cuts off everything after the position before it appends. With the position at -1
    // that is the whole list, so A and D vanish and E lands at index 0.
    EXPECT_EQ(history.position(), -1);
    EXPECT_EQ(history.entries().size(), 2);
    history.record(QStringLiteral("E"));
    EXPECT_EQ(history.entries(), (QStringList{"E"}));
    EXPECT_EQ(history.position(), 0);
}

TEST(PageHistory, HasNoSizeLimit) {
    // Far more pages than a bound of a thousand or so would keep: back still walks to the first.
    constexpr int Pages = 5000;
    PageHistory history;
    for (int i = 0; i < Pages; ++i)
        history.record(QString::number(i));
    EXPECT_EQ(history.entries().size(), Pages);
    EXPECT_EQ(history.position(), Pages - 1);
    // The step back that finds nothing ends the loop and isn't counted. From position 4999 there
    // are 4999 successful steps, the last of which reaches entry 0.
    int steps = 0;
    while (history.back())
        ++steps;
    EXPECT_EQ(steps, Pages - 1);
    EXPECT_EQ(history.position(), 0);
    EXPECT_EQ(history.entries().front(), QStringLiteral("0"));
}

// --- Unit arithmetic and codes

TEST(UnitNavigation, NeighbouringUnits) {
    // The unit page's code is the letter repeated to the unit width: width 2 and "A" give "AA",
    // while width 3 and "B" give "BBB" in the second range below.
    const player::UnitRange units{QStringLiteral("01"), 16, 2, QStringLiteral("A")};
    struct Row {
        const char* unit;
        const char* next;
        const char* prev;
    };
    // The unit page comes before unit 01. At either end the same unit comes back instead of an
    // empty value, so "16" has "16" as its next and "AA" has "AA" as its previous. "aa" is taken
    // as the unit page too, and its previous unit is returned in capitals.
    for (const Row& row : {Row{"AA", "01", "AA"}, Row{"01", "02", "01"}, Row{"09", "10", "08"},
                           Row{"16", "16", "15"}, Row{"aa", "01", "AA"}}) {
        SCOPED_TRACE(row.unit);
        EXPECT_EQ(player::getNextUnit(QString::fromLatin1(row.unit), units), QString::fromLatin1(row.next));
        EXPECT_EQ(player::getPrevUnit(QString::fromLatin1(row.unit), units), QString::fromLatin1(row.prev));
    }
    const player::UnitRange threeDigits{QStringLiteral("001"), 80, 3, QStringLiteral("B")};
    EXPECT_EQ(player::getNextUnit(QStringLiteral("BBB"), threeDigits), QStringLiteral("001"));
    EXPECT_EQ(player::getNextUnit(QStringLiteral("009"), threeDigits), QStringLiteral("010"));
}

TEST(UnitNavigation, TypedUnitsAreHeldToTheBook) {
    const player::UnitRange units{QStringLiteral("01"), 16, 2, QStringLiteral("A")};
    struct Row {
        const char* typed;
        const char* unit;
        // The text to put into the number box, or no value where the typed text may stay as it is.
        std::optional<QString> box;
    };
    // Only the leading number counts: the blank in " 7" and the letters in "12abc" are passed
    // over, and the box is left alone. Numbers outside the book are moved to its nearest numbered
    // unit and the box is rewritten, 99 to "16" and 0 to "01". Text without a number ends up like
    // 0.
    for (const Row& row : {Row{"99", "16", QStringLiteral("16")}, Row{"0", "01", QStringLiteral("01")},
                           Row{"x", "01", QStringLiteral("01")}, Row{" 7", "07", std::nullopt},
                           Row{"12abc", "12", std::nullopt}}) {
        SCOPED_TRACE(row.typed);
        const player::TypedUnit typed = player::typedUnit(QString::fromLatin1(row.typed), units);
        EXPECT_EQ(typed.unitField, QString::fromLatin1(row.unit));
        EXPECT_EQ(typed.boxText, row.box);
    }
    // Padded to the book's own unit width.
    EXPECT_EQ(
        player::typedUnit(QStringLiteral("7"), {QStringLiteral("001"), 80, 3, QStringLiteral("A")}).unitField,
        QStringLiteral("007"));
}

TEST(UnitNavigation, RunningPageNumbersOfEdition22) {
    // The five widths split a code such as X1U01L01 into X1, U, 01, L and 01, eight characters in
    // all.
    const coursedata::PageCodeLayout layout{2, 1, 2, 1, 2};
    struct Row {
        const char* book;
        const char* typed;
        std::optional<QString> code;
    };
    // Book X2 counts 13 pages to a unit and X1 counts 11. For X2, page 14 is (14 - 1) / 13 = 1
    // full unit with 0 left over, so unit 2, page 1; page 39 is the last of unit 3 and 40 has no
    // code. The codes begin with X1 even when the book is X2.
    for (const Row& row :
         {Row{"X2", "1", QStringLiteral("X1U01L01")}, Row{"X2", "13", QStringLiteral("X1U01L13")},
          Row{"X2", "14", QStringLiteral("X1U02L01")}, Row{"X2", "39", QStringLiteral("X1U03L13")},
          Row{"X2", "40", std::nullopt}, Row{"X2", "0", std::nullopt},
          Row{"X1", "11", QStringLiteral("X1U01L11")}, Row{"X1", "12", QStringLiteral("X1U02L01")},
          Row{"X1", "22", QStringLiteral("X1U02L11")}}) {
        SCOPED_TRACE(std::string(row.book) + " " + row.typed);
        EXPECT_EQ(
            player::typedRunningPage(QString::fromLatin1(row.typed), QString::fromLatin1(row.book), layout),
            row.code);
    }
}

TEST(UnitNavigation, LinksOfHtmlPages) {
    const coursedata::PageCodeLayout layout{2, 1, 2, 1, 2};
    // The name of the back link is matched with its exact letter case, unlike the _GO ending of
    // page links, which is accepted in any case.
    EXPECT_TRUE(player::isBackLink(QStringLiteral("file:///tmp/x/Page_Back")));
    EXPECT_FALSE(player::isBackLink(QStringLiteral("file:///tmp/x/Page_back")));
    struct Row {
        const char* url;
        std::optional<QString> code;
        // Taking a code out of a link and accepting it as a page are separate steps: a link can
        // yield a code that isBookCode checks then turn down.
        bool ofBook;
    };
    // The code is what stands between the last separator and the ending. A slash, a backslash and
    // the encoded backslash %5C all count as separators. D0U02L3 is one digit short and D0U02L0x
    // has a letter in its page number, so both are extracted but do not belong to the book.
    // Without the _GO ending there is no code at all.
    for (const Row& row : {Row{"file:///tmp/D0U02L03_GO", QStringLiteral("D0U02L03"), true},
                           Row{"D0U02L03_go", QStringLiteral("D0U02L03"), true},
                           Row{"C:\\course\\D0U02L03_Go", QStringLiteral("D0U02L03"), true},
                           Row{"file:///tmp/dir%5CD0U02L03_GO", QStringLiteral("D0U02L03"), true},
                           Row{"file:///tmp/D0U02L3_GO", QStringLiteral("D0U02L3"), false},
                           Row{"file:///tmp/D0U02L0x_GO", QStringLiteral("D0U02L0x"), false},
                           Row{"file:///tmp/..%2E.%2EL01_GO", QStringLiteral("..."), false},
                           Row{"file:///tmp/D0U02L03", std::nullopt, false}}) {
        SCOPED_TRACE(row.url);
        const std::optional<QString> code = player::pageCodeOfGoLink(QString::fromLatin1(row.url));
        if (row.code) {
            ASSERT_TRUE(code);
            // Three dots mark a row where some code must come out but its exact text is left open;
            // only its rejection is checked.
            if (row.code != QStringLiteral("...")) {
                EXPECT_EQ(*code, *row.code);
            }
            EXPECT_EQ(player::isPageCodeOfBook(*code, layout), row.ofBook);
        } else {
            EXPECT_FALSE(code);
        }
    }
    // Both codes have the right length of eight characters, so it is the last character that rules
    // them out: neither a slash nor an accented letter is a digit.
    EXPECT_FALSE(player::isPageCodeOfBook(QStringLiteral("D0U02L0/"), layout));
    EXPECT_FALSE(player::isPageCodeOfBook(QStringLiteral("D0U02L0é"), layout));
}

TEST(UnitNavigation, ButtonGapByBook) {
    struct Row {
        const char* book;
        int edition;
        int gap;
        bool tabToZero;
    };
    // Book A1 shows what an edition gives by itself, 5 in edition 4 and 1 in edition 30. The gap
    // and the tab flag are independent: E0 and C2 both have a gap of 0, but only C2 of the two
    // moves the tab. The lower-case "r2" and "p1" check that books are found in either case.
    for (const Row& row :
         {Row{"p1", 10, 0, false}, Row{"E0", 3, 0, false}, Row{"D0", 10, -2, true}, Row{"r2", 4, 0, false},
          Row{"C2", 4, 0, true}, Row{"A1", 30, 1, false}, Row{"A1", 4, 5, false},
          // Edition 10's gap comes before the books' own rules, edition 30's after them.
          Row{"R2", 10, -2, true}, Row{"R2", 30, 0, false}}) {
        SCOPED_TRACE(row.book);
        const player::ButtonGapRule rule =
            player::buttonGapFor(QString::fromLatin1(row.book), testsupport::behaviourOf(row.edition));
        EXPECT_EQ(rule.gap, row.gap);
        EXPECT_EQ(rule.moveTabToZero, row.tabToZero);
    }
}

// --- The navigation model

struct FakeHost : player::NavigatorHost {
    // Requests pile up in order and are never dropped here, so a test compares the size before and
    // after a click, or clears the list, to see what one step did.
    void showPage(const player::PageRequest& request) override { shown.push_back(request); }
    void setScrollValues(int h, int v) override { scroll = {h, v}; }
    // The name is noted before the answer is given, so failed lookups appear in the list as well
    // and their order can be checked.
    bool contentEntryExists(const QString& name) override {
        asked.push_back(name);
        return answers.count(name) > 0;
    }
    // An empty name stands for a page without a bookmark.
    QString bookmarkName(const QString& pageCode) override {
        return bookmarks.count(pageCode) > 0 ? QStringLiteral("mark") : QString();
    }
    void setTabPageWords(const QString& words) override { voiceWords = words; }
    void setOnlinePage() override { ++onlinePages; }
    void restartUnitAnimation() override { ++animations; }

    // Page codes in the order they were requested, with repeated pages listed again.
    QStringList codes() const {
        QStringList list;
        for (const player::PageRequest& r : shown)
            list.append(r.pageCode);
        return list;
    }

    std::vector<player::PageRequest> shown;
    // Starts at a pair no test passes in, so a value of 0, 0 can only come from a call.
    std::pair<int, int> scroll{-1, -1};
    std::set<QString> answers;
    std::vector<QString> asked;
    std::set<QString> bookmarks;
    QString voiceWords;
    int onlinePages = 0;
    int animations = 0;
};

// Gives each test a navigator wired to its own context and recording host. The navigator is built
// from the other two members, so it has to be declared after them: members are constructed in the
// order of declaration.
class NavigatorTest : public BookFixture {
protected:
    // The book's picture index holds these names (keys without extension, as packed).
    void setIndex(const QStringList& keys) {
        // The records are joined in the order of the keys and read back through a real file, so
        // the test goes through the index's own loader. Each record carries the same numbers after
        // its key, as the tests tell records apart by key alone.
        QByteArray bytes;
        for (const QString& key : keys)
            bytes += coursedata::encodeIndexRecord({key, 1, coursedata::encodeSplitCode(1)},
                                                   coursedata::ShortIndexLayout);
        const QString path = workspace.writeFile(QStringLiteral("index.idx"), bytes);
        // ASSERT_TRUE returns from this helper only; after a failed load the calling test still
        // runs on.
        ASSERT_TRUE(context.pictureIndex.load(path));
    }
    QStringList tabCaptions() const {
        QStringList captions;
        for (const BookNavigator::Tab& tab : navigator.tabs())
            captions.append(tab.caption);
        return captions;
    }
    QStringList pageCaptions() const {
        QStringList captions;
        for (const BookNavigator::PageButton& page : navigator.pageButtons())
            captions.append(page.caption);
        return captions;
    }

    player::PageContext context;
    FakeHost host;
    BookNavigator navigator{context, host};
};

// The units differ on purpose of the checks: AA has only q pages, unit 1 has parts L, A and G,
// unit 2 has no L, and unit 3 has a single L page. The last key starts with 1 and so loses its
// final digit to stay at eight characters.
const QStringList kBook{"D0UAAq01", "D0UAAq02", "D0U01L01", "D0U01L02", "D0U01L03", "D0U01A01",
                        "D0U01G01", "D0U02A01", "D0U02G01", "D0U02G02", "D0U03L01", "1D0U03L0"};

TEST_F(NavigatorTest, APageCodeBuildsTheTabsAndPagesOfItsUnit) {
    setIndex(kBook);
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 15, 25, true);
    const core::AppState& s = core::appState();
    EXPECT_EQ(tabCaptions(), (QStringList{"Lesson", "Activities", "Grammar"}));
    EXPECT_EQ(pageCaptions(), (QStringList{"1", "2", "3"}));
    // Buttons are indexed from 0 while captions and codes count from 1, so index 1 is page 2 and
    // code ...L02.
    EXPECT_EQ(navigator.pageButtons()[1].toolTip, QStringLiteral("Page 2"));
    EXPECT_EQ(navigator.pageButtons()[1].tag, QStringLiteral("jpg"));
    EXPECT_EQ(s.book.unitCode, QStringLiteral("U01"));
    EXPECT_EQ(s.book.currentLessonPart, 0);
    EXPECT_EQ(s.book.currentPage, 1);
    EXPECT_EQ(context.selectedTab, 0);
    EXPECT_EQ(context.selectedPageButton, 1);
    EXPECT_EQ(host.codes(), (QStringList{"D0U01L02"}));
    EXPECT_FALSE(host.shown.front().htmlPart);
    EXPECT_EQ(host.scroll, std::make_pair(15, 25));
    EXPECT_EQ(context.history.entries(), (QStringList{"D0U01L02"}));
    EXPECT_EQ(context.currentPageCode, QStringLiteral("D0U01L02"));
    EXPECT_EQ(navigator.unitCaption(), QStringLiteral("Unit 01"));
    EXPECT_EQ(host.animations, 1);
    // A part is locked when the unit has no page for it. Unit 1 has pages for L, A and G but none
    // for q, which is why three tabs were built above.
    for (const core::LessonPart& part : s.book.lessonParts)
        EXPECT_EQ(part.locked, part.letter == u"q") << part.letter.toStdString();
}

TEST_F(NavigatorTest, EdgesOfTheCode) {
    setIndex(kBook);
    struct Row {
        const char* code;
        int tab;   // the tab pressed
        int page;  // the page index shown
        const char* shownCode;
    };
    // The page index is the number in the code minus 1, so a code without a page number gives -1,
    // and the code built back from it ends in 00. The shown code is put together anew instead of
    // copied: the file ending goes, and the book and part letters take their stored case.
    for (const Row& row : {
             Row{"D0U02A01", 0, 0, "D0U02A01"},      // parts A and G only: A is tab 0
             Row{"D0U02G02", 1, 1, "D0U02G02"},      // G is tab 1
             Row{"D0U01X02", 0, 1, "D0U01L02"},      // a letter the unit lacks: tab 0, the code's page
             Row{"D0U01A01.jpg", 1, 0, "D0U01A01"},  // a bookmark's code
             Row{"d0u01l03", 0, 2, "D0u01L03"},      // letters in any case (the unit as written)
             Row{"D0U01", 0, -1, "D0U01L00"},        // no letter, no page
         }) {
        SCOPED_TRACE(row.code);
        // Cleared for each row so that the size check below proves one request per code, not a
        // running total.
        host.shown.clear();
        navigator.setCurrentUnitLessonPartAndPage(QString::fromLatin1(row.code), 0, 0, true);
        EXPECT_EQ(context.selectedTab, row.tab);
        // The current part counts the tabs that were built, not the book's lessonParts: part A is
        // 0 in unit 2 but 1 in unit 1.
        EXPECT_EQ(core::appState().book.currentLessonPart, row.tab);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown.front().pageIndex, row.page);
        EXPECT_EQ(host.shown.front().pageCode, QString::fromLatin1(row.shownCode));
    }
    // The HTML lesson part.
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U02G01"), 0, 0, true);
    // The flag follows the part of the page: it is set for G here and was clear for an L page in
    // the test before.
    EXPECT_TRUE(host.shown.back().htmlPart);
}

TEST_F(NavigatorTest, NamesBeginningWithOneGetNoPageButton) {
    setIndex(kBook);
    // Unit 3 has the keys D0U03L01 and 1D0U03L0. The second contains the unit and the part letter
    // as well, yet only the first may give a button.
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U03L01"), 0, 0, true);
    EXPECT_EQ(pageCaptions(), (QStringList{"1"}));
}

TEST_F(NavigatorTest, UpdateIndexPagesFollowTheMainIndexPages) {
    setIndex({"D0U01L01", "D0U01L02"});
    QByteArray bytes = coursedata::encodeIndexRecord(
        {QStringLiteral("D0U01L03"), 1, coursedata::encodeSplitCode(1)}, coursedata::ShortIndexLayout);
    // Appending keeps the pages already loaded, so page 3 from the second file joins pages 1 and 2
    // of the same part. A second load is not what is tested here.
    ASSERT_TRUE(context.pictureIndex.append(workspace.writeFile(QStringLiteral("u.idx"), bytes)));
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    EXPECT_EQ(pageCaptions(), (QStringList{"1", "2", "3"}));
}

TEST_F(NavigatorTest, AnEmptyIndexGivesNoTabsAndNoPages) {
    // No index was loaded for this test. A page is still requested, without its part letter: D0,
    // UAA and 01 give seven characters instead of eight.
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0UAAq01"), 0, 0, true);
    EXPECT_TRUE(navigator.tabs().empty());
    EXPECT_TRUE(navigator.pageButtons().empty());
    // The hidden template tab keeps the letter it had (none yet).
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown.front().pageCode, QStringLiteral("D0UAA01"));
}

TEST_F(NavigatorTest, UnitPageCaption) {
    setIndex(kBook);
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0UAAq01"), 0, 0, true);
    EXPECT_EQ(navigator.unitCaption(), QStringLiteral("Unit Page"));
    // The unit page has no number to show, which is reported as a missing value and not as an
    // empty text.
    EXPECT_FALSE(navigator.unitNumberText());
    // The product-line packs show "0" in the unit number box; other units their number.
    testsupport::setEdition(10, 6);
    core::appState().edition.skinStyle = 1;
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0UAAq01"), 0, 0, true);
    EXPECT_EQ(navigator.unitNumberText(), QStringLiteral("0"));
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U02A01"), 0, 0, true);
    EXPECT_EQ(navigator.unitNumberText(), QStringLiteral("02"));
}

TEST_F(NavigatorTest, PageButtonsAndTabs) {
    setIndex(kBook);
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    // The argument is the button's index, so 2 opens page 3.
    navigator.cmdPageNumberClick(2);
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U01L03"));
    EXPECT_EQ(context.selectedPageButton, 2);

    // Changing the tab rebuilds the page buttons for the new part and opens its first page, so the
    // selected button falls from 2 back to 0.
    navigator.cmdTabClick(1);  // Activities
    EXPECT_EQ(context.selectedTab, 1);
    EXPECT_EQ(pageCaptions(), (QStringList{"1"}));
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U01A01"));
    EXPECT_EQ(context.selectedPageButton, 0);

    // The tab already shown does nothing.
    const size_t shown = host.shown.size();
    navigator.cmdTabClick(1);
    EXPECT_EQ(host.shown.size(), shown);
    // Both the page click and the tab click were recorded; the repeated click on the shown tab
    // added no entry.
    EXPECT_EQ(context.history.entries(), (QStringList{"D0U01L01", "D0U01L03", "D0U01A01"}));
}

TEST_F(NavigatorTest, TheStartTabMovesOnToTheNextUnit) {
    setIndex(kBook);
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0UAAq02"), 0, 0, true);
    // Tab 0 is already the selected one here, and an ordinary tab would ignore the click. The
    // start tab has to be recognised before that check, or this click would do nothing.
    navigator.cmdTabClick(0);  // "Start", the first lesson part's name: always the next unit
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U01L01"));
    EXPECT_EQ(core::appState().book.unitCode, QStringLiteral("U01"));
}

TEST_F(NavigatorTest, UnitNavigator) {
    setIndex(kBook);
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0UAAq01"), 0, 0, true);
    // The argument picks the direction: 2 is the next unit, 0 the previous one and 1 the unit
    // page.
    navigator.buttonUnitnavigatorClick(2);
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U01L01"));
    navigator.buttonUnitnavigatorClick(2);
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U02A01"));  // unit 2 has no "L" part
    EXPECT_EQ(context.selectedTab, 0);
    EXPECT_EQ(context.selectedPageButton, 0);
    navigator.buttonUnitnavigatorClick(2);
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U03L01"));

    // No unit after the last: nothing is shown, the unit stays.
    const size_t shown = host.shown.size();
    navigator.buttonUnitnavigatorClick(2);
    EXPECT_EQ(host.shown.size(), shown);
    EXPECT_EQ(core::appState().book.unitCode, QStringLiteral("U03"));

    navigator.buttonUnitnavigatorClick(0);
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U02A01"));
    // From unit 2 this goes straight to the first q page, without passing through unit 1.
    navigator.buttonUnitnavigatorClick(1);
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0UAAq01"));
    // Nothing before the unit page.
    navigator.buttonUnitnavigatorClick(0);
    // The two added requests are those for unit 2 and for the unit page. The last click adds none.
    EXPECT_EQ(host.shown.size(), shown + 2);
}

TEST_F(NavigatorTest, FilteredBookF3SkipsUnits13And14) {
    core::AppState& s = core::appState();
    s.edition.editionId = 11;
    s.edition.bookCode = QStringLiteral("F3");
    s.edition.packNumber = 6;
    s.edition.filterContent = true;
    // Sixteen units keep unit 15 inside the book, so it can be reached after the skip.
    s.book.unitCount = 16;
    setIndex({"F3U12L01", "F3U15L01"});
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("F3U12L01"), 0, 0, true);
    // The next unit after 12 would be 13; with the filter on, 13 and 14 are passed over and 15 is
    // opened. The step back crosses the same gap in the other direction.
    navigator.buttonUnitnavigatorClick(2);
    EXPECT_EQ(host.codes().back(), QStringLiteral("F3U15L01"));
    navigator.buttonUnitnavigatorClick(0);
    EXPECT_EQ(host.codes().back(), QStringLiteral("F3U12L01"));
}

TEST_F(NavigatorTest, HistoryStepsDoNotRecord) {
    setIndex(kBook);
    core::appState().edition.skinStyle = 1;
    for (const char* code : {"D0U01L01", "D0U01L02", "D0U02A01"})
        navigator.setCurrentUnitLessonPartAndPage(QString::fromLatin1(code), 0, 0, true);
    EXPECT_FALSE(navigator.historyButtons().forward);
    EXPECT_TRUE(navigator.historyButtons().back);
    navigator.cmdPrevClick();
    navigator.cmdPrevClick();
    // The first three codes come from the loads above, so what follows them was shown by the two
    // steps back.
    EXPECT_EQ(host.codes().mid(3), (QStringList{"D0U01L02", "D0U01L01"}));
    EXPECT_EQ(context.history.position(), 0);
    EXPECT_FALSE(navigator.historyButtons().back);
    EXPECT_TRUE(navigator.historyButtons().forward);
    navigator.buttonNavigateClick(0);  // forward
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U01L02"));
    // The steps moved the position to 0 and then to 1, and the list still holds its three entries.
    EXPECT_EQ(context.history.entries().size(), 3);
    // A new page drops the entries ahead.
    navigator.cmdPageNumberClick(2);
    EXPECT_EQ(context.history.entries(), (QStringList{"D0U01L01", "D0U01L02", "D0U01L03"}));
    EXPECT_FALSE(navigator.historyButtons().forward);
    // Once the unit page is shown, its own button is no longer offered.
    navigator.buttonNavigateClick(1);  // the unit page
    EXPECT_FALSE(navigator.historyButtons().unitPage);
}

TEST_F(NavigatorTest, TypedNumbersArePaddedToTheBooksWidths) {
    core::AppState& s = core::appState();
    // With one page digit the codes are seven characters long, such as D0U07L1, while the unit
    // number keeps its two digits.
    s.book.pageDigits = 1;
    s.book.unitCount = 12;
    setIndex({"D0U07L1", "D0U12L1"});
    navigator.textUnitNumberEnter(QStringLiteral("7"));
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U07L1"));
    EXPECT_EQ(context.history.entries().back(), QStringLiteral("D0U07L1"));
    // Unit 40 is beyond the 12 units of the book, so unit 12 is opened and the number box reports
    // 12.
    navigator.textUnitNumberEnter(QStringLiteral("40"));
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U12L1"));
    EXPECT_EQ(navigator.unitNumberText(), QStringLiteral("12"));
    s.edition.bookCode = QStringLiteral("X1");
    // In book X1 a typed page runs on through the units, 11 to each: 12 is page 1 of unit 2,
    // written with a single page digit here. The index holds no X1 key, and the page is requested
    // all the same.
    navigator.textPageNumberEnter(QStringLiteral("12"));
    EXPECT_EQ(host.codes().back(), QStringLiteral("X1U02L1"));
}

TEST_F(NavigatorTest, HtmlLinks) {
    setIndex(kBook);
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01G01"), 0, 0, true);
    // True means the navigator has dealt with the link and the browser must not follow it. The
    // page opened this way joins the history, which is what lets the back link below return to
    // D0U01G01.
    EXPECT_TRUE(navigator.webBrowserBeforeNavigate(QStringLiteral("file:///tmp/D0U02G02_GO")));
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U02G02"));
    EXPECT_EQ(host.scroll, std::make_pair(0, 0));
    EXPECT_TRUE(navigator.webBrowserBeforeNavigate(QStringLiteral("file:///tmp/Page_Back")));
    EXPECT_EQ(host.codes().back(), QStringLiteral("D0U01G01"));

    // A code that cannot be a page of this book is refused, and the browser does not follow it.
    const size_t shown = host.shown.size();
    EXPECT_TRUE(navigator.webBrowserBeforeNavigate(QStringLiteral("file:///tmp/..%2F..%2Fsecret_GO")));
    // This code is one page digit short for the book's layout, so it is refused although D0U02G02
    // exists.
    EXPECT_TRUE(navigator.webBrowserBeforeNavigate(QStringLiteral("file:///tmp/D0U02G2_GO")));
    EXPECT_EQ(host.shown.size(), shown);
    // Other links are the browser's.
    EXPECT_FALSE(navigator.webBrowserBeforeNavigate(QStringLiteral("file:///tmp/other.htm")));
}

TEST_F(NavigatorTest, CheckAnswersAndBookmarkOfThePage) {
    setIndex(kBook);
    // The name looked up is the page code with .can added. D0U01L02.can has exactly 12 characters.
    host.answers.insert(QStringLiteral("D0U01L02.can"));
    host.bookmarks.insert(QStringLiteral("D0U01L03"));
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    EXPECT_TRUE(navigator.checkAnswersVisible());
    EXPECT_FALSE(navigator.bookmarked());
    // Both flags belong to the page and are worked out again on each change: page 3 has a bookmark
    // but no answers entry, the reverse of page 2.
    navigator.cmdPageNumberClick(2);
    EXPECT_FALSE(navigator.checkAnswersVisible());
    EXPECT_TRUE(navigator.bookmarked());

    // A name of more than 12 characters is looked up again under its first 12.
    core::AppState& s = core::appState();
    s.edition.bookCode = QStringLiteral("AA1");
    // The length must agree with the three letters of AA1, as it decides where the unit begins in
    // the code.
    s.book.bookCodeLength = 3;
    setIndex({"AA1U01L01"});
    host.asked.clear();
    host.answers = {QStringLiteral("AA1U01L01.ca")};
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("AA1U01L01"), 0, 0, true);
    // AA1U01L01.can has 13 characters. The full name is tried first, and only after that fails is
    // the name without its last letter asked for.
    EXPECT_EQ(host.asked, (std::vector<QString>{"AA1U01L01.can", "AA1U01L01.ca"}));
    EXPECT_TRUE(navigator.checkAnswersVisible());

    // Design mode always shows the button.
    s.modes.designMode = true;
    navigator.updateCheckAnswers();
    EXPECT_TRUE(navigator.checkAnswersVisible());
}

TEST_F(NavigatorTest, VoiceWordsOnlyWithVoiceCommands) {
    setIndex(kBook);
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U02A01"), 0, 0, true);
    EXPECT_TRUE(host.voiceWords.isEmpty());
    // Both flags are switched on before the page is loaded again, because the words are handed to
    // the host during a load.
    core::appState().modes.voiceCommandAvailable = true;
    core::appState().modes.voiceCommandOn = true;
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U02A01"), 0, 0, true);
    // Captions of the tabs come first, then those of the page buttons, and each phrase ends with a
    // slash. Unit 2 has two tabs, and its A part has one page.
    EXPECT_EQ(host.voiceWords, QStringLiteral("Tab Activities/Tab Grammar/Page 1/"));
}

TEST_F(NavigatorTest, DesignModeTakesTheAuthorsFiles) {
    core::appState().modes.designMode = true;
    // No picture index is loaded, so tabs and pages come from this list. Files ending in jpg or
    // htm count as pages in any letter case. The .Con file adds no second button for page 1, and
    // the .wav file makes no page 3.
    context.designFiles = {"D0U01L01.jpg", "D0U01L01.Con", "D0U01L02.htm", "D0U01A01.JPG", "D0U01L03.wav"};
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    EXPECT_EQ(tabCaptions(), (QStringList{"Lesson", "Activities"}));
    EXPECT_EQ(pageCaptions(), (QStringList{"1", "2"}));
    EXPECT_EQ(navigator.pageButtons()[1].tag, QStringLiteral("htm"));
    EXPECT_EQ(host.shown.back().buttonTag, QStringLiteral("htm"));
    EXPECT_EQ(navigator.comboPageNumbers(), (QStringList{"1", "2"}));
}

TEST_F(NavigatorTest, TheOnlinePageOfPartO) {
    core::AppState& s = core::appState();
    s.edition.openPartO = true;
    // The part has to be in the list before the load that builds the tabs. It gets its tab
    // although no design file carries the letter O.
    s.book.lessonParts.push_back(testsupport::lessonPart("Online", "O", "Online"));
    s.modes.designMode = true;
    context.designFiles = {"D0U01L01.jpg"};
    navigator.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    ASSERT_EQ(tabCaptions(), (QStringList{"Lesson", "Online"}));
    // This tab calls the host's online page instead of opening a numbered one, so there are no
    // page buttons and the selected button is -1, meaning none.
    navigator.cmdTabClick(1);
    EXPECT_EQ(host.onlinePages, 1);
    EXPECT_EQ(context.selectedPageButton, -1);
    EXPECT_EQ(context.selectedTab, 1);
    EXPECT_TRUE(navigator.pageButtons().empty());
}

}  // namespace
