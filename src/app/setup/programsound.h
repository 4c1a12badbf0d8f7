#pragma once
#include "platform/media/clipplayer.h"
#include "platform/media/waveoutvolume.h"

namespace app {

// The program's output level and its one clip player, which plays at that level; while it is
// up, a sound slow to open shows the program's prompt, where the learner may cancel it.
struct ProgramSound {
    ProgramSound();
    ~ProgramSound();
    ProgramSound(const ProgramSound&) = delete;
    ProgramSound& operator=(const ProgramSound&) = delete;

    platform::WaveOutVolume waveOutVolume;  // the program's output level
    platform::ClipPlayer clips;             // the program's clip player
};

}  // namespace app
