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

// What movie role play hangs on the newer player's subtitle loop. An empty hook does nothing:
// without role play no line is handed over and the loop leaves the sound alone.
struct MovieRolePlayHooks {
    std::function<bool()> rolePlayOn;    // `RolePlayOn`
    std::function<void()> stopRolePlay;  // `RolePlayStop`: the film reached its end
    // The loop found line `line`: role play handles it when it is one of the chosen speaker's
    // (it may show the sentence window modally, which holds the loop); true when it did.
    std::function<bool(int line)> handleLine;
    // After a tick that looked lines up: the line found (or one past the last entry when none)
    // and whether a role line was handled, so that role play can let the film sound again.
    std::function<void(int line, bool handled)> soundAfterLine;
    // The loop paused the film at the stop point (`TagPlayback` ends there).
    std::function<void()> stopPointReached;
};

// What the movie players use of the program. `makePlayer` gives each window its media-player
// control (tests give a fake); `shown` gets each movie window and each dialog a player opens
// as soon as it is shown modally. `movieGame` opens the movie game for the film playing (the
// newer player's `Command2`); `rolePlayHooks` gives each newer player its role-play hooks.
struct MoviePlayerServices {
    core::PathManager& paths;
    core::MessageBoxes& messages;
    const coursedata::PersianShaper& shaper;
    contracts::RolePlayStarter& rolePlay;
    contracts::VoiceCommandHub& voiceCommands;
    std::function<std::unique_ptr<platform::MediaPlayerControl>()> makePlayer;
    std::function<void(QWidget& window)> shown;
    std::function<void(const QString& moviePath)> movieGame;
    std::function<MovieRolePlayHooks()> rolePlayHooks;
};

// The film a page object opens: `MovieFileName` and `SubtitleFileName`.
struct MovieRequest {
    QString moviePath;
    QString subtitleFileName;
};

}  // namespace movies
