#pragma once
#include "movies/moviewindows.h"
#include "movies/roleplay/roleplaywindows.h"
#include "movies/viewers/mediaviewerwindows.h"
#include "player/pageroleplaylink.h"

namespace coursedata {
class PersianShaper;
}
namespace player {
class PageWindowOpener;
}

namespace app {

struct ProgramCore;
struct ProgramSound;
class SpeechSetup;

// The movie windows: the film players, the role-play start and test windows with the page
// window's role play, the help viewers and the web-link opener.
class MovieSetup {
    // First, so that they are set before the windows that reach the program through them.
    ProgramSound& sound_;
    SpeechSetup& speech_;

public:
    // `pageWindow` holds the page window's role play (made after this).
    MovieSetup(ProgramCore& core, const coursedata::PersianShaper& shaper, ProgramSound& sound,
               SpeechSetup& speech, player::PageWindowOpener& pageWindow);

    movies::MovieWindows movieWindows;
    player::PageRolePlayLink pageRolePlay;    // the page window's role play, for the windows
    movies::RolePlayWindows rolePlayWindows;  // the role-play start and test windows
    movies::MediaViewerWindows mediaViewers;  // the help viewers and the web-link opener

private:
    // Movie role play in the newer player: the role-play start window with the movie kind, the
    // sentence window with the film's own replay and dictionary steps, the program's clip player.
    movies::MovieRoleLinks movieRoleLinks();
};

}  // namespace app
