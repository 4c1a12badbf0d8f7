#pragma once
#include <Qt>

namespace player {

// The modifiers of a gesture on the page: Shift, Ctrl and Alt, as skins::controlModifiers keeps
// them. AltGr is no Ctrl+Alt: where the system reports it together with Ctrl and Alt (or as
// the group switch), those two are not counted, so typing a character with AltGr never reads
// as the design mode's Ctrl+Alt gesture that deletes an object.
Qt::KeyboardModifiers pageModifiers(Qt::KeyboardModifiers modifiers);

}  // namespace player
