/*
 * Reduces modifiers to Shift, Ctrl and Alt, so exact comparisons ignore keypad and Meta bits.
 */
#include "player/actions/clickmodifiers.h"

namespace player {

Qt::KeyboardModifiers pageModifiers(Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::GroupSwitchModifier)
        return modifiers & Qt::ShiftModifier;
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace player
