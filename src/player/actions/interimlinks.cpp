/*
 * Answers each request to open a film, a Flash film or a role play with a log entry and a message
 * box that names the window; the arguments of the request are ignored and nothing is opened.
 */
#include "player/actions/interimlinks.h"

#include "core/messages/messageboxes.h"
#include "player/logging.h"

namespace player {

void InterimMovieLink::notAvailable(const QString& what) {
    qCInfo(lcPlayer) << what << "is not available yet";
    messages_.showMessageForm({what + QStringLiteral(" is not available yet."), 1, false, 0, QString()});
}

void InterimMovieLink::playMovie(const QString&, const QString&, bool) {
    notAvailable(QStringLiteral("The movie player"));
}

void InterimMovieLink::showFlashPlayer(const QString&) {
    notAvailable(QStringLiteral("The Flash player"));
}

void InterimMovieLink::startRolePlay(const RolePlayRequest&) {
    notAvailable(QStringLiteral("The role-play window"));
}

}  // namespace player
