#pragma once
#include <QStringList>

namespace platform {

class VolumeSource;

// The drive list of the workbench and the folder chooser. Linux has no drive letters: the list
// offers the root folder and then the mount points of the mounted volumes, each once, in the
// order of the mount table.
QStringList driveList(const VolumeSource& volumes);

}  // namespace platform
