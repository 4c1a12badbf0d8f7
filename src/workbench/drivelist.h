#pragma once
#include <QStringList>

namespace platform {
class VolumeSource;
}

namespace workbench {

// The workbench's drive list. Linux has no drive letters: the list offers the root folder and
// then the mount points of the mounted volumes, each once, in the order of the mount table.
QStringList driveList(const platform::VolumeSource& volumes);

}  // namespace workbench
