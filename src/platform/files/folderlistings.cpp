#include "platform/files/folderlistings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace platform {
namespace {

// Enough for the folders of a course and a learner; past it the listings start afresh.
constexpr qsizetype kMaxFolders = 512;

struct Listing {
    FileStamp stamp;
    QHash<QString, QString> byFoldedName;  // the first entry of each case-folded name
};

class FolderListings {
public:
    QString find(const QString& folder, const FileStamp& stamp, const QString& name) {
        const QString key = QDir::cleanPath(folder);
        const QString folded = name.toCaseFolded();
        QMutexLocker lock(&mutex_);
        const auto kept = listings_.constFind(key);
        if (kept != listings_.constEnd() && kept->stamp == stamp)
            return kept->byFoldedName.value(folded);

        // The stamp was taken before this call and the moment before the listing: when the
        // stamp had settled by then, every later change shows as another stamp.
        const qint64 listedAt = nowNs();
        Listing listing{stamp, {}};
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            const QString entryFolded = entry.toCaseFolded();
            if (!listing.byFoldedName.contains(entryFolded))
                listing.byFoldedName.insert(entryFolded, entry);
        }
        const QString found = listing.byFoldedName.value(folded);
        if (stamp.settledAt(listedAt)) {
            if (listings_.size() >= kMaxFolders)
                listings_.clear();
            listings_.insert(key, std::move(listing));
        } else {
            listings_.remove(key);
        }
        return found;
    }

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

private:
    QMutex mutex_;
    QHash<QString, Listing> listings_;
};

FolderListings& listings() {
    static FolderListings shared;
    return shared;
}

}  // namespace

QString findEntryWithoutCase(const QString& folder, const FileStamp& folderStamp, const QString& name) {
    return listings().find(folder, folderStamp, name);
}

void forgetFolderListings(const QString& nativePath) {
    listings().forgetAbove(QFileInfo(nativePath).absoluteFilePath());
}

}  // namespace platform
