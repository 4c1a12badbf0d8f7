/*
 * Turns a media control's open-state changes into news of one opening. `begin` starts the film and
 * raises a flag, later changes arrive through the control's signal, and `end` lowers the flag and
 * emits the outcome. Changes that come while the flag is down are ignored.
 */
#include "movies/player/filmopening.h"

#include "platform/media/mediaplayercontrol.h"

namespace movies {

namespace wmp = platform::wmp;

FilmOpening::FilmOpening(platform::MediaPlayerControl& player, QObject* parent)
    : QObject(parent), player_(player) {
    connect(&player_, &platform::MediaPlayerControl::openStateChange, this, &FilmOpening::openStateChanged);
}

void FilmOpening::begin(const QString& moviePath) {
    player_.beginOpening(moviePath);
    // Raised after the call, so that changes signalled inside it are not reported there as well as
    // by the check below.
    opening_ = true;
    if (player_.openState() != wmp::OpenStateMediaOpening)
        end(player_.openState() == wmp::OpenStateMediaOpen);
}

// A control closed while it opened has no reason to give: that is no refusal.
void FilmOpening::openStateChanged(int state) {
    if (!opening_ || state == wmp::OpenStateMediaOpening)
        return;
    if (state != wmp::OpenStateMediaOpen && player_.errorText().isEmpty())
        opening_ = false;
    else
        end(state == wmp::OpenStateMediaOpen);
}

void FilmOpening::end(bool open) {
    // Lowered before the signals, so that a slot may call `begin` again without its new flag being
    // lost.
    opening_ = false;
    if (open)
        emit opened();
    else
        emit refused(player_.errorText());
}

}  // namespace movies
