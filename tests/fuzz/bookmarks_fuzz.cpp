// The learner's bookmark files from outside: a bookmark file and a visit file are read, and a
// series of bookmark operations is run on them as the bookmark windows run them.
//
// Input: the bookmark file and the visit file as length-prefixed parts, then operations, each
// an operation byte and its arguments (a record number byte; a page byte; a name length byte
// and the name's bytes; for a delete, a byte choosing the record the list read and, for another
// record than the one deleted, its number byte).
//
// Properties: one bookmark operation changes at most one record; what the store writes reads
// back (a bookmark's name and page, a visit's record number); a new bookmark's outcome says
// what it did to the file (appended, a slot reused, or nothing, with the reason); a delete
// deletes the record only while it still holds what the list read, and says so; a page code
// that would lead out of the learner's folder is never handed back; a visit leaves the
// bookmarks and the earlier visits alone.
#include <QFile>
#include <QFileInfo>

#include "core/state/appstate.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/fuzzprogramstate.h"
#include "platform/files/winpath.h"
#include "platform/text/codepages.h"

namespace {

using namespace coursedata;

// Operations run per input.
constexpr int MaxOperations = 24;
constexpr int PageWidth = 12;
// The bookmark records' texts are in the Windows ANSI code page.
constexpr platform::CodePage BookmarkCodePage = platform::CodePage::Windows1252;

struct Files {
    QString tags;
    QString visits;
};

Files setUp(const QByteArray& tags, const QByteArray& visits) {
    const QString folder = fuzzing::ProgramState::instance().learnerFolder();
    Files files{folder + QStringLiteral("/Fuzz.tag"), folder + QStringLiteral("/FuzzDates.tag")};
    for (const auto& [path, bytes] : {std::pair{files.tags, tags}, std::pair{files.visits, visits}}) {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size());
    }
    return files;
}

// The whole records of the bookmark file as stored.
QList<QByteArray> records(const QString& path) {
    const QByteArray bytes = fuzzing::readFile(path);
    QList<QByteArray> list;
    for (qsizetype at = 0; at + kBookmarkRecordSize <= bytes.size(); at += kBookmarkRecordSize)
        list.append(bytes.mid(at, kBookmarkRecordSize));
    return list;
}

// The records that differ between two readings, an appended record counted as one.
int changedRecords(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    int changed = static_cast<int>(std::abs(after.size() - before.size()));
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        changed += before[i] != after[i] ? 1 : 0;
    return changed;
}

// The one record that changed or was appended; -1 when none did.
qsizetype changedRecord(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (i >= before.size() || before[i] != after[i])
            return i;
    }
    return -1;
}

// The page code a record hands back: the page code as stored, or nothing when it would lead
// out of the learner's folder (a folder or "..\" in it), as a page code from a file written
// elsewhere may.
QString handedBack(const QString& stored) {
    const QString trimmed = stored.trimmed();
    return trimmed.isEmpty() || platform::isPlainFileName(trimmed) ? stored : QString();
}

QString padded(const QString& text, int width) {
    return text.left(width).leftJustified(width, u' ');
}

class Operations {
public:
    Operations(const Bookmarks& bookmarks, const Files& files, fuzzing::InputParts& input)
        : bookmarks_(bookmarks), files_(files), input_(input) {}

    void runNext() {
        const quint8 code = input_.byte();
        const QList<QByteArray> before = records(files_.tags);
        switch (code % 5) {
            case 0:
            case 1: add(before, code % 5 == 1); break;
            case 2: remove(before); break;
            case 3: visit(before); break;
            case 4: read(before); break;
        }
        FUZZ_CHECK(changedRecords(before, records(files_.tags)) <= 1);
    }

private:
    // A page of a record (by the number byte), or a page code of its own.
    QString page(const QList<QByteArray>& before) {
        const quint8 choice = input_.byte();
        if (choice < 128 && !before.isEmpty())
            return readBookmarkRecord(before[choice % before.size()]).pageFile.trimmed();
        return QStringLiteral("D%1U0%2L0%3").arg(choice % 4).arg(choice % 7).arg(choice % 3);
    }

    qint32 recordNumber(const QList<QByteArray>& before) {
        return static_cast<qint32>(input_.byte() % (before.size() + 2));
    }

    QString name() {
        const int length = input_.byte() % 64;
        QByteArray bytes;
        for (int i = 0; i < length; ++i)
            bytes.append(static_cast<char>(input_.byte()));
        return fuzzing::decoded(bytes, BookmarkCodePage);
    }

