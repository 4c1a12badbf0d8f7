#include "player/actions/clickmodifiers.h"

namespace player {

int pageShiftState(Qt::KeyboardModifiers modifiers) {
    int shift = (modifiers & Qt::ShiftModifier) ? 1 : 0;
    if (modifiers & Qt::GroupSwitchModifier)
        return shift;
    shift |= (modifiers & Qt::ControlModifier) ? 2 : 0;
    shift |= (modifiers & Qt::AltModifier) ? 4 : 0;
    return shift;
}

}  // namespace player
