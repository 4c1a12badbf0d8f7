#pragma once
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedata/progress/progressrecorder.h"

namespace player {

// The mode and the edition the page window reads and saves its page's files in: the program's,
// as they are now.
coursedata::PageFileModes pageFileModesFromAppState();

// Where the page window records the learner's progress: the current book's progress file and
// unit, as they are now.
coursedata::ProgressPlace progressPlaceFromAppState();

}  // namespace player
