/*
 * Turns stored bookmarks into the rows of the bookmark list, searches such rows, and picks what to
 * launch for a bookmark's book and unit. `bookmarkListRows` splits the page code of each record it
 * shows and takes the session text from the lesson-part table. Its texts stand in the order of
 * `kColumns`, and `findBookmarkRow` relies on that order too, so a column change must be made in
 * all of them.
 */
#include "coursedata/bookmarks/bookmarklist.h"

#include <array>

namespace coursedata {

namespace {

constexpr std::array<BookmarkColumnInfo, BookmarkColumnCount> kColumns = {{
    {"Alarm", 1440},
    {"Bookmark Name", 3500},
    {"Unit", 1000},
    {"Session", 1200},
    {"pageNumber", 1000},
    {"Date", 1560},
    {"Time", 2099},
    {"index", 1000},
    {"Bookname", 1000},
}};

QString dateColumnText(const QString& date) {
    // "YYYYMMDD" becomes "YYYY/MM/DD"; the slashes are added even when the text is too short to
    // fill the fields.
    return date.left(4) + u'/' + date.mid(4, 2) + u'/' + date.mid(6, 2);
}

// The part (1 to 4) of a unit of the multi-pack books; 0 for a unit outside them.
int partOfUnit(const QString& unit) {
    // Units are compared as exact text: "06" is in part 2, while "6" is in none.
    static const std::array<QStringList, 4> units = {
        QStringList{"01", "02", "03", "04", "AA"},
        QStringList{"05", "06", "07", "08", "BB"},
        QStringList{"09", "10", "11", "12", "CC"},
        QStringList{"13", "14", "15", "16", "DD"},
    };
    for (std::size_t part = 0; part < units.size(); ++part) {
        if (units[part].contains(unit))
            return static_cast<int>(part) + 1;
    }
    return 0;
}

}  // namespace

PageCodeParts splitBookmarkPageCode(const QString& pageCode, const PageCodeLayout& layout) {
    const QString code = pageCode.trimmed();
    PageCodeParts parts;
    qsizetype unitAt = code.indexOf(u'U');
    // A leading "U" is taken as part of the book code, so "U1U01L01" splits into book "U1" and
    // unit "01" at widths 1 and 2.
    if (unitAt == 0)
        unitAt = code.indexOf(u'U', 1);
    // With no unit prefix the whole code becomes the book code and the other fields stay empty.
    if (unitAt < 0)
        unitAt = code.size();
    parts.bookCode = code.left(unitAt);
    qsizetype at = unitAt + layout.unitPrefixLength;
    parts.unit = code.mid(at, layout.unitDigits);
    at += layout.unitDigits;
    parts.lessonLetter = code.mid(at, layout.lessonLetterLength);
    at += layout.lessonLetterLength;
    parts.page = code.mid(at, layout.pageDigits);
    return parts;
}

const BookmarkColumnInfo& bookmarkColumn(int column) {
    // `at` throws for a column outside the table; a negative number turns into a huge index and is
    // caught as well.
    return kColumns.at(static_cast<std::size_t>(column));
}

std::vector<BookmarkListRow> bookmarkListRows(const std::vector<NumberedBookmark>& bookmarks,
                                              const PageCodeLayout& layout, const LessonParts& lessonParts) {
    std::vector<BookmarkListRow> rows;
    for (const NumberedBookmark& bookmark : bookmarks) {
        const BookmarkRecord& record = bookmark.record;
        // Skipped records make row positions differ from record numbers, so each row carries its
        // own number.
        if (record.deleted || record.name.trimmed().isEmpty())
            continue;
        const PageCodeParts parts = splitBookmarkPageCode(record.pageFile, layout);
        BookmarkListRow row;
        row.recordNumber = bookmark.recordNumber;
        row.record = bookmark.record;
        // The first text is empty because it belongs to the "Alarm" column.
        row.texts = QStringList{QString(),     record.name.trimmed(),
                                parts.unit,    getCaption(lessonParts, parts.lessonLetter),
                                parts.page,    dateColumnText(record.date),
                                record.time,   QString::number(record.index),
                                parts.bookCode};
        rows.push_back(std::move(row));
    }
    return rows;
}

int findBookmarkRow(const std::vector<QStringList>& rows, const QString& text, BookmarkSearch search) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList& texts = rows[r];
        if (search == BookmarkSearch::Name) {
            if (texts.value(ColumnName).startsWith(text, Qt::CaseInsensitive))
                return static_cast<int>(r);
            continue;
        }
        // The search starts at the name, which leaves out the alarm column. Rows are the outer
        // loop, so an earlier row wins over a match further left in a later one.
        for (qsizetype c = ColumnName; c < texts.size(); ++c) {
            if (texts.at(c).startsWith(text, Qt::CaseInsensitive))
                return static_cast<int>(r);
        }
    }
    return -1;
}

BookmarkLaunch bookmarkLaunch(const QString& bookCode, const QString& unit) {
    using Menu = BookmarkLaunch::Menu;
    const QString book = bookCode.toUpper();
    // Returns 0 for no match, so the tests below can check and keep the number in one step;
    // `first` must therefore be above 0. A character that is no digit gives -1 and falls outside
    // the range.
    auto numberAfter = [&book](QChar letter, int first, int last) {
        if (book.size() != 2 || book[0] != letter)
            return 0;
        const int n = book[1].digitValue();
        return n >= first && n <= last ? n : 0;
    };
    // These books are tested apart because 0 is a valid number here, which `numberAfter` could not
    // tell from a miss. "D2" with unit "06" gives 2, the parts menu and part 2; a unit outside the
    // lists gives no menu and part 0.
    if (book.size() == 2 && book[0] == u'D' && book[1] >= u'0' && book[1] <= u'3') {
        const int part = partOfUnit(unit);
        return {book[1].digitValue(), part > 0 ? Menu::Parts : Menu::None, part};
    }
    if (const int n = numberAfter(u'F', 1, 3))
        return {12, Menu::Gorsewyn, n};
    if (const int n = numberAfter(u'U', 1, 3))
        return {13, Menu::Alvastra, n};
    if (const int n = numberAfter(u'V', 1, 7))
        return {14, Menu::Wrenfold, n};
    if (book == u"AA1")
        return {15, Menu::Session, 1};
    return {};
}

}  // namespace coursedata
