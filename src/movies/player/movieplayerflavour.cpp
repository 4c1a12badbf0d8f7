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
        return {"FormPlayMovieWMP2", coursedata::SubtitleFlavour::NewerPlayer, QRect(0, 0, 520, 390),
                false, false, false, true};
    return {"FormPlayMovieWMP", coursedata::SubtitleFlavour::OlderPlayer, QRect(0, 0, 320, 240),
            true, true, true, false};
}

bool largeMovieRectangleAtLoad(MoviePlayerFlavour flavour, qint32 editionId) {
    return flavour == MoviePlayerFlavour::Older && isEdition(editionId, {24, 26, 29, 30});
}

bool zoomInEndsLarge(MoviePlayerFlavour flavour, qint32 editionId) {
    return flavour == MoviePlayerFlavour::Newer ? isEdition(editionId, {24, 26})
                                                : isEdition(editionId, {24, 26, 29, 30});
}

}  // namespace movies
