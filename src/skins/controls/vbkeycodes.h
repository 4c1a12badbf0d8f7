#pragma once
#include <Qt>

namespace skins {

// The window system's virtual key code of a Qt key, as key events of the controls carry
// it (letters and digits are their upper-case character codes); 0 for keys without one.
int vbKeyCode(int qtKey);

// The codes of the mouse event arguments: buttons 1 left, 2 right, 4 middle; shift state
// 1 Shift, 2 Ctrl, 4 Alt.
int vbMouseButtons(Qt::MouseButtons buttons);
int vbShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace skins
