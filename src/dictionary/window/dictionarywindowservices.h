#pragma once
#include <QWidget>
#include <functional>

namespace contracts {
class MediaViewers;
class VoiceCommandHub;
}  // namespace contracts
namespace core {
class PathManager;
}
namespace coursedata {
class PersianShaper;
}
namespace platform {
class ClipPlayer;
}

namespace dictionary {

// What the dictionary windows use of the program: the path manager, the Persian shaper of the
// short meanings, the program's clip player (word sounds play on it without waiting), the
// web-link opener for addresses an article page links to, and the voice-command hub. `shown`
// gets each window as soon as it is shown modally (scripted runs and tests answer it there).
struct DictionaryWindowServices {
    core::PathManager& paths;
    const coursedata::PersianShaper& shaper;
    platform::ClipPlayer& clips;
    contracts::MediaViewers& webLinks;
    contracts::VoiceCommandHub& voiceCommands;
    std::function<void(QWidget& window)> shown;
};

}  // namespace dictionary
