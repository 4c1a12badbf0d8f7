#include "platform/runtime/datafolderlock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <cerrno>

#include "platform/logging.h"

namespace platform {

namespace {

// What a holder writes of itself is read back by other programs: at most this much of it.
constexpr qsizetype kMaxHolderBytes = 2048;
constexpr qsizetype kMaxHolderField = 120;

struct HeldLock {
    int descriptor = -1;
    bool writable = false;
    int users = 0;
    QString folder;    // as it was taken, for the saves that look for it
    QString program;   // what this program wrote of itself, written again when taken back
    QString identity;  // of the folder locked: the one taken, or the one since put in its place
};

QMutex& tableMutex() {
    static QMutex mutex;
    return mutex;
}

// Keyed by the identity of the folder when it was taken, which the holders keep for their
// release; a folder put in its place later is known by HeldLock::identity.
QHash<QString, HeldLock>& heldLocks() {
    static QHash<QString, HeldLock> held;
    return held;
}

QHash<QString, HeldLock>::iterator heldFolder(const QString& identity) {
    QHash<QString, HeldLock>& held = heldLocks();
    for (auto entry = held.begin(); entry != held.end(); ++entry) {
        if (entry->identity == identity)
            return entry;
    }
    return held.end();
}

QString userName() {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::getuid());
}

// A field another program wrote, fit for a message: printable characters only, not too long.
QString printable(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (c.isPrint())
            kept.append(c);
    }
    return kept.left(kMaxHolderField).trimmed();
}

bool processRuns(qint64 id) {
    return id > 0 && (::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM);
}

DataFolderLock::Holder readHolder(int descriptor) {
    QByteArray bytes(kMaxHolderBytes, '\0');
    const ssize_t got = ::pread(descriptor, bytes.data(), static_cast<size_t>(bytes.size()), 0);
    bytes.truncate(got > 0 ? got : 0);
    DataFolderLock::Holder holder;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QString value = printable(QString::fromUtf8(line.mid(equals + 1)));
        if (key == "process") {
            bool ok = false;
            const qint64 id = value.toLongLong(&ok);
            holder.processId = ok && processRuns(id) ? id : 0;
        } else if (key == "user") {
            holder.user = value;
        } else if (key == "program") {
            holder.program = value;
        }
    }
    return holder;
}

void writeHolder(int descriptor, const QString& program) {
    const QByteArray text = "process=" + QByteArray::number(qint64(::getpid())) + "\nuser=" +
                            userName().toUtf8() + "\nprogram=" + printable(program).toUtf8() + '\n';
    if (::ftruncate(descriptor, 0) != 0 ||
        ::pwrite(descriptor, text.constData(), static_cast<size_t>(text.size()), 0) != text.size())
        qCWarning(lcPlatform) << "the lock file does not say who holds it:" << qt_error_string(errno);
}

