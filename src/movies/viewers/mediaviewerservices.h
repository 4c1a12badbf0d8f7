#pragma once
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;

namespace contracts {
class VoiceCommandHub;
}
namespace core {
class MessageBoxes;
class PathManager;
}  // namespace core
namespace platform {
class ClipPlayer;
class MediaPlayerControl;
class WaveOutVolume;
}  // namespace platform

namespace movies {

// What the help viewers, the Flash viewer, the web-link opener and the flip album use of the
// program. `makePlayer` gives the help movie its media-player control and `openUrl` hands an
// address to the desktop (tests give fakes; empty: the desktop's own opener); `shown` gets
// each viewer as soon as it is shown modally.
struct MediaViewerServices {
    core::PathManager& paths;
    core::MessageBoxes& messages;
    platform::WaveOutVolume& waveOutVolume;
    platform::ClipPlayer& clips;
    contracts::VoiceCommandHub& voiceCommands;
    std::function<std::unique_ptr<platform::MediaPlayerControl>()> makePlayer;
    std::function<bool(const QUrl&)> openUrl;
    std::function<void(QWidget& window)> shown;
};

}  // namespace movies
