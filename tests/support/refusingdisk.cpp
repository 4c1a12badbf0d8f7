/*
 * Makes a temporary folder refuse writes and undoes it again. The constructor tries to mount a
 * tmpfs on the folder, and whether that worked decides the means of a refusal: the mount itself,
 * or else the process's file-size limit and the folders' permissions. refusal_ keeps the means in
 * force; how() and reason() take their texts from it, and allowWrites() picks by it what to undo.
 * Call allowWrites() between two refusals, as a second one overwrites what the first has
 * remembered.
 */
#include "support/refusingdisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Room for the old files of a test; the rest is filled.
constexpr const char* TmpfsOptions = "size=1m,mode=0755";
constexpr const char* FillerName = ".refusingdisk-filler";

// The file-size limit and the signal a write past it raises, as they were before fill().
struct LimitBefore {
    rlimit limit{};
    void (*handler)(int) = SIG_DFL;
};
// One for the whole process, as the limit and the signal handler are: two objects cannot hold this
// refusal at the same time.
LimitBefore limitBefore;

// Reads errno, so it has to come right after the failing call, before another call changes it.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

RefusingDisk::RefusingDisk() {
    if (::geteuid() != 0) {
        why_ = QStringLiteral("not running as root, so no file system can be mounted");
        return;
    }
    const QByteArray target = QFile::encodeName(dir_.path());
    // Root may still be denied the mount, for example in a container; the folder then stays an
    // ordinary one and the other means are used.
    mounted_ = ::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, TmpfsOptions) == 0;
    if (!mounted_)
        why_ = QStringLiteral("a tmpfs cannot be mounted: ") + systemError();
}

RefusingDisk::~RefusingDisk() {
    // Has to run before dir_ is destroyed, which deletes the folder and needs write permission in
    // it.
    allowWrites();
    if (mounted_) {
        const QByteArray target = QFile::encodeName(dir_.path());
        if (::umount2(target.constData(), 0) != 0)
            ::umount2(target.constData(), MNT_DETACH);  // a file the test left open
    }
}

QString RefusingDisk::filePath(const QString& relative) const {
    return dir_.filePath(relative);
}

QString RefusingDisk::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString full = filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // QFile buffers what it is given, so a lack of room may show only at flush(). A failure ends
    // the test program.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("RefusingDisk: cannot lay out %s", qPrintable(full));
    return full;
}

// An empty result stands for an empty file as well as for one that cannot be opened.
QByteArray RefusingDisk::readFile(const QString& relative) const {
    QFile file(filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList RefusingDisk::fileNames(const QString& relativeFolder) const {
    QStringList names = QDir(filePath(relativeFolder))
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                       QDir::Name);
    names.removeAll(QString::fromLatin1(FillerName));
    return names;
}

QString RefusingDisk::how() const {
    switch (refusal_) {
    case Refusal::Full:
        return QStringLiteral("a full tmpfs");
    case Refusal::FileSizeLimit:
        return QStringLiteral("a file-size limit of 0 (") + why_ + u')';
    case Refusal::ReadOnlyMount:
        return QStringLiteral("a tmpfs mounted read-only");
    case Refusal::NoPermission:
        return QStringLiteral("folders without write permission (") + why_ + u')';
    case Refusal::None:
        break;
    }
    return QStringLiteral("nothing");
}

QString RefusingDisk::reason() const {
    // The texts come from fixed error codes, not from errno, so this can be asked at any time
    // after the refusal.
    switch (refusal_) {
    case Refusal::Full:
        return qt_error_string(ENOSPC);
    case Refusal::FileSizeLimit:
        return qt_error_string(EFBIG);
    case Refusal::ReadOnlyMount:
        return qt_error_string(EROFS);
    case Refusal::NoPermission:
        return qt_error_string(EACCES);
    case Refusal::None:
        break;
    }
    return {};
}

bool RefusingDisk::refuse(Way way) {
    // fill() either succeeds or ends the program through qFatal, so there is no failure to return.
    if (way == Way::Full) {
        fill();
        return true;
    }
    if (makeReadOnly())
        return true;
    std::cout << "[ SKIPPED  ] no read-only disk: " << why_.toStdString() << std::endl;
    return false;
}

void RefusingDisk::fill() {
    if (mounted_) {
        const QByteArray filler = QFile::encodeName(filePath(QString::fromLatin1(FillerName)));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            qFatal("RefusingDisk: cannot make the filler: %s", std::strerror(errno));
        // At most 16 such blocks fit into the 1 MiB. A last block that fits only in part still
        // returns more than 0, so the loop goes on until nothing more can be written.
        const QByteArray block(64 * 1024, 'f');
        while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
        }
        ::close(fd);
        refusal_ = Refusal::Full;
        return;
    }
    // A write past the limit also raises SIGXFSZ, which would end the test program.
    limitBefore.handler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &limitBefore.limit);
    // Only the soft limit drops to 0. The hard limit stays, because a process without privileges
    // could not raise it again afterwards.
    const rlimit none{0, limitBefore.limit.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0)
        qFatal("RefusingDisk: cannot lower the file-size limit: %s", std::strerror(errno));
    refusal_ = Refusal::FileSizeLimit;
}

bool RefusingDisk::makeReadOnly() {
    if (mounted_) {
        const QByteArray target = QFile::encodeName(dir_.path());
        // A remount sets the flags anew, so nosuid and nodev are repeated. It fails while a file
        // on the tmpfs is open for writing.
        if (::mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                    nullptr) != 0) {
            why_ = QStringLiteral("the tmpfs cannot be mounted read-only: ") + systemError();
            return false;
        }
        refusal_ = Refusal::ReadOnlyMount;
        return true;
    }
    if (::geteuid() == 0) {
        why_ += QStringLiteral("; root writes into folders without write permission");
        return false;
    }
    // Read and search permission stay, so the iterator can still enter the folders it has changed.
    QDirIterator folders(dir_.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (folders.hasNext())
        QFile::setPermissions(folders.next(), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner);
    refusal_ = Refusal::NoPermission;
    return true;
}

void RefusingDisk::allowWrites() {
    switch (refusal_) {
    case Refusal::Full:
        QFile::remove(filePath(QString::fromLatin1(FillerName)));
        break;
    case Refusal::FileSizeLimit:
        ::setrlimit(RLIMIT_FSIZE, &limitBefore.limit);
        // Put back after the limit, so that no write can raise the signal under the former handler
        // while the limit is still 0.
        std::signal(SIGXFSZ, limitBefore.handler);
        break;
    case Refusal::ReadOnlyMount: {
        // The same remount without MS_RDONLY makes the tmpfs writable again; its files stay.
        const QByteArray target = QFile::encodeName(dir_.path());
        ::mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, nullptr);
        break;
    }
    case Refusal::NoPermission: {
        const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(dir_.path(), writable);
        QDirIterator folders(dir_.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (folders.hasNext())
            QFile::setPermissions(folders.next(), writable);
        break;
    }
    case Refusal::None:
        break;
    }
    // A second call, such as the destructor's after the test's own, then finds nothing to undo.
    refusal_ = Refusal::None;
}

}  // namespace testsupport
