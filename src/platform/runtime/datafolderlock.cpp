#include "platform/runtime/datafolderlock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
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
};

QMutex& tableMutex() {
    static QMutex mutex;
    return mutex;
}

QHash<QString, HeldLock>& heldLocks() {
    static QHash<QString, HeldLock> held;
    return held;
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

// Opens the lock file, making it when it is missing; readable by every user (whose programs must
// be able to lock it too), never through a link, never a device or a pipe.
int openLockFile(const QString& path, bool makeFile, bool* writable, QString* problem) {
    const QByteArray name = QFile::encodeName(path);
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
        // A missing file that could not be made: why it could not is the news.
        *problem = QStringLiteral("%1: %2").arg(path, qt_error_string(errno == ENOENT ? writeError : errno));
        return -1;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        *problem = QStringLiteral("%1 is not a plain file").arg(path);
        ::close(descriptor);
        return -1;
    }
    return descriptor;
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
    struct stat folderInfo {};
    if (::stat(QFile::encodeName(nativeFolder).constData(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)) {
        problem_ = QStringLiteral("%1 is no folder").arg(nativeFolder);
        return Result::NoLock;
    }
    const QString key = QString::number(folderInfo.st_dev) + u':' + QString::number(folderInfo.st_ino);
    if (key == key_)
        return Result::Taken;

    QMutexLocker locker(&tableMutex());
    if (auto held = heldLocks().find(key); held != heldLocks().end()) {
        ++held->users;
    } else {
        bool writable = false;
        const int descriptor =
            openLockFile(nativeFolder + u'/' + QString::fromUtf16(LockFileName), makeFile, &writable, &problem_);
        if (descriptor < 0)
            return Result::NoLock;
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
        heldLocks().insert(key, HeldLock{descriptor, writable, 1});
    }
    locker.unlock();
    release();
    key_ = key;
    folder_ = nativeFolder;
    return Result::Taken;
}

}  // namespace platform
