#pragma once
#include <functional>
#include <memory>

namespace contracts {
class Dictionary;
}
namespace core {
class CommonDialogs;
class MessageBoxes;
class PathManager;
}  // namespace core
namespace platform {
class WaveAudio;
}

namespace speech {

// What the sound-script editor uses of the program: the path manager (the second player's
// sound and the dictionary's word file), the plain system box, the colour dialog, the
// dictionary window, and a maker of wave-audio devices (the second player and the waveform
// view's own player).
struct SoundScriptServices {
    const core::PathManager& paths;
    core::MessageBoxes& messages;
    core::CommonDialogs& dialogs;
    contracts::Dictionary& dictionary;
    std::function<std::unique_ptr<platform::WaveAudio>()> makeWaveAudio;
};

}  // namespace speech
