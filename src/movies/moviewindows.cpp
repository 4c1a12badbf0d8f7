#include "movies/moviewindows.h"

#include "movies/player/movieplayerwindow.h"
#include "movies/viewers/mediaviewerwindows.h"
#include "movies/viewers/noticewindows.h"

namespace movies {

MovieWindows::MovieWindows(MoviePlayerServices services) : services_(std::move(services)) {
}

void MovieWindows::playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) {
    MoviePlayerWindow window(services_, {moviePath, subtitleFile},
                             newerPlayer ? MoviePlayerFlavour::Newer : MoviePlayerFlavour::Older);
    if (window.load())
        window.showModal();
}

void MovieWindows::showFlashPlayer(const QString& flashPath) {
    FormFlashPlayer window(flashPath);
    execModal(window, services_.shown);
}

}  // namespace movies
