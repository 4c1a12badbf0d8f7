#pragma once
#include "startpagetables.h"

// The loop-style start pages of editions 4, 6, 8, 9, 16 and 18 as they must stand, their
// relative places worked out from the fixture library's bitmap sizes.
namespace launchertest {

ElementTable loopStyleTable(int edition);

}  // namespace launchertest