// What stands at `path` when it is no plain file ("a link", "a folder", ...); empty for a plain
// file and for nothing at all. The entry itself is looked at, never what a link points to.
QString entryKind(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("a link");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

QString inTheWayText(const QString& path, const QString& kind) {
    return QStringLiteral("%1 is %2, not the lock file").arg(path, kind);
}

enum class Opened { File, Failed, EntryInTheWay };

// Opens the lock file, making it when it is missing; readable by every user (whose programs must
// be able to lock it too), never through a link, never a device, a pipe or a folder: those are
// reported as in the way.
Opened openLockFile(const QString& path, bool makeFile, int* descriptorOut, bool* writable, QString* problem) {
    const QByteArray name = QFile::encodeName(path);
    if (const QString kind = entryKind(name); !kind.isEmpty()) {
        *problem = inTheWayText(path, kind);
        return Opened::EntryInTheWay;
    }
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int descriptor = -1;
    errno = EEXIST;
    if (makeFile) {
        descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0644);
        if (descriptor >= 0)
            ::fchmod(descriptor, 0644);
    }
    if (descriptor < 0 && errno == EEXIST)
        descriptor = ::open(name.constData(), O_RDWR | kFlags);
    *writable = descriptor >= 0;
    const int writeError = errno;
    if (descriptor < 0 && (writeError == EACCES || writeError == EROFS || writeError == EPERM))
        descriptor = ::open(name.constData(), O_RDONLY | kFlags);
    if (descriptor < 0) {
        // Something put in the file's place since it was looked at.
        if (const QString kind = entryKind(name); !kind.isEmpty()) {
            *problem = inTheWayText(path, kind);
            return Opened::EntryInTheWay;
        }
        // A missing file that could not be made: why it could not is the news.
        *problem = QStringLiteral("%1: %2").arg(path, qt_error_string(errno == ENOENT ? writeError : errno));
        return Opened::Failed;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        const QString kind = entryKind(name);
        *problem = inTheWayText(path, kind.isEmpty() ? QStringLiteral("no plain file") : kind);
        return Opened::EntryInTheWay;
    }
    *descriptorOut = descriptor;
    return Opened::File;
}

QString lockFilePath(const QString& folder) {
    return folder + u'/' + QString::fromUtf16(DataFolderLock::LockFileName);
}

// Whether the lock file at `path` is still the file `descriptor` holds locked.
bool stillTheLockFile(const QString& path, int descriptor) {
    struct stat held {};
    struct stat now {};
    return ::fstat(descriptor, &held) == 0 && held.st_nlink > 0 &&
           ::lstat(QFile::encodeName(path).constData(), &now) == 0 && S_ISREG(now.st_mode) &&
           now.st_dev == held.st_dev && now.st_ino == held.st_ino;
}

