#include "movies/player/movieplayerflavour.h"

namespace movies {
namespace {

bool isEdition(qint32 editionId, std::initializer_list<qint32> editions) {
    for (const qint32 e : editions) {
        if (e == editionId)
            return true;
    }
    return false;
}

}  // namespace

MoviePlayerFlavourRules flavourRules(MoviePlayerFlavour flavour) {
    if (flavour == MoviePlayerFlavour::Newer)
        return {.windowName = "FormPlayMovieWMP2",
                .subtitles = coursedata::SubtitleFlavour::NewerPlayer,
                .authorPlayer = QRect(0, 0, 520, 390),
                .titleHiddenInEdition26 = false,
                .authorSpaceKey = false,
                .authorRolePlayButton = false,
                .updateAndReadOnlySwitches = true};
    return {.windowName = "FormPlayMovieWMP",
            .subtitles = coursedata::SubtitleFlavour::OlderPlayer,
            .authorPlayer = QRect(0, 0, 320, 240),
            .titleHiddenInEdition26 = true,
            .authorSpaceKey = true,
            .authorRolePlayButton = true,
            .updateAndReadOnlySwitches = false};
}

bool largeMovieRectangleAtLoad(MoviePlayerFlavour flavour, qint32 editionId) {
    return flavour == MoviePlayerFlavour::Older && isEdition(editionId, {24, 26, 29, 30});
}

bool zoomInEndsLarge(MoviePlayerFlavour flavour, qint32 editionId) {
    return flavour == MoviePlayerFlavour::Newer ? isEdition(editionId, {24, 26})
                                                : isEdition(editionId, {24, 26, 29, 30});
}

}  // namespace movies
