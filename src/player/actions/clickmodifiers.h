#pragma once
#include <Qt>

namespace player {

// The shift state of a press on the page (1 Shift, 2 Ctrl, 4 Alt, summed), each from its own
// modifier. AltGr is no Ctrl+Alt: where the system reports it together with Ctrl and Alt
// (or as the group switch), those two are not counted, so typing a character with AltGr
// never reads as the design mode's Ctrl+Alt gesture that deletes an object.
int pageShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace player
