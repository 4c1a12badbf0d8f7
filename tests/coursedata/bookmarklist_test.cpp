/*
 * Checks how saved page bookmarks become list rows: splitting a page code into its parts, building
 * the rows from numbered records, searching them, and choosing the menu a bookmark opens. The
 * tests pass values straight to free functions and compare what comes back, so no bookmark file or
 * fixture is involved. Most are tables, where a new case is one more line and the failure message
 * names the row that broke.
 */
#include <gtest/gtest.h>

#include "coursedata/bookmarks/bookmarklist.h"

using namespace coursedata;

namespace {

// The defaults describe an eight-character code: 2 for the book, 1 prefix, 2 unit digits, 1 letter
// and 2 page digits, as in "D0U01L01".
PageCodeLayout layout(int unitDigits = 2, int letterLength = 1, int pageDigits = 2) {
    PageCodeLayout l;
    l.bookCodeLength = 2;
    l.unitPrefixLength = 1;
    l.unitDigits = unitDigits;
    l.lessonLetterLength = letterLength;
    l.pageDigits = pageDigits;
    return l;
}

TEST(BookmarkList, SplitPageCodes) {
    struct Row {
        const char* code;
        PageCodeLayout layout;
        const char* book;
        const char* unit;
        const char* letter;
        const char* page;
    };
    // "AA1" has three characters although the layout says two, so the split cannot simply cut the
    // book code at the configured length. The last row changes the other widths: 3 unit digits, a
    // 2-letter lesson mark and 1 page digit turn "V3U012Gr1" into V3, 012, Gr and 1.
    const Row rows[] = {
        {"D0U01L01    ", layout(), "D0", "01", "L", "01"},
        {"U1U05A02", layout(), "U1", "05", "A", "02"},  // a book code beginning with "U"
        {"AA1U01L01", layout(), "AA1", "01", "L", "01"},
        {"D0UAAq01", layout(), "D0", "AA", "q", "01"},
        {"V3U012Gr1", layout(3, 2, 1), "V3", "012", "Gr", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const PageCodeParts parts = splitBookmarkPageCode(QString::fromLatin1(row.code), row.layout);
        EXPECT_EQ(parts.bookCode, QString::fromLatin1(row.book));
        EXPECT_EQ(parts.unit, QString::fromLatin1(row.unit));
        EXPECT_EQ(parts.lessonLetter, QString::fromLatin1(row.letter));
        EXPECT_EQ(parts.page, QString::fromLatin1(row.page));
    }
}

TEST(BookmarkList, RowsOfRecordsInUse) {
    // Name and page are padded to 50 and 12 characters, as a record read from the file holds them,
    // so the rows must also cope with trailing blanks.
    auto record = [](const char* name, const char* page, bool deleted = false) {
        BookmarkRecord r;
        r.name = QString::fromLatin1(name).leftJustified(50);
        r.pageFile = QString::fromLatin1(page).leftJustified(12);
        r.date = QStringLiteral("14030312");
        r.time = QStringLiteral("9:05:31 AM ");
        r.deleted = deleted;
        return r;
    };
    const std::vector<NumberedBookmark> bookmarks = {
        {1, record("First", "D0U01L01")},
        {2, record("Gone", "D0U01L02", true)},
        {3, record("   ", "D0U01L03")},
        {4, record("Video", "D1U12F03")},
    };
    LessonParts parts(2);
    parts[0].letter = QStringLiteral("L");
    parts[0].caption = QStringLiteral("Lesson");
    parts[1].letter = QStringLiteral("F");
    parts[1].caption = QStringLiteral("Video");
    const std::vector<BookmarkListRow> rows = bookmarkListRows(bookmarks, layout(), parts);
    // Record 2 is deleted and record 3 has a blank name, so two rows remain. They keep the record
    // numbers 1 and 4, which are not row positions: a caller must use recordNumber to reach the
    // file.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].recordNumber, 1);
    EXPECT_EQ(rows[0].texts, (QStringList{"", "First", "01", "Lesson", "01", "1403/03/12", "9:05:31 AM ", "0", "D0"}));
    EXPECT_EQ(rows[1].recordNumber, 4);
    EXPECT_EQ(rows[1].texts.value(ColumnSession), QStringLiteral("Video"));
    EXPECT_EQ(rows[1].texts.value(ColumnUnit), QStringLiteral("12"));
}

TEST(BookmarkList, FindByNameOrAnyColumn) {
    const std::vector<QStringList> rows = {
        {"", "Verbs", "01", "Lesson", "02", "1403/03/12", "9:05:31 AM ", "0", "D0"},
        {"", "Lesson two", "05", "Video", "01", "1403/04/01", "10:00:00 PM", "0", "D1"},
    };
    struct Row {
        const char* text;
        BookmarkSearch search;
        int found;
    };
    const Row cases[] = {
        {"verb", BookmarkSearch::Name, 0},  // the name column, without regard to case
        {"Lesson", BookmarkSearch::Name, 1},  // not the session column of row 0
        {"05", BookmarkSearch::Name, -1},
        {"Lesson", BookmarkSearch::Other, 0},  // any column
        {"d1", BookmarkSearch::Other, 1},
        {"1403/04", BookmarkSearch::Other, 1},
        {"10:00", BookmarkSearch::Other, 1},
        {"zzz", BookmarkSearch::Other, -1},
    };
    // The result is the zero-based index of the first matching row, or -1 when no row matches.
    for (const Row& c : cases)
        EXPECT_EQ(findBookmarkRow(rows, QString::fromLatin1(c.text), c.search), c.found) << c.text;
}

TEST(BookmarkList, LaunchOfEachBook) {
    using Menu = BookmarkLaunch::Menu;
    struct Row {
        const char* book;
        const char* unit;
        BookmarkLaunch launch;
    };
    // Each launch lists book index, menu and part. The unit can decide the part: D3 opens part 3
    // for "CC" but part 4 for "16". A known book with an unusable unit keeps its index, as D2 with
    // "17" gives {2, None, 0}, while an unknown book gives index 0, which D0 has too, so callers
    // must look at the menu.
    const Row rows[] = {
        {"D0", "01", {0, Menu::Parts, 1}}, {"D1", "AA", {1, Menu::Parts, 1}}, {"D2", "08", {2, Menu::Parts, 2}},
        {"D3", "CC", {3, Menu::Parts, 3}}, {"D3", "16", {3, Menu::Parts, 4}}, {"D2", "17", {2, Menu::None, 0}},
        {"F2", "01", {12, Menu::Gorsewyn, 2}}, {"U3", "01", {13, Menu::Alvastra, 3}},
        {"V7", "01", {14, Menu::Wrenfold, 7}}, {"v1", "01", {14, Menu::Wrenfold, 1}},
        {"AA1", "01", {15, Menu::Session, 1}}, {"V8", "01", {0, Menu::None, 0}},
        {"XX", "01", {0, Menu::None, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.book) + " " + row.unit);
        EXPECT_EQ(bookmarkLaunch(QString::fromLatin1(row.book), QString::fromLatin1(row.unit)), row.launch);
    }
}

}  // namespace
