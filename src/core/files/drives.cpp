#include "core/files/drives.h"

#include <QFileInfo>
#include <QStorageInfo>

#include "core/logging.h"
#include "platform/files/winpath.h"

namespace core {

qint64 getFreeDiskSpaceMB(const QString& drivePath) {
    QString native = platform::resolvePath(drivePath);
    if (native.isEmpty())
        return 0;
    // A folder about to be made: ask about the folder that will hold it.
    while (!QFileInfo::exists(native) && native != u"/")
        native = QFileInfo(native).absolutePath();
    const QStorageInfo storage(native);
    if (!storage.isValid() || !storage.isReady()) {
        qCWarning(lcCore) << "Cannot read the free space of" << drivePath;
        return 0;
    }
    // The space this user may fill: on Windows without quotas the same as the free space;
    // here it leaves out the blocks kept for the administrator.
    return storage.bytesAvailable() / (1024 * 1024);
}

}  // namespace core
