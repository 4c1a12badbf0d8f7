#pragma once
#include "contracts/voicecommandhub.h"

namespace player {

class FormMain;

// What the page window's spoken words do: its tool, navigation, window and audio buttons, the
// lesson-part tabs and page buttons picked by caption, and the answer box for free dictation.
contracts::VoiceCommandBinding pageWindowVoiceBinding(FormMain& window);

}  // namespace player
