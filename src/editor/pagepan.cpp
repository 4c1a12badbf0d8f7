/*
 * Works out where one bar of a panned page lands: value 480, delta 40 and max 500 give 500.
 */
#include "editor/pagepan.h"

namespace editor {

std::optional<int> pannedValue(const contracts::ScrollBarState& bar, int delta, bool vertical) {
    if (delta == 0 || !bar.visible)
        return std::nullopt;
    const int value = bar.value + delta;
    if (value > bar.max)
        return bar.max;
    if (value < bar.min)
        return vertical ? 0 : bar.min;
    return value;
}

}  // namespace editor
