#pragma once
#include "platform/drives/volumes.h"

namespace testsupport {

// Mounted volumes from a list. The first `hiddenReads` reads find nothing, as before the
// learner inserts the disc; every read is counted.
class FakeVolumes : public platform::VolumeSource {
public:
    QList<platform::Volume> volumes() const override {
        ++reads;
        return reads > hiddenReads ? list : QList<platform::Volume>();
    }

    QList<platform::Volume> list;
    int hiddenReads = 0;
    mutable int reads = 0;
};

}  // namespace testsupport
