#pragma once
#include <Qt>

namespace skins {

// The window system's virtual key code of a Qt key, as key events of the controls carry
// it (letters and digits are their upper-case character codes); 0 for keys without one.
int vbKeyCode(int qtKey);

// The mouse buttons the controls tell apart: left, right and middle; any other reads as none.
Qt::MouseButton controlButton(Qt::MouseButton button);
Qt::MouseButtons controlButtons(Qt::MouseButtons buttons);
// The modifiers the controls tell apart: Shift, Ctrl and Alt. The others (Meta, the keypad's,
// the group switch) are dropped, so a gesture compares the modifiers whole: Ctrl+Shift is
// `modifiers == (Qt::ControlModifier | Qt::ShiftModifier)`.
Qt::KeyboardModifiers controlModifiers(Qt::KeyboardModifiers modifiers);

}  // namespace skins
