#pragma once
#include <cstddef>
#include <memory>

#include "platform/media/mediamodule.h"

namespace platform {

// Players let go while they wait for something that does not answer, kept here apart from the
// engine that let them go (which may be gone by then, with the film window it played in). Main
// thread only.
//
// A player waiting for its source (a hung network folder, a pipe held open and silent): stopping
// or destroying it waits for that source, perhaps for good (GStreamer joins its reading thread,
// which is blocked in a read). It is freed once its source answers, which its news tells.
void keepLetGoPlayer(std::unique_ptr<MediaPlayerPort> player);
// A player whose sound the sound server holds while it does not answer (let go muted and
// unstopped: stopping or destroying it waits for the server). It is freed once the server
// answers again, or has gone: its stream on the server ends with it. Its news frees it too.
void keepPlayerUntilServerAnswers(std::unique_ptr<MediaPlayerPort> player);
// The player's source has answered (it loaded, or failed): it is freed, not from within its
// own news. Nothing for a player that is not kept.
void letGoPlayerAnswered(const MediaPlayerPort* player);
// How many players let go are kept, waiting for their sources or the sound server.
std::size_t letGoPlayersWaiting();
// When the application ends (aboutToQuit) the players kept get a moment to answer; those still
// waiting then are left to the process's end.

}  // namespace platform
