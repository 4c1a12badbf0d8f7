#pragma once
#include "platform/media/clipplayer.h"
#include "platform/media/waveoutvolume.h"

namespace app {

// The program's output level and its one clip player, which plays at that level.
struct ProgramSound {
    ProgramSound();

    platform::WaveOutVolume waveOutVolume;  // the program's output level
    platform::ClipPlayer clips;             // the program's clip player
};

}  // namespace app
