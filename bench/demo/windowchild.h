#pragma once
#include "demo/programchild.h"

// In the program's child, with the start page on the screen: the press that opens one of the
// learner's windows (the learner window from the first book on the start page; the dictionary
// and the progress report from the page window's buttons, once the first book is open),
// reported to the parent as the time from the press until the window's first paint is over.
namespace benchdemo {

// False when the window could not be pressed open or was never painted.
bool measureWindowOpening(ProgramChild role);

}  // namespace benchdemo
