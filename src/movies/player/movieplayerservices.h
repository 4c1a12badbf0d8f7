#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace contracts {
class RolePlayStarter;
class VoiceCommandHub;
}  // namespace contracts
namespace core {
class MessageBoxes;
class PathManager;
}  // namespace core
namespace coursedata {
class PersianShaper;
}
namespace platform {
class MediaPlayerControl;
}

namespace movies {

// What the movie players use of the program. `makePlayer` gives each window its media-player
// control (tests give a fake); `shown` gets each window as soon as it is shown modally.
struct MoviePlayerServices {
    core::PathManager& paths;
    core::MessageBoxes& messages;
    const coursedata::PersianShaper& shaper;
    contracts::RolePlayStarter& rolePlay;
    contracts::VoiceCommandHub& voiceCommands;
    std::function<std::unique_ptr<platform::MediaPlayerControl>()> makePlayer;
    std::function<void(QWidget& window)> shown;
};

// The film a page object opens: `MovieFileName` and `SubtitleFileName`.
struct MovieRequest {
    QString moviePath;
    QString subtitleFileName;
};

}  // namespace movies
