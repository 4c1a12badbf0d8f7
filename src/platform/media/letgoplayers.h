#pragma once
#include <cstddef>
#include <memory>

#include "platform/media/mediamodule.h"

namespace platform {

// Players let go while they wait for a source that does not answer (a hung network folder, a
// pipe held open and silent). Stopping or destroying such a player waits for that source,
// perhaps for good: GStreamer joins its reading thread, which is blocked in a read. Kept here,
// apart from the engine that let it go (which may be gone by then, with the film window it
// played in), each is freed once its source answers, which its news tells. When the application
// ends (aboutToQuit) they get a moment to answer; those still waiting then are left to the
// process's end. Main thread only.
void keepLetGoPlayer(std::unique_ptr<MediaPlayerPort> player);
// The player's source has answered (it loaded, or failed): it is freed, not from within its
// own news. Nothing for a player that is not kept.
void letGoPlayerAnswered(const MediaPlayerPort* player);
// How many players let go are kept, waiting for their sources.
std::size_t letGoPlayersWaiting();

}  // namespace platform
