#include "platform/files/keptfiles.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

// The indexes of a course's archives take a few hundred kilobytes; past these the kept
// bytes start afresh.
constexpr qsizetype kMaxKeptFiles = 32;
constexpr qint64 kMaxKeptBytes = 8 * 1024 * 1024;
// Each kept open file holds a descriptor.
constexpr size_t kMaxOpenFiles = 8;

class KeptBytes {
public:
    std::optional<QByteArray> find(const QString& path) {
        Kept kept;
        {
            QMutexLocker lock(&mutex_);
            const auto found = kept_.constFind(path);
            if (found == kept_.constEnd())
                return std::nullopt;
            kept = *found;
        }
        const auto now = stampOf(path);
        if (now && *now == kept.stamp)
            return kept.bytes;
        QMutexLocker lock(&mutex_);
        const auto found = kept_.find(path);
        if (found != kept_.end() && found->stamp == kept.stamp) {
            total_ -= found->bytes.size();
            kept_.erase(found);
        }
        return std::nullopt;
    }

    void keep(const QString& path, const FileStamp& stamp, const QByteArray& bytes) {
        QMutexLocker lock(&mutex_);
        if (const auto old = kept_.find(path); old != kept_.end()) {
            total_ -= old->bytes.size();
            kept_.erase(old);
        }
        if (bytes.size() > kMaxKeptBytes)
            return;
        if (kept_.size() >= kMaxKeptFiles || total_ + bytes.size() > kMaxKeptBytes) {
            kept_.clear();
            total_ = 0;
        }
        kept_.insert(path, {stamp, bytes});
        total_ += bytes.size();
    }

private:
    struct Kept {
        FileStamp stamp;
        QByteArray bytes;
    };

    QMutex mutex_;
    QHash<QString, Kept> kept_;
    qint64 total_ = 0;
};

KeptBytes& keptBytes() {
    static KeptBytes shared;
    return shared;
}

bool isSameFile(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.mode == b.mode;
}

// A disc or a memory stick must come out when the learner ejects it; a file the program holds
// open keeps its volume busy, so files there are opened for each use instead. Memory sticks in
// NTFS or exFAT are mounted through FUSE on many systems (ntfs-3g, exfat-fuse).
bool isOnRemovableMedia(int fd) {
    struct statfs volume {};
    if (::fstatfs(fd, &volume) != 0)
        return true;
    switch (static_cast<unsigned long>(volume.f_type)) {
    case ISOFS_SUPER_MAGIC:
    case UDF_SUPER_MAGIC:
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

class OpenFiles {
public:
    KeptOpenFile open(const QString& path) {
        QMutexLocker lock(&mutex_);
        const auto found =
            std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) { return kept.path == path; });
        if (found != kept_.end()) {
            const auto now = stampOf(path);
            if (now && isSameFile(*now, found->file->stamp())) {
                std::rotate(found, found + 1, kept_.end());  // now the most recently used
                return {kept_.back().file, now->size};
            }
            kept_.erase(found);
        }
        auto file = std::make_shared<const RawFile>(RawFile::openForReading(path));
        if (!file->isOpen())
            return {};
        if (isOnRemovableMedia(file->handle()))
            return {file, file->size()};
        if (kept_.size() >= kMaxOpenFiles)
            kept_.erase(kept_.begin());
        kept_.push_back({path, file});
        return {file, file->size()};
    }

private:
    struct Kept {
        QString path;
        std::shared_ptr<const RawFile> file;
    };

    QMutex mutex_;
    std::vector<Kept> kept_;  // the most recently used last
};

OpenFiles& openFiles() {
    static OpenFiles shared;
    return shared;
}

}  // namespace

std::optional<QByteArray> keptBytesOf(const QString& nativePath) {
    return keptBytes().find(nativePath);
}

void keepBytesOf(const QString& nativePath, const FileStamp& stamp, qint64 readAt, const QByteArray& bytes) {
    if (stamp.settledAt(readAt))
        keptBytes().keep(nativePath, stamp, bytes);
}

KeptOpenFile openKeptForReading(const QString& nativePath) {
    return openFiles().open(nativePath);
}

}  // namespace platform
