#pragma once
#include "player/pagewindowservices.h"

namespace core {
class MessageBoxes;
}

namespace player {

// Stands in for the windows that page objects open until each is built (the movie players,
// the Flash viewer, the role-play start window): the program's message box says the window is
// not available yet.
class InterimMovieLink : public MovieLink {
public:
    explicit InterimMovieLink(core::MessageBoxes& messages) : messages_(messages) {}

    void playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) override;
    void showFlashPlayer(const QString& flashPath) override;
    void startRolePlay(const RolePlayRequest& request) override;

private:
    void notAvailable(const QString& what);

    core::MessageBoxes& messages_;
};

}  // namespace player
