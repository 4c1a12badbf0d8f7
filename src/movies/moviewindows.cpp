#include "movies/moviewindows.h"

#include <QRandomGenerator>

#include "core/messages/messageboxes.h"
#include "desktop/windows/execmodal.h"
#include "movies/game/formmoviegame.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/viewers/formflashplayer.h"
#include "movies/viewers/mediaviewerwindows.h"

namespace movies {

MovieWindows::MovieWindows(MoviePlayerServices services) : services_(std::move(services)) {
    services_.videoViews = &videoViews_;
}

void MovieWindows::playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) {
    MoviePlayerWindow window(services_, {moviePath, subtitleFile},
                             newerPlayer ? MoviePlayerFlavour::Newer : MoviePlayerFlavour::Older);
    window.loadWithoutFilm();
    window.showModal();
}

// The game's turns are drawn on a generator seeded once per game.
void MovieWindows::showMovieGame(const QString& moviePath) {
    FormMovieGame window(services_, moviePath, QRandomGenerator::global()->generate());
    if (window.load())
        window.showModal(services_.shown);
}

// Without the browser engine the viewer would be a notice with nothing to close but itself:
// the program's box says why instead.
void MovieWindows::showFlashPlayer(const QString& flashPath) {
    FormFlashPlayer window(flashPath);
    if (window.lack() == FlashLack::Engine) {
        core::showFailure(services_.messages,
                          FormFlashPlayer::noticeText(flashPath, FlashLack::Engine, window.engineProblem()));
        return;
    }
    desktop::execModal(window, services_.shown);
}

}  // namespace movies
