#pragma once
#include <fcntl.h>
#include <sys/stat.h>

#include <QDirIterator>
#include <QFile>
#include <ctime>

namespace testsupport {

// Sets the modification time of the file or folder, and of everything a folder holds, ten
// minutes back: what a stopped program left then looks as a later start finds it, untouched
// by any program still at work. Links are changed themselves, not what they lead to.
inline bool makeLookUntouched(const QString& path) {
    struct timespec times[2];
    times[0].tv_nsec = UTIME_OMIT;
    times[0].tv_sec = 0;
    times[1].tv_sec = std::time(nullptr) - 600;
    times[1].tv_nsec = 0;
    const auto touch = [&times](const QString& entry) {
        return ::utimensat(AT_FDCWD, QFile::encodeName(entry).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    };
    bool all = true;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all = touch(it.next()) && all;
    return touch(path) && all;
}

}  // namespace testsupport
