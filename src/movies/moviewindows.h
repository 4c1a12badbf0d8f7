#pragma once
#include "contracts/movieplayer.h"
#include "movies/player/movieplayerservices.h"
#include "movies/player/videoviewpool.h"

namespace movies {

// The movie players the program opens through the contract: a plain click on a film opens the
// older player, a click with Shift, Ctrl or Alt the newer one; a Flash film opens the Flash
// viewer, which plays it in Ruffle.
class MovieWindows : public contracts::MoviePlayer {
public:
    explicit MovieWindows(MoviePlayerServices services);

    void playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) override;
    void showFlashPlayer(const QString& flashPath) override;
    void showMovieGame(const QString& moviePath) override;

    // Gets each movie window as soon as it is shown (scripted runs and tests answer it).
    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }

private:
    VideoViewPool videoViews_;  // the films' pictures, kept between films
    MoviePlayerServices services_;
};

}  // namespace movies
