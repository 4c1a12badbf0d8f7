#include "platform/files/folderentries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

#include "platform/files/filestamp.h"
#include "platform/files/folderlistings.h"

namespace platform {
namespace {

// How many set-aside names are tried beside one entry before giving up.
constexpr int SetAsideTries = 100;

// Renames without replacing what is there: the kernel refuses a taken name in one step where
// the file system can; elsewhere the name is checked first.
bool renameToFreeName(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat status;
    if (::lstat(to.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT)
        return false;
    return std::rename(from.constData(), to.constData()) == 0;
}

// Reads the open file to its end, stopping one byte past `maxBytes`.
bool readUpTo(int descriptor, qint64 maxBytes, QByteArray& bytes) {
    char buffer[65536];
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return true;
}

}  // namespace

bool isNameInFolder(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar());
}

EntryKind entryKindOf(const QString& nativePath) {
    struct stat status;
    if (nativePath.isEmpty())
        return EntryKind::Missing;
    if (::lstat(QFile::encodeName(nativePath).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? EntryKind::Missing : EntryKind::Other;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

RecordRead readRecordFile(const QString& nativePath, qint64 maxBytes) {
    RecordRead read;
    // A link or a pipe is known by its entry before anything is opened: opening a device can
    // do something of its own.
    switch (entryKindOf(nativePath)) {
    case EntryKind::Missing: read.status = RecordRead::Status::Missing; return read;
    case EntryKind::Other: read.status = RecordRead::Status::NotAFile; return read;
    case EntryKind::File: break;
    }
    const int descriptor = ::open(QFile::encodeName(nativePath).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        read.status = errno == ENOENT ? RecordRead::Status::Missing
                      : errno == ELOOP ? RecordRead::Status::NotAFile
                                       : RecordRead::Status::Unreadable;
        return read;
    }
    // The entry may have been replaced since it was looked at: the open file decides.
    const std::optional<FileStamp> stamp = stampOfOpenFile(descriptor);
    if (!stamp || !stamp->isFile())
        read.status = stamp ? RecordRead::Status::NotAFile : RecordRead::Status::Unreadable;
    else if (stamp->size > maxBytes)
        read.status = RecordRead::Status::TooLarge;
    else if (!readUpTo(descriptor, maxBytes, read.bytes))
        read.status = RecordRead::Status::Unreadable;
    else
        read.status = read.bytes.size() > maxBytes ? RecordRead::Status::TooLarge : RecordRead::Status::Read;
    ::close(descriptor);
    if (read.status != RecordRead::Status::Read)
        read.bytes.clear();
    return read;
}

QString setAside(const QString& nativePath) {
    const QByteArray from = QFile::encodeName(nativePath);
    for (int i = 1; i <= SetAsideTries; ++i) {
        const QString to = nativePath + QStringLiteral(".set-aside") + (i == 1 ? QString() : u'-' + QString::number(i));
        if (renameToFreeName(from, QFile::encodeName(to))) {
            forgetFolderListings(nativePath);
            return to;
        }
        if (errno != EEXIST && errno != ENOTEMPTY)
            return {};
    }
    return {};
}

}  // namespace platform
