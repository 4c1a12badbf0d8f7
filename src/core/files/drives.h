#pragma once
#include <QString>

// Drives. On Linux a "drive" is a mount point and there are no drive letters.
namespace core {

// The free space, in whole megabytes, of the file system that holds the path (the nearest
// existing folder of the path when it does not exist yet); 0 when it cannot be read.
qint64 getFreeDiskSpaceMB(const QString& drivePath);

}  // namespace core
