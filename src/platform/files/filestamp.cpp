/*
 * Turns the results of stat, lstat and fstat into one FileStamp form, so that stamps taken by
 * path, by entry or from an open descriptor can be compared with each other. A failed call gives
 * no stamp, whatever the error was. The wall clock is read in the same nanoseconds since the
 * epoch, which lets a stamp's times be measured against the moment of a read.
 */
#include "platform/files/filestamp.h"

#include <sys/stat.h>

#include <QFile>
#include <ctime>

namespace platform {
namespace {

constexpr qint64 kNsPerSecond = 1'000'000'000;

qint64 nanoseconds(const struct timespec& time) {
    return qint64(time.tv_sec) * kNsPerSecond + time.tv_nsec;
}

FileStamp stampFrom(const struct stat& status) {
    FileStamp stamp;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.mode = status.st_mode;
    stamp.size = status.st_size;
    stamp.modifiedNs = nanoseconds(status.st_mtim);
    stamp.changedNs = nanoseconds(status.st_ctim);
    return stamp;
}

}  // namespace

bool FileStamp::isFolder() const {
    return S_ISDIR(mode);
}

bool FileStamp::isFile() const {
    return S_ISREG(mode);
}

// The later of the two times decides, and the comparison is strict: with times of 10 s and 12 s, a
// moment of 15 s is not settled, one nanosecond more is.
bool FileStamp::settledAt(qint64 momentNs) const {
    return std::max(modifiedNs, changedNs) < momentNs - kStampSettleNs;
}

std::optional<FileStamp> stampOf(const QString& nativePath) {
    struct stat status;
    if (nativePath.isEmpty() || ::stat(QFile::encodeName(nativePath).constData(), &status) != 0)
        return std::nullopt;
    return stampFrom(status);
}

std::optional<FileStamp> stampOfEntry(const QString& nativePath) {
    struct stat status;
    if (nativePath.isEmpty() || ::lstat(QFile::encodeName(nativePath).constData(), &status) != 0)
        return std::nullopt;
    return stampFrom(status);
}

std::optional<FileStamp> stampOfOpenFile(int descriptor) {
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return stampFrom(status);
}

qint64 nowNs() {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

}  // namespace platform
