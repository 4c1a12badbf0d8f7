#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

#include "coursedata/bookmarks/bookmarkrecords.h"
#include "coursedata/outcome.h"

namespace core {
class PathManager;
}

namespace coursedata {

// One whole record of the bookmark file with its record number (from 1).
struct NumberedBookmark {
    qint32 recordNumber = 0;
    BookmarkRecord record;
};

// The names of the edition's bookmark file (`TagFileName`) and visit file (`TagDatesFileName`);
// empty while the edition names none. The start routine sets them, so they are asked for at
// each operation.
struct BookmarkFileNames {
    QString bookmarks;
    QString visits;
};
using BookmarkFileNamesSource = std::function<BookmarkFileNames()>;

// What became of a bookmark the learner asked to store.
struct AddedBookmark {
    enum class Slot {
        Appended,   // a new record at the end of the file
        Reused,     // a record rewritten in its slot: a deleted one taken again, or one renamed
        NotStored,  // nothing was written
    };
    Slot slot = Slot::NotStored;
    // Why it was not stored, for the learner: what could not be written and where. Empty when
    // it was stored, and while the edition keeps no bookmarks (there is nothing to store).
    QString failure;
};

// The learner's bookmarks: the bookmark file and the visit file in the learner's folder. Record numbers never change; a deleted record
// stays as a free slot that the next new bookmark takes. Each operation reads the file and
// writes it back whole in one atomic step, read and write together under the folder's write
// lock (platform::changeFile), so a bookmark another program saved meanwhile is kept. While the edition names no bookmark file nothing is
// read or written. A short tail (a file length that is not a whole number of records) is no
// record: it is never read and is dropped by the next write.
class Bookmarks {
public:
    using Clock = std::function<QDateTime()>;

    // `fileNames` names the files at each operation; `clock` gives the time stamped on new
    // bookmarks and visits (empty: the system clock).
    Bookmarks(const core::PathManager& paths, BookmarkFileNamesSource fileNames, Clock clock = {});

    // Why a name cannot be stored, for the learner: the file holds one Windows-1256 byte a
    // character, and a name with characters outside it would come back as something else.
    // Empty when the part of the name that is stored (its first 50 characters) can be.
    static QString nameRefusal(const QString& name);

    // `Module1.AddBookmark`. With `edit`, the first record in use for the page gets the new
    // name (its other fields unchanged); without, the first deleted record is taken: Reused.
    // Otherwise the bookmark is appended (also for an edit of a page without a bookmark). A
    // name that `nameRefusal` refuses is not stored (the caller shows the refusal first), nor a
    // page code that is no bare file name (one holding "..\" or a folder), nor a bookmark whose
    // file cannot be written (a folder another program holds or keeps, a full or read-only
    // disk): the failure says why, and the file is as it was.
    AddedBookmark addBookmark(const QString& pageFile, const QString& name, bool edit) const;

    // `Module1.DeleteBookmark`: deletes the bookmark the learner chose from a list read earlier
    // (marks its record deleted). The record, re-read under the folder's write lock, must still
    // be in use and hold what was read (name, page, date and time); another program may have
    // deleted it and put another bookmark in its slot since. Otherwise, and for a number outside
    // the file, the file is left as it is. True when the bookmark was deleted.
    bool deleteBookmark(qint32 recordNumber, const BookmarkRecord& asRead) const;

    // `Module1.GetBookmarkPageFile`: the record's page code, 12 characters as stored; "" when
    // there is no such record, or when its page code is no bare file name.
    QString getBookmarkPageFile(qint32 recordNumber) const;

    // `Module1.GetBookmarkName`: the name (50 characters as stored) of the first record in use
    // for the page; "" when there is none.
    QString getBookmarkName(const QString& pageFile) const;

    // `Module1.AddBookmarkVisit`: writes a visit of the bookmark into the next 25-byte slot.
    // Not ok, with the failure naming the folder and why, when the visit file cannot be
    // written; nothing is written then.
    Outcome addBookmarkVisit(qint32 recordNumber) const;

    // Every whole record of the bookmark file in file order, deleted ones included.
    std::vector<NumberedBookmark> readBookmarks() const;

    // The files on this machine; empty while the edition names none.
    QString bookmarkFilePath() const;
    QString visitFilePath() const;

    // Whether bookmarks are kept at all: the edition names a bookmark file and there is a
    // learner to keep it for.
    bool isKept() const { return !bookmarkFilePath().isEmpty(); }

private:
    QDateTime now() const;
    QString resolve(const QString& fileName) const;

    const core::PathManager& paths_;
    BookmarkFileNamesSource fileNames_;
    Clock clock_;
};

// The time text of a bookmark: the long time, e.g. "10:05:31 PM" (11 characters).
QString bookmarkTimeText(const QTime& time);

}  // namespace coursedata
