#pragma once
#include <QRect>
#include <QtGlobal>

#include "core/editions/editionbehaviour.h"
#include "coursedata/subtitles/subtitleparser.h"

namespace movies {

// The two movie players share one window; the flavour says which one it is.
enum class MoviePlayerFlavour {
    Older,  // `FormPlayMovieWMP`: a plain click on a film
    Newer,  // `FormPlayMovieWMP2`: a click with Shift, Ctrl or Alt
};

// What differs between the two players, as data; the window reads these and nothing else of
// its flavour.
struct MoviePlayerFlavourRules {
    const char* windowName;
    coursedata::SubtitleFlavour subtitles;  // the reader's rules for title, pairs and speakers
    QRect authorPlayer;                     // the product line's player in design mode
    bool titleFollowsEdition;  // the product line's `LabeMovieTitle` hides where the edition says
    bool authorSpaceKey;                    // space pauses or plays in design mode
    bool authorRolePlayButton;              // `CmdRolePlay`: a role play over the speakers
    // `CheckMovieUpdate`, `CheckReadonly`, `Command2`, "Movie Script Dictionary", F8, and the
    // author's "Play" stopping at the line's end.
    bool updateAndReadOnlySwitches;
};

MoviePlayerFlavourRules flavourRules(MoviePlayerFlavour flavour);

// The product-line player is put into the large rectangle when the window loads
// (`CheckProgramandChangeMovieSize`): the older player, where the edition makes it the
// product line's.
bool largeMovieRectangleAtLoad(MoviePlayerFlavour flavour, const core::EditionBehaviour& edition);
// "Zoom In" of the product line ends at the large rectangle again, in a player the edition
// makes the product line's.
bool zoomInEndsLarge(MoviePlayerFlavour flavour, const core::EditionBehaviour& edition);

}  // namespace movies
