#include "platform/files/filechanges.h"

#include <QDir>
#include <QFile>

#include "platform/files/folderlistings.h"
#include "platform/files/winpath.h"

namespace platform {

bool makeFolders(const QString& nativeFolder) {
    const bool made = QDir().mkpath(nativeFolder);
    forgetFolderListings(QDir(nativeFolder).absolutePath());
    return made;
}

bool removeFile(const QString& nativePath) {
    const bool removed = QFile::remove(nativePath);
    forgetFolderListings(nativePath);
    if (removed)
        noteRemovedFile(nativePath);
    return removed;
}

bool removeFileIfPresent(const QString& pathText) {
    const QString native = resolvePath(pathText);
    return !native.isEmpty() && QFile::exists(native) && removeFile(native);
}

}  // namespace platform
