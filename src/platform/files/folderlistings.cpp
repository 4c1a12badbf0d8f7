/*
 * Finds a folder's entry by match key from listings kept in memory, and remembers the last file
 * removed from a folder. One shared object holds both tables under one mutex. A lookup answers
 * from the kept listing while the caller's stamp equals the stored one; otherwise it reads the
 * folder again and keeps the result if the stamp had settled. Writes drop listings by path, while
 * a removal note is checked by comparing stamps.
 */
#include "platform/files/folderlistings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include "platform/text/namematching.h"

namespace platform {
namespace {

// Enough for the folders of a course and a learner; past it the listings start afresh.
constexpr qsizetype kMaxFolders = 512;

struct Listing {
    FileStamp stamp;
    QHash<QString, QString> byKey;  // the first entry of each name match key
};

class FolderListings {
public:
    QString find(const QString& folder, const FileStamp& stamp, const QString& name) {
        const QString key = QDir::cleanPath(folder);
        const QString wanted = nameMatchKey(name);
        // Held through the folder read below as well, so lookups from other threads wait until the
        // listing is done.
        QMutexLocker lock(&mutex_);
        const auto kept = listings_.constFind(key);
        if (kept != listings_.constEnd() && kept->stamp == stamp)
            return kept->byKey.value(wanted);

        // The stamp was taken before this call and the moment before the listing: when the
        // stamp had settled by then, every later change shows as another stamp.
        const qint64 listedAt = nowNs();
        Listing listing{stamp, {}};
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            const QString key = nameMatchKey(entry);
            // Entries that share a key keep the first one listed: with "A.txt" before "a.txt",
            // both names find "A.txt".
            if (!listing.byKey.contains(key))
                listing.byKey.insert(key, entry);
        }
        // Looked up before the listing is moved into the table, which would leave nothing to
        // search here.
        const QString found = listing.byKey.value(wanted);
        if (stamp.settledAt(listedAt)) {
            if (listings_.size() >= kMaxFolders)
                listings_.clear();
            listings_.insert(key, std::move(listing));
        } else {
            // What was kept under this key carries another stamp, so it goes even though nothing
            // replaces it.
            listings_.remove(key);
        }
        return found;
    }

    // Drops the listing of each folder above the path, but not one of the path itself: "/a/b/c"
    // drops "/a/b", then "/a", then "/", where the loop ends.
    void forgetAbove(const QString& path) {
        QMutexLocker lock(&mutex_);
        QString folder = QDir::cleanPath(path);
        for (;;) {
            const qsizetype slash = folder.lastIndexOf(u'/');
            if (slash < 0)
                break;
            folder = slash == 0 ? QStringLiteral("/") : folder.left(slash);
            listings_.remove(folder);
            if (slash == 0)
                break;
        }
    }

    // A second removal in the same folder replaces the first note. A full table is emptied before
    // the insert.
    void noteRemoved(const QString& folder, const QString& name, const FileStamp& folderStamp) {
        QMutexLocker lock(&mutex_);
        if (removed_.size() >= kMaxFolders)
            removed_.clear();
        removed_.insert(folder, {name, folderStamp});
    }

    std::optional<FileStamp> stampAfterRemoving(const QString& folder, const QString& name) {
        QMutexLocker lock(&mutex_);
        const auto removed = removed_.constFind(folder);
        if (removed == removed_.constEnd() || removed->name != name)
            return std::nullopt;
        return removed->stamp;
    }

private:
    struct Removed {
        QString name;
        FileStamp stamp;  // the folder's, right after the removal
    };

    QMutex mutex_;
    QHash<QString, Listing> listings_;
    QHash<QString, Removed> removed_;  // by folder
};

FolderListings& listings() {
    static FolderListings shared;
    return shared;
}

}  // namespace

QString findMatchingEntry(const QString& folder, const FileStamp& folderStamp, const QString& name) {
    return listings().find(folder, folderStamp, name);
}

void forgetFolderListings(const QString& nativePath) {
    listings().forgetAbove(QFileInfo(nativePath).absoluteFilePath());
}

void noteRemovedFile(const QString& nativePath) {
    const QFileInfo file(nativePath);
    const QString folder = QDir::cleanPath(file.absolutePath());
    // Taken after the removal, so the stamp already includes that change; if the folder cannot be
    // reached, no note is made.
    if (const auto stamp = stampOf(folder))
        listings().noteRemoved(folder, file.fileName(), *stamp);
}

bool isRemovedFile(const QString& folder, const FileStamp& folderStamp, const QString& name) {
    // Without a note for this name the left side is empty, which equals no stamp, so the answer is
    // false.
    return stampAfterRemoving(folder, name) == folderStamp;
}

std::optional<FileStamp> stampAfterRemoving(const QString& folder, const QString& name) {
    return listings().stampAfterRemoving(QDir::cleanPath(folder), name);
}

}  // namespace platform
