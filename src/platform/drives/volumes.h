#pragma once
#include <QList>
#include <QString>

namespace platform {

// One mounted volume, as the course-disc search sees it.
struct Volume {
    QString mountPoint;    // native path of the mount point
    QString label;         // the volume's label; empty when it has none or it cannot be read
    bool optical = false;  // a CD or DVD: an optical drive, or an ISO 9660 / UDF file system
    bool operator==(const Volume&) const = default;
};

// The volumes mounted on this machine, in the order of the mount table. Read-only: nothing
// is mounted or changed. Tests pass their own list.
class VolumeSource {
public:
    virtual ~VolumeSource() = default;
    virtual QList<Volume> volumes() const = 0;
};

}  // namespace platform
