#pragma once
#include "coursedata/pageobjects/pageobjectfiles.h"

namespace player {

// The mode and the edition the page window reads and saves its page's files in: the program's,
// as they are now.
coursedata::PageFileModes pageFileModesFromAppState();

}  // namespace player
