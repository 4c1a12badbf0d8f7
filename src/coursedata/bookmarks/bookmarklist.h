#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "coursedata/book/lessonparts.h"
#include "coursedata/book/pagecode.h"
#include "coursedata/bookmarks/bookmarks.h"

// What the bookmark list shows and does, apart from the window itself.
namespace coursedata {

struct PageCodeParts {
    QString bookCode;
    QString unit;  // the unit digits
    QString lessonLetter;
    QString page;  // the page digits
};

// Cuts a (trimmed) page code: the book code is everything before the first "U" (before the
// second when the code begins with "U"); then the unit prefix, the unit digits, the lesson-part
// letter and the page digits by the layout's widths (its book code width is not used).
// "D0U01L01" gives "D0", "01", "L", "01".
PageCodeParts splitBookmarkPageCode(const QString& pageCode, const PageCodeLayout& layout);

// The columns of the list, in order.
enum BookmarkColumn {
    ColumnAlarm,
    ColumnName,
    ColumnUnit,
    ColumnSession,
    ColumnPage,
    ColumnDate,
    ColumnTime,
    ColumnIndex,
    ColumnBook,
    BookmarkColumnCount
};

struct BookmarkColumnInfo {
    const char* caption;
    int widthTwips;
};

// "Alarm" 1440, "Bookmark Name" 3500, "Unit" 1000, "Session" 1200, "pageNumber" 1000,
// "Date" 1560, "Time" 2099, "index" 1000, "Bookname" 1000.
const BookmarkColumnInfo& bookmarkColumn(int column);

struct BookmarkListRow {
    qint32 recordNumber = 0;
    QStringList texts;  // one per column; the first is empty (it shows the icon)
    BookmarkRecord record;  // as it was read: what a delete of the row must still find
};

// One row per record in use whose trimmed name is not empty, in file order. The session
// column takes the caption of the lesson part whose letter the page code holds
// (`FormMain.GetCaption` on the book's lesson parts).
std::vector<BookmarkListRow> bookmarkListRows(const std::vector<NumberedBookmark>& bookmarks,
                                              const PageCodeLayout& layout, const LessonParts& lessonParts);

enum class BookmarkSearch {
    Name = 0,   // "Bookmark Name": the name column
    Other = 1,  // "Other": any column
};

// The first row (in the order given) with a column text that begins with the text, without
// regard to case; -1 when there is none.
int findBookmarkRow(const std::vector<QStringList>& rows, const QString& text, BookmarkSearch search);

// How the all-packs start page opens the book of a bookmark: the book button to prepare and
// the menu entry to run.
struct BookmarkLaunch {
    enum class Menu { None, Parts, Gorsewyn, Alvastra, Wrenfold, Session };
    int button = 0;
    Menu menu = Menu::None;
    int menuIndex = 0;  // the entry's index (from 1) when there is a menu
    bool operator==(const BookmarkLaunch&) const = default;
};

// The launch of a book code (upper-cased) and unit digits: "D0" to "D3" prepare buttons 0 to 3
// and run part 1 to 4 by the unit ("01"-"04" or "AA" part 1, ... "13"-"16" or "DD" part 4);
// "F1"-"F3" button 12, "U1"-"U3" button 13, "V1"-"V7" button 14, "AA1" button 15 with its
// session 1; any other book button 0 and no menu.
BookmarkLaunch bookmarkLaunch(const QString& bookCode, const QString& unit);

}  // namespace coursedata
