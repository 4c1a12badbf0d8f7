#pragma once
#include <QString>

namespace contracts {

// The movie players and the Flash viewer that page objects open.
class MoviePlayer {
public:
    virtual ~MoviePlayer() = default;
    // `FormPlayMovieWMP` (older) or `FormPlayMovieWMP2` (newer), modal, with the film
    // `moviePath` and its subtitles `subtitleFile`.
    virtual void playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) = 0;
    // `FormFlashPlayer`, modal.
    virtual void showFlashPlayer(const QString& flashPath) = 0;
    // `FormMovieGame`, modal, on the film `moviePath`.
    virtual void showMovieGame(const QString& moviePath) = 0;
};

}  // namespace contracts
