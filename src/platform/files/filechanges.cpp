#include "platform/files/filechanges.h"

#include <QDir>
#include <QFile>

#include "platform/files/folderlistings.h"
#include "platform/files/winpath.h"
#include "platform/runtime/privatetempfolder.h"

namespace platform {

bool makeFolders(const QString& nativeFolder) {
    // A folder within the temp folder needs that folder as it was made (the owner's alone), not
    // one made on the way with the usual permissions.
    if (!PrivateTempFolder::keepFor(nativeFolder))
        return false;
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
