#pragma once
// The learner's film in the program child: on the demo's first lesson, a press on the film
// object until its window is on the screen, or until its film plays.
#include <optional>

namespace app {
class ProgramSetup;
}

namespace benchdemo {

enum class FilmMoment {
    WindowShown,  // the film's window has been painted
    FilmPlays,    // the film's first frame has come to its picture and its position moves on
};

// With the page window on the screen: goes to the page with the film and waits as a learner
// reads it (until the media warm-up the program started is over), then presses the film and
// closes its window at `moment`. The seconds from the press until then; nothing when the page,
// the film or its window did not come.
std::optional<double> pressFilm(app::ProgramSetup& program, FilmMoment moment);

}  // namespace benchdemo
