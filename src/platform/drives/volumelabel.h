#pragma once
#include <QString>

class QIODevice;

namespace platform {

// The volume label of a CD or DVD file system, read from its device or image as Windows
// shows it: the UDF logical volume name, else the Joliet volume name, else the ISO 9660
// volume name, without trailing spaces. Empty when the device holds none of them or cannot
// be read.
QString readOpticalVolumeLabel(QIODevice& device);

// The same for a device or image file of this machine.
QString readOpticalVolumeLabel(const QString& nativePath);

}  // namespace platform