// The identity of a folder (its device and inode) in this process's table of held locks; empty
// for a path that is no folder. A link on the way is followed: a folder is the same however it
// is reached.
QString folderKey(const QString& nativeFolder) {
    struct stat info {};
    if (::stat(QFile::encodeName(nativeFolder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    return QString::number(info.st_dev) + u':' + QString::number(info.st_ino);
}

// The identities of the folders `nativePath` lies in, from its own folder up to the root, as the
// kernel finds them: links on the way resolved (a home folder that is a link, a link to a folder
// inside held data), so that two texts naming one folder give the same identities. The part of
// the path that does not exist yet lies in the deepest folder that does.
QStringList enclosingFolderKeys(const QString& nativePath) {
    QString folder = QFileInfo(QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath())).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    QString real = QFileInfo(folder).canonicalFilePath();
    QStringList keys;
    while (!real.isEmpty()) {
        if (const QString key = folderKey(real); !key.isEmpty())
            keys.append(key);
        if (real == QDir::rootPath())
            break;
        real = QFileInfo(real).absolutePath();
    }
    return keys;
}

QString holderText(const DataFolderLock::Holder& holder) {
    QString text = holder.program.isEmpty() ? QStringLiteral("another program") : holder.program;
    if (holder.processId > 0)
        text += QStringLiteral(", process %1").arg(holder.processId);
    if (!holder.user.isEmpty())
        text += QStringLiteral(", user %1").arg(holder.user);
    return text;
}

// Locks the lock file now at `path` (made anew when there is none) in place of the one `held`
// had: its file was deleted or replaced, or its folder was. False, with the reason in
// `problem`, when another program was quicker or no lock file can be had there.
bool takeBack(HeldLock& held, const QString& path, QString* problem) {
    QString why;
    bool writable = false;
    int descriptor = -1;
    if (openLockFile(path, true, &descriptor, &writable, &why) != Opened::File) {
        if (problem)
            *problem = QStringLiteral("the lock of %1 cannot be taken back: %2").arg(held.folder, why);
        return false;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        why = error == EWOULDBLOCK ? QStringLiteral("%1 is now kept by %2").arg(held.folder, holderText(readHolder(descriptor)))
                                   : QStringLiteral("the lock of %1 cannot be taken back: %2").arg(held.folder, qt_error_string(error));
        ::close(descriptor);
        if (problem)
            *problem = why;
        return false;
    }
    qCWarning(lcPlatform) << "the lock file of" << held.folder << "was deleted or replaced; taken back";
    if (writable)
        writeHolder(descriptor, held.program);
    ::close(held.descriptor);
    held.descriptor = descriptor;
    held.writable = writable;
    return true;
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    release();
}

void DataFolderLock::release() {
    if (key_.isEmpty())
        return;
    QMutexLocker locker(&tableMutex());
    auto held = heldLocks().find(key_);
    if (held != heldLocks().end() && --held->users == 0) {
        // A clean end leaves no holder behind in the file; closing lets go of the lock.
        if (held->writable && ::ftruncate(held->descriptor, 0) != 0)
            qCWarning(lcPlatform) << "the lock file keeps its holder:" << qt_error_string(errno);
        ::close(held->descriptor);
        heldLocks().erase(held);
    }
    key_.clear();
}

DataFolderLock::Result DataFolderLock::take(const QString& nativeFolder, const QString& program, bool makeFile) {
    holder_ = {};
    problem_.clear();
    const QString key = folderKey(nativeFolder);
    if (key.isEmpty()) {
        problem_ = QStringLiteral("%1 is no folder").arg(nativeFolder);
        return Result::NoLock;
    }
    QMutexLocker locker(&tableMutex());
    QString tableKey = key;
    if (auto held = heldFolder(key); held != heldLocks().end()) {
        if (held.key() == key_)
            return Result::Taken;
        ++held->users;
        tableKey = held.key();
    } else {
        bool writable = false;
        int descriptor = -1;
        switch (openLockFile(lockFilePath(nativeFolder), makeFile, &descriptor, &writable, &problem_)) {
            case Opened::File: break;
            case Opened::Failed: return Result::NoLock;
            case Opened::EntryInTheWay: return Result::EntryInTheWay;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK)
                holder_ = readHolder(descriptor);
            else
                problem_ = qt_error_string(error);
            ::close(descriptor);
            return error == EWOULDBLOCK ? Result::InUse : Result::NoLock;
        }
        if (writable)
            writeHolder(descriptor, program);
        // A folder taken earlier that was replaced since may still be listed under this identity.
        while (heldLocks().contains(tableKey))
            tableKey += u'+';
        heldLocks().insert(tableKey, HeldLock{descriptor, writable, 1, nativeFolder, program, key});
    }
    locker.unlock();
    release();
    key_ = tableKey;
    folder_ = nativeFolder;
    return Result::Taken;
}

bool DataFolderLock::keepHoldFor(const QString& nativePath, QString* problem) {
    // The held folders are found by identity, not by path text: the lock may have been taken
    // through a link and the save named by the real path, or the other way round.
    const QStringList enclosing = enclosingFolderKeys(nativePath);
    QMutexLocker locker(&tableMutex());
    for (HeldLock& held : heldLocks()) {
        // The folder at the held folder's place may be another by now: renamed away or removed,
        // and a folder made there again (a copy put back by hand, a sync tool). A save into
        // that place goes into the new folder, which is held as a lock file that went is.
        const QString standing = folderKey(held.folder);
        const bool replaced = !standing.isEmpty() && standing != held.identity;
        if (replaced ? !enclosing.contains(standing) : !enclosing.contains(held.identity))
            continue;
        const QString path = lockFilePath(held.folder);
        if (!replaced && stillTheLockFile(path, held.descriptor))
            continue;
        if (!takeBack(held, path, problem))
            return false;
        if (replaced) {
            qCWarning(lcPlatform) << "the folder" << held.folder << "was replaced; its new folder is held";
            held.identity = standing;
        }
    }
    return true;
}

}  // namespace platform
