/*
 * Starts the list with the root folder and appends mount points not yet in it, so the table's own
 * "/" entry adds nothing.
 */
#include "platform/drives/drivelist.h"

#include "platform/drives/volumes.h"

namespace platform {

QStringList driveList(const VolumeSource& volumes) {
    QStringList drives{QStringLiteral("/")};
    for (const Volume& volume : volumes.volumes()) {
        if (!volume.mountPoint.isEmpty() && !drives.contains(volume.mountPoint))
            drives.append(volume.mountPoint);
    }
    return drives;
}

}  // namespace platform
