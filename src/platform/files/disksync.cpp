/*
 * Waits for the disk with fsync, which covers only what the system already holds, so a file's own
 * buffer is flushed first.
 */
#include "platform/files/disksync.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

namespace platform {

bool syncFileToDisk(QFileDevice& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

bool syncFolderToDisk(const QString& nativeFolder) {
    const int fd = ::open(QFile::encodeName(nativeFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The result is kept before the descriptor is closed, on success and failure alike.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace platform
