#pragma once
#include "contracts/movieplayer.h"
#include "movies/player/movieplayerservices.h"

namespace movies {

// The movie players the program opens through the contract: a plain click on a film opens the
// older player, a click with Shift, Ctrl or Alt the newer one, both built here; the Flash viewer
// is still served by the program's stand-in, which says it is not available yet.
class MovieWindows : public contracts::MoviePlayer {
public:
    MovieWindows(MoviePlayerServices services, contracts::MoviePlayer& notBuiltYet);

    void playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) override;
    void showFlashPlayer(const QString& flashPath) override { notBuiltYet_.showFlashPlayer(flashPath); }

    // Gets each movie window as soon as it is shown (scripted runs and tests answer it).
    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }

private:
    MoviePlayerServices services_;
    contracts::MoviePlayer& notBuiltYet_;
};

}  // namespace movies
