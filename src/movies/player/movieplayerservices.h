#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace contracts {
class RolePlayStarter;
class VoiceCommandHub;
struct SentenceRequest;
}  // namespace contracts
namespace core {
class MessageBoxes;
class PathManager;
}  // namespace core
namespace coursedata {
class PersianShaper;
}
namespace platform {
class ClipPlayer;
class MediaPlayerControl;
}  // namespace platform

namespace movies {

class VideoViewPool;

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

// What the role-play start window answers a movie role play: the role chosen (a speaker's name
// as the definition gave it, or "ALL") and `RolePlayMode` (1 play back, 2 record).
struct MovieRoleChoice {
    QString role;
    int mode = 0;
};

// The sentence window's steps that belong to the film: replaying the line in the film (with
// the film's own stop timer), and, in design mode, "Add Selected To Dic": the sentence again
// after the author's edit of the movie script dictionary.
struct MovieSentenceHooks {
    std::function<void()> playLine;
    std::function<QString(const QString& sentence)> addSelectedToDic;
};

// What movie role play in the newer player reaches outside the movies: the role-play start
// window with the movie kind (`definition`: ":" and each speaker followed by ","; none when it
// was closed without starting), the sentence window shown modally with the film's hooks (true
// when the learner asked to stop the role play), and the program's clip player, on which the
// learner's recordings play beside the film (`MMControlRecord`).
struct MovieRoleLinks {
    std::function<std::optional<MovieRoleChoice>(const QString& definition)> chooseRole;
    std::function<bool(const contracts::SentenceRequest& request, const MovieSentenceHooks& hooks)>
        showSentenceWindow;
    platform::ClipPlayer* clips = nullptr;
};

// What the movie players use of the program. `makePlayer` gives each window its media-player
// control (tests give a fake); `shown` gets each movie window and each dialog a player opens
// as soon as it is shown modally. `movieGame` opens the movie game for the film playing (the
// newer player's `Command2`); `rolePlayHooks`, when set, gives each newer player its loop's
// hooks in place of its own movie role play (tests of the loop); `roleLinks` is what that
// role play reaches.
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
    MovieRoleLinks roleLinks;
    // Where the windows borrow their film pictures; none: each window makes its own.
    VideoViewPool* videoViews = nullptr;
};

// The film a page object opens: `MovieFileName` and `SubtitleFileName`.
struct MovieRequest {
    QString moviePath;
    QString subtitleFileName;
};

}  // namespace movies
