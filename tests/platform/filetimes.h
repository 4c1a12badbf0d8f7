#pragma once
// Changes to files and folders that leave as little trace in their times as a program can
// leave, for the tests of what is kept while a file or folder is unchanged.
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QThread>

#include "platform/files/filestamp.h"

namespace filetimes {

// Waits until the times of the file or folder lie so far back that a read of it is kept
// (FileStamp::settledAt); false when it does not exist.
inline bool waitUntilSettled(const QString& path) {
    for (;;) {
        const auto stamp = platform::stampOf(path);
        if (!stamp)
            return false;
        if (stamp->settledAt(platform::nowNs()))
            return true;
        QThread::msleep(50);
    }
}

// Puts the modification time back to what the stamp shows, to the nanosecond; only the
// change time then tells that something happened.
inline bool putModifiedTimeBack(const QString& path, const platform::FileStamp& stamp) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = stamp.modifiedNs / 1'000'000'000;
    times[1].tv_nsec = stamp.modifiedNs % 1'000'000'000;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Overwrites the file's bytes where they are (same file, same size expected) and puts its
// modification time back.
inline bool rewriteInPlace(const QString& path, const QByteArray& bytes) {
    const auto before = platform::stampOf(path);
    QFile file(path);
    if (!before || !file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return putModifiedTimeBack(path, *before);
}

}  // namespace filetimes
