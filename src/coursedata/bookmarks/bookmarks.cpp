#include "coursedata/bookmarks/bookmarks.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <functional>
#include <optional>

#include "core/paths/pathmanager.h"
#include "coursedata/logging.h"
#include "coursedata/text/timetext.h"
#include "platform/files/guardedsave.h"
#include "platform/files/winpath.h"
#include "platform/text/codepages.h"

namespace coursedata {

namespace {

qsizetype wholeRecords(const QByteArray& bytes) {
    return bytes.size() / kBookmarkRecordSize;
}

QByteArrayView recordAt(const QByteArray& bytes, qsizetype number) {
    return QByteArrayView(bytes).sliced((number - 1) * kBookmarkRecordSize, kBookmarkRecordSize);
}

// A bookmark's page code becomes the page code of files the page window reads and writes: one
// that is no bare file name (holding "..\" or a folder) is neither stored nor handed back.
bool isUsablePageFile(const QString& pageFile) {
    const QString trimmed = pageFile.trimmed();
    if (trimmed.isEmpty() || platform::isPlainFileName(trimmed))
        return true;
    qCWarning(lcCoursedata) << "refused a bookmark page that would lead out of its folder:" << trimmed;
    return false;
}

bool samePage(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Why nothing could be written in `folder`, in the learner's words where the folder shows it: a
// folder (or a disk) that is read-only, a full disk. Otherwise `error`, the save's own reason.
QString notWrittenReason(const QString& folder, const QString& error) {
    const QFileInfo info(folder);
    const QStorageInfo disk(folder);
    if (info.isDir() && (disk.isReadOnly() || !info.isWritable()))
        return QStringLiteral("the folder is read-only");
    if (info.isDir() && disk.isValid() && disk.bytesAvailable() == 0)
        return QStringLiteral("the disk is full");
    return error;
}

// Reads the file, changes it and saves it as one step that no other save of it can enter (another
// program's included), so that what another writer saved in between is never written over. A
// file that exists but cannot be read is not changed. Empty when the change was saved or left
// alone; else why the file could not be changed, for the learner, without naming the folder.
QString change(const QString& path, const std::function<std::optional<QByteArray>(QByteArray bytes)>& edit) {
    const QString folder = QFileInfo(path).absolutePath();
    // Taken here before the change takes it again (a save shares the lock its thread holds), so
    // that a folder another program holds is told apart from a disk that refuses the write.
    const platform::FolderWriteLock lock(folder);
    if (!lock.isHeld())
        return QStringLiteral("another program is writing in it just now");
    QString error;
    const platform::FileChange result = platform::changeFile(
        path, [&edit](const platform::FileSnapshot& current) { return edit(current.bytes); },
        platform::FileAccess::Shared, &error);
    if (result != platform::FileChange::Unreadable && result != platform::FileChange::Failed)
        return {};
    qCWarning(lcCoursedata) << "cannot change" << path << error;
    return notWrittenReason(
        folder, error.isEmpty() ? QStringLiteral("the file %1 cannot be written").arg(path) : error);
}

// What the learner is told of a change of a bookmark file that was not saved: the folder and why.
QString bookmarkNotSavedText(const QString& what, const QString& path, const QString& why) {
    return QStringLiteral("%1 could not be saved in %2: %3.").arg(what, QFileInfo(path).absolutePath(), why);
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace

QString bookmarkTimeText(const QTime& time) {
    return QLocale::c().toString(time, QStringLiteral("h:mm:ss AP"));
}

Bookmarks::Bookmarks(const core::PathManager& paths, BookmarkFileNamesSource fileNames, Clock clock)
    : paths_(paths), fileNames_(std::move(fileNames)), clock_(std::move(clock)) {
}

QDateTime Bookmarks::now() const {
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

QString Bookmarks::resolve(const QString& fileName) const {
    if (fileName.trimmed().isEmpty())
        return {};
    return platform::resolvePath(paths_.filePath(fileName));
}

QString Bookmarks::bookmarkFilePath() const {
    return resolve(fileNames_().bookmarks);
}

QString Bookmarks::visitFilePath() const {
    return resolve(fileNames_().visits);
}

QString Bookmarks::nameRefusal(const QString& name) {
    const QString lacking = platform::charactersNotHeld(name.left(kBookmarkNameWidth), kBookmarkCodePage);
    if (lacking.isEmpty())
        return {};
    return QStringLiteral(
               "The bookmark cannot be saved under this name: the bookmark file cannot hold "
               "the characters %1")
        .arg(lacking);
}

AddedBookmark Bookmarks::addBookmark(const QString& pageFile, const QString& name, bool edit) const {
    const QString path = bookmarkFilePath();
    if (path.isEmpty())
        return {};
    if (const QString refusal = nameRefusal(name); !refusal.isEmpty()) {
        qCWarning(lcCoursedata).noquote() << "bookmark not stored:" << refusal;
        return {AddedBookmark::Slot::NotStored, refusal};
    }
    if (!isUsablePageFile(pageFile))
        return {AddedBookmark::Slot::NotStored,
                QStringLiteral("The bookmark cannot be saved: the page code %1 is no plain file name.")
                    .arg(pageFile.trimmed())};
    const QDateTime stamp = now();
    BookmarkRecord record;
    record.pageFile = pageFile;
    record.name = name;
    record.date = toPersianDateText(stamp.date());
    record.time = bookmarkTimeText(stamp.time());

    AddedBookmark::Slot slot = AddedBookmark::Slot::Appended;
    const QString error = change(path, [&](QByteArray bytes) -> std::optional<QByteArray> {
        const qsizetype count = wholeRecords(bytes);
        bytes.truncate(count * kBookmarkRecordSize);
        for (qsizetype n = 1; n <= count; ++n) {
            const BookmarkRecord stored = readBookmarkRecord(recordAt(bytes, n));
            const qsizetype offset = (n - 1) * kBookmarkRecordSize;
            if (edit && !stored.deleted && samePage(stored.pageFile, pageFile)) {
                bytes.replace(offset + kBookmarkNameOffset, kBookmarkNameWidth, bookmarkNameBytes(name));
                slot = AddedBookmark::Slot::Reused;
                return bytes;
            }
            if (!edit && stored.deleted) {
                bytes.replace(offset, kBookmarkRecordSize, bookmarkRecordBytes(record));
                slot = AddedBookmark::Slot::Reused;
                return bytes;
            }
        }
        slot = AddedBookmark::Slot::Appended;
        bytes.append(bookmarkRecordBytes(record));
        return bytes;
    });
    if (!error.isEmpty())
        return {AddedBookmark::Slot::NotStored, bookmarkNotSavedText(QStringLiteral("The bookmark"), path, error)};
    return {slot, {}};
}

bool Bookmarks::deleteBookmark(qint32 recordNumber, const BookmarkRecord& asRead) const {
    const QString path = bookmarkFilePath();
    if (path.isEmpty())
        return false;
    bool deleted = false;
    const QString error = change(path, [&](QByteArray bytes) -> std::optional<QByteArray> {
        const qsizetype count = wholeRecords(bytes);
        if (recordNumber < 1 || recordNumber > count)
            return std::nullopt;
        const BookmarkRecord now = readBookmarkRecord(recordAt(bytes, recordNumber));
        if (now.deleted || now.name != asRead.name || now.pageFile != asRead.pageFile || now.date != asRead.date ||
            now.time != asRead.time) {
            qCInfo(lcCoursedata) << "bookmark" << recordNumber << "changed since it was listed; not deleted";
            return std::nullopt;
        }
        bytes.truncate(count * kBookmarkRecordSize);
        bytes.replace((recordNumber - 1) * kBookmarkRecordSize, kBookmarkRecordSize, deletedBookmarkRecordBytes());
        deleted = true;
        return bytes;
    });
    return error.isEmpty() && deleted;
}

QString Bookmarks::getBookmarkPageFile(qint32 recordNumber) const {
    const QByteArray bytes = readWhole(bookmarkFilePath());
    if (recordNumber < 1 || recordNumber > wholeRecords(bytes))
        return {};
    const QString pageFile = readBookmarkRecord(recordAt(bytes, recordNumber)).pageFile;
    return isUsablePageFile(pageFile) ? pageFile : QString();
}

QString Bookmarks::getBookmarkName(const QString& pageFile) const {
    for (const NumberedBookmark& bookmark : readBookmarks()) {
        if (!bookmark.record.deleted && samePage(bookmark.record.pageFile, pageFile))
            return bookmark.record.name;
    }
    return {};
}

std::vector<NumberedBookmark> Bookmarks::readBookmarks() const {
    const QByteArray bytes = readWhole(bookmarkFilePath());
    std::vector<NumberedBookmark> bookmarks;
    const qsizetype count = wholeRecords(bytes);
    for (qsizetype n = 1; n <= count; ++n)
        bookmarks.push_back({static_cast<qint32>(n), readBookmarkRecord(recordAt(bytes, n))});
    return bookmarks;
}

Outcome Bookmarks::addBookmarkVisit(qint32 recordNumber) const {
    const QString path = visitFilePath();
    if (path.isEmpty())
        return {};
    const QDateTime stamp = now();
    const QByteArray visit =
        bookmarkVisitBytes({recordNumber, toPersianDateText(stamp.date()), bookmarkTimeText(stamp.time())});
    const QString error = change(path, [&visit](QByteArray bytes) -> std::optional<QByteArray> {
        // Files of the Windows program end with a slot's 23 written bytes; rounding the slot
        // count to the nearest whole number gives the next free slot for those and for whole
        // slots alike.
        const qsizetype slot = qRound(static_cast<double>(bytes.size()) / kBookmarkVisitSlotSize) + 1;
        const qsizetype offset = (slot - 1) * kBookmarkVisitSlotSize;
        bytes.resize(std::max(bytes.size(), offset + kBookmarkVisitSlotSize), '\0');
        bytes.replace(offset, kBookmarkVisitSlotSize, visit);
        return bytes;
    });
    if (!error.isEmpty())
        return {false, {}, bookmarkNotSavedText(QStringLiteral("The visit of this bookmark"), path, error)};
    return {};
}

}  // namespace coursedata
