#pragma once
#include <optional>

#include "contracts/pageview.h"

namespace editor {

// One bar's step of the pan: the bar's value grows by `delta` (the press point less the pointer,
// so the page follows the pointer), held within the bar's range; the vertical bar's lower limit
// sets the value to 0. None when the bar does not move (no step, or the bar is hidden).
std::optional<int> pannedValue(const contracts::ScrollBarState& bar, int delta, bool vertical);

}  // namespace editor
