/*
 * Holds the differences between the two players as fixed data, and answers two questions about the
 * large rectangle that also depend on the edition. Nothing is stored, so the same flavour and
 * edition give the same answer at any time.
 */
#include "movies/player/movieplayerflavour.h"

namespace movies {
MoviePlayerFlavourRules flavourRules(MoviePlayerFlavour flavour) {
    if (flavour == MoviePlayerFlavour::Newer)
        return {.windowName = "FormPlayMovieWMP2",
                .subtitles = coursedata::SubtitleFlavour::NewerPlayer,
                .authorPlayer = QRect(0, 0, 520, 390),
                .titleFollowsEdition = false,
                .authorSpaceKey = false,
                .authorRolePlayButton = false,
                .updateAndReadOnlySwitches = true};
    return {.windowName = "FormPlayMovieWMP",
            .subtitles = coursedata::SubtitleFlavour::OlderPlayer,
            .authorPlayer = QRect(0, 0, 320, 240),
            .titleFollowsEdition = true,
            .authorSpaceKey = true,
            .authorRolePlayButton = true,
            .updateAndReadOnlySwitches = false};
}

bool largeMovieRectangleAtLoad(MoviePlayerFlavour flavour, const core::EditionBehaviour& edition) {
    return flavour == MoviePlayerFlavour::Older && edition.olderMoviePlayerProductLine;
}

// Here the newer player can qualify too, by its own edition flag. With that flag set, it is not
// large at load but ends large after zooming in.
bool zoomInEndsLarge(MoviePlayerFlavour flavour, const core::EditionBehaviour& edition) {
    return flavour == MoviePlayerFlavour::Newer ? edition.newerMoviePlayerProductLine
                                                : edition.olderMoviePlayerProductLine;
}

}  // namespace movies
