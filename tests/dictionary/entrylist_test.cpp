/*
 * Drives the controller behind the dictionary's word list directly, without a window. A test first
 * writes its index files and edition settings, then calls controller(), which builds the lookup
 * and the list over it on the first call and hands back the same list afterwards. The list is a
 * twelve-row view onto the word file: the scroll value is the zero-based entry standing in row 0
 * and the selected row counts within the view, so scroll value plus row gives the file entry.
 * Typing, keys, dragging and opening are checked through these two numbers and the results
 * returned.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "dictionary/entrylist/entrylistcontroller.h"
#include "dictionary/lookup/wordlookup.h"
#include "dictionaryfixture.h"
#include "support/waiting.h"

using dictionary::EntryListController;
using dictionary::ListKey;

namespace {

// The list's words "W01" .. "Wnn".
QStringList numberedWords(int count) {
    QStringList words;
    // Padding to two digits keeps text order equal to file order, which a search by word relies
    // on: "W02" sorts before "W10", where "W2" would not. Past 99 the order would break.
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("W%1").arg(i, 2, 10, QChar(u'0'));
    return words;
}

// Starts each test on thirty words. A test that needs other words or settings puts them in place
// before its first controller() call.
class EntryList : public DictionaryFixture {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        writeWords("AHD4b.ind", numberedWords(30));
    }

    // Made after the test has set the edition up: the controller takes the course, the filter
    // and the edition's behaviour as it is made.
    EntryListController& controller() {
        // Runs once per test, so a filterContent changed after the first call no longer reaches
        // the lookup.
        if (!lookup) {
            lookup.emplace(files, dictionary::articleArchivePages(), core::appState().edition.filterContent);
            list.emplace(*lookup, [](const QString& word) { return QStringLiteral("meaning of ") + word; });
            list->setIndexFile(list->entryWordFile());
        }
        return *list;
    }

    // Declared before the list, which is built over it, so that the list is destroyed first.
    std::optional<dictionary::WordLookup> lookup;
    std::optional<EntryListController> list;
};

TEST_F(EntryList, ShowsTwelveRowsOverTheWholeFile) {
    EntryListController& c = controller();
    EXPECT_EQ(c.model().rowCount(), 30);
    // 30 entries less the 12 rows: the last view starts at entry 18 and shows W19 to W30.
    EXPECT_EQ(c.scrollMaximum(), 18);
    EXPECT_EQ(c.rows(), numberedWords(12));
    c.setScrollValue(40);  // held at the maximum
    EXPECT_EQ(c.scrollValue(), 18);
    EXPECT_EQ(c.rows(), numberedWords(30).mid(18));
    EXPECT_EQ(c.selectedRow(), -1);
}

TEST_F(EntryList, TypingMovesTheListToTheWord) {
    EntryListController& c = controller();
    // Values are zero-based entries, so "w05" gives 4, and its lower case does not matter. "W20"
    // is entry 19, past the maximum of 18, and so is held there.
    const struct {
        const char* typed;
        qint64 value;
    } cases[] = {
        {"w05", 4},   // found: its entry becomes row 0
        {"W20", 18},  // found near the end: the list stops at its last twelve
        {"W055", 4},  // not found: the last entry the search probed
        {"", 0},      // empty: the top
    };
    for (const auto& t : cases) {
        // No case expects 9, so a search that left the list alone would fail.
        c.setScrollValue(9);
        const auto change = c.searchTextChanged(QString::fromLatin1(t.typed));
        EXPECT_EQ(c.scrollValue(), t.value) << t.typed;
        EXPECT_FALSE(change.blankArticleView);
        // The meaning is asked for the text exactly as typed, even when the word is not found or
        // the box is empty.
        EXPECT_EQ(change.meaning, QStringLiteral("meaning of ") + QString::fromLatin1(t.typed));
    }
}

TEST_F(EntryList, FilesOfFewerThanTwelveEntries) {
    writeWords("AHD4b.ind", numberedWords(5));
    EntryListController& c = controller();
    // 5 less 12 would be negative; the maximum is held at 0, so a short file never scrolls.
    EXPECT_EQ(c.scrollMaximum(), 0);
    EXPECT_EQ(c.rows(), numberedWords(5));
    c.searchTextChanged(QStringLiteral("W05"));
    // W05 is entry 4, but with a maximum of 0 it cannot be brought up to row 0.
    EXPECT_EQ(c.firstEntry(), 0);
    c.keyDown(ListKey::PageDown);
    // The last filled row, not row 11: the selection stays within the rows that hold an entry.
    EXPECT_EQ(c.selectedRow(), 4);
    c.keyDown(ListKey::Down);
    EXPECT_EQ(c.selectedRow(), 4);
    c.keyDown(ListKey::PageUp);
    EXPECT_EQ(c.selectedRow(), 0);
    c.keyDown(ListKey::PageUp);  // on row 0: to the top, the last row selected
    EXPECT_EQ(c.selectedRow(), 4);

    // With an empty file there is no row to select or open: the selection stays at -1 and
    // openFirstRow() gives nothing.
    writeWords("AHD4b.ind", {});
    c.setIndexFile(c.entryWordFile());
    EXPECT_TRUE(c.rows().isEmpty());
    c.keyDown(ListKey::Down);
    EXPECT_EQ(c.selectedRow(), -1);
    EXPECT_FALSE(c.openFirstRow());
}

TEST_F(EntryList, KeysAtTheEdges) {
    // Each case reads: key, scroll value and row before, scroll value and row after. A page moves
    // by 11, not 12, so one entry stays in sight: PageDown at 0/11 brings entry 11 from the last
    // row to row 0, and PageUp at 15/0 goes to 4, where entry 15 is row 11. Targets are held
    // between 0 and 18, so PageDown from 10 gives 18 rather than 21.
    const struct {
        ListKey key;
        qint64 value;
        int row;
        qint64 valueAfter;
        int rowAfter;
    } cases[] = {
        {ListKey::Down, 0, 11, 1, 11},      {ListKey::Down, 18, 11, 18, 11},  // at the end: nothing
        {ListKey::Down, 3, 4, 3, 5},        {ListKey::Down, 3, -1, 3, 0},
        {ListKey::Up, 5, 0, 4, 0},          {ListKey::Up, 0, 0, 0, 0},
        {ListKey::Up, 5, 7, 5, 6},          {ListKey::PageDown, 0, 3, 0, 11},
        {ListKey::PageDown, 0, 11, 11, 11}, {ListKey::PageDown, 10, 11, 18, 11},
        {ListKey::PageUp, 10, 5, 10, 0},    {ListKey::PageUp, 10, 0, 0, 11},
        {ListKey::PageUp, 15, 0, 4, 11},
    };
    EntryListController& c = controller();
    for (const auto& k : cases) {
        // Scroll value and row are both set anew, so no case depends on where the one before it
        // ended.
        c.setScrollValue(k.value);
        c.selectRow(k.row);
        c.keyDown(k.key);
        EXPECT_EQ(c.scrollValue(), k.valueAfter) << int(k.key) << " at " << k.value << "/" << k.row;
        EXPECT_EQ(c.selectedRow(), k.rowAfter) << int(k.key) << " at " << k.value << "/" << k.row;
    }
}

TEST_F(EntryList, DraggingBelowOrAboveTheListScrollsOneEntryPerTick) {
    EntryListController& c = controller();
    // Pressing starts the scrolling, but a tick moves the list only while the pointer is outside
    // it. The first number is the pointer's height, the second the list's: 100 of 200 is inside,
    // 230 below, -3 above.
    c.pressOnList();
    EXPECT_TRUE(c.isAutoScrolling());
    c.pointerOverList(100, 200);  // over the list: nothing moves
    c.autoScrollTick();
    EXPECT_EQ(c.scrollValue(), 0);
    c.pointerOverList(230, 200);
    for (int tick = 1; tick <= 20; ++tick) {
        c.autoScrollTick();
        // Ticks 19 and 20 change nothing, as the list is already at its maximum of 18.
        EXPECT_EQ(c.scrollValue(), std::min(tick, 18));
    }
    // Scrolling down selects the bottom row and scrolling up the top one, so the selection follows
    // the side the pointer left by.
    EXPECT_EQ(c.selectedRow(), 11);
    c.pointerOverList(-3, 200);
    c.autoScrollTick();
    EXPECT_EQ(c.scrollValue(), 17);
    EXPECT_EQ(c.selectedRow(), 0);

    // The timer ticks by itself until the button is released.
    EXPECT_TRUE(testsupport::waitFor([&c] { return c.scrollValue() == 0; }));
    c.releaseOnList();
    EXPECT_FALSE(c.isAutoScrolling());
    // After the release even a direct tick with the pointer outside must not move the list.
    c.pointerOverList(230, 200);
    c.autoScrollTick();
    EXPECT_EQ(c.scrollValue(), 0);
}

TEST_F(EntryList, OpeningARowShowsItsArticleAndLeavesTheList) {
    // Two indexes are needed: the list shows the words of AHD4b.ind, while the article lookup
    // searches the upper-case keys of ahd4.ind. The references run parallel to ahd4.ind, so the
    // second one belongs to BANK.
    writeWords("AHD4b.ind", {QStringLiteral("apple"), QStringLiteral("bank"), QStringLiteral("cat")});
    writeWords("ahd4.ind", {QStringLiteral("APPLE"), QStringLiteral("BANK"), QStringLiteral("CAT")});
    writeReferences({QStringLiteral("0001p001apple001x"), QStringLiteral("0001p001bank0001x"),
                     QStringLiteral("0001p002cat00001x")});
    writeArticlePages(
        {{QStringLiteral("P001"), QStringLiteral("<head><!--end--><A NAME=\"apple001\">apple<!--end-->"
                                                 "<A NAME=\"bank0001\">bank<!--end-->")}});
    EntryListController& c = controller();
    c.selectRow(1);
    const auto opened = c.openSelectedRow();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->searchText, QStringLiteral("bank"));
    // The page is the head up to its first end mark, an opened table, and the piece of the named
    // anchor alone; apple's piece from the same stored page is left out.
    EXPECT_EQ(opened->page,
              QStringLiteral("<head><!--end--><TABLE><TR><TD><A NAME=\"bank0001\">bank<!--end-->"));
    EXPECT_EQ(opened->searchBox.meaning, QStringLiteral("meaning of bank"));
    EXPECT_EQ(c.selectedRow(), 1);

    // Enter in the search box opens row 0, whatever was typed.
    c.searchTextChanged(QStringLiteral("ca"));
    // Three entries cannot scroll, so row 0 is still "apple" although "ca" was typed.
    EXPECT_EQ(c.openFirstRow()->searchText, QStringLiteral("apple"));

    // A word whose page is not in the archive gives a page of nothing.
    c.selectRow(2);
    // An empty page is still a value. It differs from no page at all, which is what a blocked word
    // gives.
    EXPECT_EQ(c.openSelectedRow()->page, QString());
}

TEST_F(EntryList, TheContentFilter) {
    // Set before controller(), because the lookup takes the filter when it is built.
    core::appState().edition.filterContent = true;
    writeWords("AHD4b.ind", {QStringLiteral("Apple"), QStringLiteral("Arabian Gulf"),
                             QStringLiteral("Israel"), QStringLiteral("Zebra")});
    EntryListController& c = controller();
    EXPECT_EQ(c.rows()[1], QStringLiteral("Persian Gulf"));
    EXPECT_EQ(c.model().data(c.model().index(1)).toString(), QStringLiteral("Persian Gulf"));
    c.selectRow(3);
    // A blocked word gets a blank article view and no meaning, and the row selected before stays
    // selected.
    const auto blocked = c.searchTextChanged(QStringLiteral("Israel"));
    EXPECT_TRUE(blocked.blankArticleView);
    EXPECT_FALSE(blocked.meaning);
    EXPECT_EQ(c.selectedRow(), 3);

    // Renaming a row does not unblock it: row 1 reads "Persian Gulf", yet opening it gives no page
    // and asks for a blank view.
    c.selectRow(1);
    const auto opened = c.openSelectedRow();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->page);
    EXPECT_TRUE(opened->searchBox.blankArticleView);
}

TEST_F(EntryList, NoShortMeaningInTheEditionThatShowsNone) {
    core::appState().edition.editionId = 7;
    core::appState().edition.packDresk = 20;
    EXPECT_FALSE(controller().searchTextChanged(QStringLiteral("W03")).meaning);
    // Only the meaning is withheld; the search still moves the list to W03, entry 2. The second
    // controller() call returns the same list, so its position can be read here.
    EXPECT_EQ(controller().scrollValue(), 2);
}

TEST_F(EntryList, TheFrenchCourseShowsMeaningPages) {
    core::appState().edition.frenchCourse = true;
    QStringList meanings;
    for (int i = 1; i <= 20; ++i)
        meanings << QString::fromUtf16(u"\u0645\u0639\u0646\u06CC ") + QString::number(i);
    // The two files are matched by position: entry n of FrDicM.ind is the meaning of entry n of
    // Frdic.ind.
    writeWords("Frdic.ind", numberedWords(20));
    writeWords("FrDicM.ind", meanings);
    EntryListController& c = controller();
    EXPECT_EQ(c.rows()[0], QStringLiteral("W01"));
    c.setScrollValue(5);
    c.selectRow(2);
    const auto opened = c.openSelectedRow();
    ASSERT_TRUE(opened);
    // Scroll value 5 plus row 2 is entry 7, the eighth word, and so meanings[7].
    EXPECT_EQ(opened->searchText, QStringLiteral("W08"));
    EXPECT_EQ(opened->page, dictionary::buildFrenchMeaningPage(meanings[7]));
    // Opening a row writes its word as the search text but must not scroll the list.
    EXPECT_EQ(c.scrollValue(), 5);
}

}  // namespace
