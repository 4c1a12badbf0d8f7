#pragma once
#include <QWidget>
#include <functional>

#include "contracts/speechlistener.h"

namespace contracts {
class RolePlayPage;
class VoiceCommandHub;
}  // namespace contracts
namespace core {
class MessageBoxes;
class PathManager;
class SettingsStores;
}  // namespace core
namespace platform {
class ClipPlayer;
}

namespace movies {

// What the role-play windows use of the program. `page` gives the page window's role play
// (nullptr when no page window is open: then no walk runs and no recording is found);
// `listener` makes each test window's speech listener; `shown` gets each window as soon as it
// is shown modally (scripted runs and tests answer it); `seed` seeds a test's distractor draw
// once (empty: from the clock).
struct RolePlayWindowServices {
    core::PathManager& paths;
    core::MessageBoxes& messages;
    core::SettingsStores& settings;
    platform::ClipPlayer& clips;  // the program's clip player (`FormMain.PlayaFile`)
    contracts::VoiceCommandHub& voiceCommands;
    std::function<contracts::RolePlayPage*()> page;
    contracts::SpeechListenerFactory listener;
    std::function<void(QWidget& window)> shown;
    std::function<quint32()> seed;
};

}  // namespace movies
