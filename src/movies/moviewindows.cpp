#include "movies/moviewindows.h"

#include "movies/player/movieplayerwindow.h"

namespace movies {

MovieWindows::MovieWindows(MoviePlayerServices services, contracts::MoviePlayer& notBuiltYet)
    : services_(std::move(services)), notBuiltYet_(notBuiltYet) {
}

void MovieWindows::playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) {
    MoviePlayerWindow window(services_, {moviePath, subtitleFile},
                             newerPlayer ? MoviePlayerFlavour::Newer : MoviePlayerFlavour::Older);
    if (window.load())
        window.showModal();
}

}  // namespace movies