    void add(const QList<QByteArray>& before, bool edit) {
        const QString pageFile = page(before);
        const QString newName = name();
        const AddedBookmark added = bookmarks_.addBookmark(pageFile, newName, edit);
        const QList<QByteArray> after = records(files_.tags);
        // The outcome tells what was done to the file: a record more, one rewritten in its slot
        // (the same bytes again when a rename gives the name it had), or none.
        switch (added.slot) {
            case AddedBookmark::Slot::Appended: FUZZ_CHECK(after.size() == before.size() + 1); break;
            case AddedBookmark::Slot::Reused: FUZZ_CHECK(after.size() == before.size()); break;
            case AddedBookmark::Slot::NotStored: FUZZ_CHECK(after == before && !added.failure.isEmpty()); break;
        }
        const qsizetype changed = changedRecord(before, after);
        if (changed < 0 || !fuzzing::storable(newName, BookmarkCodePage) ||
            !fuzzing::storable(pageFile, BookmarkCodePage) || pageFile.size() > PageWidth)
            return;
        const BookmarkRecord written = readBookmarkRecord(after[changed]);
        FUZZ_CHECK(written.name == padded(newName, kBookmarkNameWidth));
        FUZZ_CHECK(!written.deleted);
        if (edit)
            FUZZ_CHECK(bookmarks_.getBookmarkName(pageFile) == padded(newName, kBookmarkNameWidth));
        else
            FUZZ_CHECK(written.pageFile == padded(pageFile, PageWidth));
    }

    // The delete of the bookmark list: of a record as a list read it, which is the record of
    // that number or, as in a list read before another program changed the file, another one.
    void remove(const QList<QByteArray>& before) {
        const qint32 number = recordNumber(before);
        const qint32 listed = input_.byte() < 192 ? number : recordNumber(before);
        const BookmarkRecord asRead =
            listed >= 1 && listed <= before.size() ? readBookmarkRecord(before[listed - 1]) : BookmarkRecord{};
        const bool deleted = bookmarks_.deleteBookmark(number, asRead);
        const QList<QByteArray> after = records(files_.tags);
        const bool inFile = number >= 1 && number <= before.size();
        const BookmarkRecord now = inFile ? readBookmarkRecord(before[number - 1]) : BookmarkRecord{};
        const bool same = inFile && !now.deleted && now.name == asRead.name && now.pageFile == asRead.pageFile &&
                          now.date == asRead.date && now.time == asRead.time;
        FUZZ_CHECK(deleted == same);
        if (deleted)
            FUZZ_CHECK(after[number - 1] == deletedBookmarkRecordBytes());
        else
            FUZZ_CHECK(after == before);
    }

    void visit(const QList<QByteArray>& before) {
        const qint32 number = recordNumber(before);
        const QByteArray old = fuzzing::readFile(files_.visits);
        FUZZ_CHECK(bookmarks_.addBookmarkVisit(number).ok);
        const QByteArray now = fuzzing::readFile(files_.visits);
        FUZZ_CHECK(records(files_.tags) == before);
        const qsizetype slot = now.size() - kBookmarkVisitSlotSize;
        FUZZ_CHECK(slot >= 0 && now.left(std::min(slot, old.size())) == old.left(std::min(slot, old.size())));
        FUZZ_CHECK(readBookmarkVisit(now.mid(slot)).bookmarkNumber == number);
    }

    void read(const QList<QByteArray>& before) {
        const qint32 number = recordNumber(before);
        const QString pageFile = bookmarks_.getBookmarkPageFile(number);
        if (number >= 1 && number <= before.size())
            FUZZ_CHECK(pageFile == handedBack(readBookmarkRecord(before[number - 1]).pageFile));
        else
            FUZZ_CHECK(pageFile.isEmpty());
        bookmarks_.getBookmarkName(page(before));
        FUZZ_CHECK(static_cast<qsizetype>(bookmarks_.readBookmarks().size()) == before.size());
    }

    const Bookmarks& bookmarks_;
    const Files& files_;
    fuzzing::InputParts& input_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::ProgramState& state = fuzzing::ProgramState::instance();
    fuzzing::InputParts input(data, size);
    const QByteArray tags = input.next();
    const QByteArray visits = input.next();
    const Files files = setUp(tags, visits);

    const Bookmarks bookmarks(
        state.paths(), [] { return BookmarkFileNames{QStringLiteral("Fuzz.tag"), QStringLiteral("FuzzDates.tag")}; },
        [] { return QDateTime(QDate(2024, 6, 1), QTime(22, 5, 31)); });
    FUZZ_CHECK(QFileInfo(bookmarks.bookmarkFilePath()) == QFileInfo(files.tags));
    Operations operations(bookmarks, files, input);
    for (int i = 0; i < MaxOperations && !input.atEnd(); ++i)
        operations.runNext();
    return 0;
}
