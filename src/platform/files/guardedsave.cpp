#include "platform/files/guardedsave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRecursiveMutex>
#include <atomic>
#include <cerrno>

#include "platform/files/filechanges.h"
#include "platform/logging.h"

namespace platform {

namespace {

struct HeldFolder {
    int descriptor = -1;
    int depth = 0;
};

// One guarded save at a time in this process: the mutex is held for as long as a folder's write
// lock is, so a thread that holds one may take it again, and the table needs no owner thread.
QRecursiveMutex& saveMutex() {
    static QRecursiveMutex mutex;
    return mutex;
}

QHash<QString, HeldFolder>& heldFolders() {
    static QHash<QString, HeldFolder> held;
    return held;
}

void warnOnceWithoutLock(const QString& folder, int error) {
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        qCWarning(lcPlatform) << "saves in" << folder << "go on without a folder lock:" << qt_error_string(error);
}

}  // namespace

std::optional<FileSnapshot> snapshotOf(const QString& nativePath) {
    if (nativePath.isEmpty())
        return std::nullopt;
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(nativePath) && !QFileInfo(nativePath).isSymLink())
            return FileSnapshot{};
        return std::nullopt;
    }
    return FileSnapshot{true, file.readAll()};
}

FolderWriteLock::FolderWriteLock(const QString& nativeFolder) {
    saveMutex().lock();
    if (nativeFolder.isEmpty())
        return;
    const int descriptor =
        ::open(QFile::encodeName(nativeFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info {};
    if (descriptor < 0 || ::fstat(descriptor, &info) != 0) {
        const int error = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        // A folder that is not there yet holds no file to keep: its first save makes it.
        if (error != ENOENT)
            warnOnceWithoutLock(nativeFolder, error);
        return;
    }
    const QString key = QString::number(info.st_dev) + u':' + QString::number(info.st_ino);
    auto held = heldFolders().find(key);
    if (held != heldFolders().end()) {
        ::close(descriptor);
        ++held->depth;
        key_ = key;
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(descriptor, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        warnOnceWithoutLock(nativeFolder, errno);
        ::close(descriptor);
        return;
    }
    heldFolders().insert(key, HeldFolder{descriptor, 1});
    key_ = key;
}

FolderWriteLock::~FolderWriteLock() {
    if (!key_.isEmpty()) {
        auto held = heldFolders().find(key_);
        if (held != heldFolders().end() && --held->depth == 0) {
            ::close(held->descriptor);  // closing the last descriptor lets go of the lock
            heldFolders().erase(held);
        }
    }
    saveMutex().unlock();
}

GuardedSave saveIfUnchanged(const QString& nativePath, const QByteArray& bytes, const FileSnapshot& basis,
                            FileAccess access, QString* error) {
    const FolderWriteLock lock(QFileInfo(nativePath).absolutePath());
    const std::optional<FileSnapshot> now = snapshotOf(nativePath);
    if (!now) {
        if (error)
            *error = QStringLiteral("the file cannot be read again before it is written");
        return GuardedSave::Failed;
    }
    if (*now != basis) {
        qCInfo(lcPlatform) << "not saved over a file that changed since it was read:" << nativePath;
        return GuardedSave::ChangedOnDisk;
    }
    return saveFileAtomically(nativePath, bytes, access, error) ? GuardedSave::Saved : GuardedSave::Failed;
}

FileChange changeFile(const QString& nativePath,
                      const std::function<std::optional<QByteArray>(const FileSnapshot& current)>& change,
                      FileAccess access, QString* error) {
    if (nativePath.isEmpty())
        return FileChange::Unreadable;
    const FolderWriteLock lock(QFileInfo(nativePath).absolutePath());
    const std::optional<FileSnapshot> current = snapshotOf(nativePath);
    if (!current) {
        if (error)
            *error = QStringLiteral("the file cannot be read");
        return FileChange::Unreadable;
    }
    const std::optional<QByteArray> bytes = change(*current);
    if (!bytes)
        return FileChange::LeftAlone;
    return saveFileAtomically(nativePath, *bytes, access, error) ? FileChange::Saved : FileChange::Failed;
}

}  // namespace platform
