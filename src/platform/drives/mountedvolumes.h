#pragma once
#include "platform/drives/volumes.h"

namespace platform {

// The volumes of this machine's mount table with their labels: the label udev lists for
// the mounted device, or, for a CD or DVD without one, the volume name read from the device
// (or from the image behind a loop device). Reading never changes anything.
class MountedVolumes : public VolumeSource {
public:
    // Where the facts come from; tests point them at files of their own.
    struct Sources {
        QString mountTable = QStringLiteral("/proc/self/mountinfo");
        QString labelFolder = QStringLiteral("/dev/disk/by-label");
        QString blockFolder = QStringLiteral("/sys/block");  // loop devices' backing files
    };

    MountedVolumes() = default;
    explicit MountedVolumes(Sources sources) : sources_(std::move(sources)) {}

    QList<Volume> volumes() const override;

private:
    QString readLabelFromDevice(const QString& device) const;

    Sources sources_;
};

}  // namespace platform
