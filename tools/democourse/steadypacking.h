#pragma once
#include "coursedata/archives/packers.h"

namespace democourse {

// The same split for every build, so that an unchanged course packs to the same bytes.
inline coursedata::PackerOptions steadyPacking() {
    coursedata::PackerOptions options;
    options.splitPicker = [](qint32 low, qint32 high) { return low + (high - low) / 2; };
    return options;
}

}  // namespace democourse
