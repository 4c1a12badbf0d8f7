#include "movies/moviewindows.h"

#include "movies/player/movieplayerwindow.h"

namespace movies {

MovieWindows::MovieWindows(MoviePlayerServices services, contracts::MoviePlayer& notBuiltYet)
    : services_(std::move(services)), notBuiltYet_(notBuiltYet) {
}

void MovieWindows::playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) {
    if (newerPlayer) {
        notBuiltYet_.playMovie(moviePath, subtitleFile, newerPlayer);
        return;
    }
    MoviePlayerWindow window(services_, {moviePath, subtitleFile});
    if (window.load())
        window.showModal();
}

}  // namespace movies
