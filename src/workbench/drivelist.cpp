/*
 * Lists the root folder first, so a volume mounted at "/" fails the duplicate test and does not
 * appear twice.
 */
#include "workbench/drivelist.h"

#include "platform/drives/volumes.h"

namespace workbench {

QStringList driveList(const platform::VolumeSource& volumes) {
    QStringList drives{QStringLiteral("/")};
    for (const platform::Volume& volume : volumes.volumes()) {
        if (!volume.mountPoint.isEmpty() && !drives.contains(volume.mountPoint))
            drives.append(volume.mountPoint);
    }
    return drives;
}

}  // namespace workbench
