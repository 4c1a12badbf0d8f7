/*
 * Forwards role-play calls to the role play of the current page window, which rolePlay looks up at
 * each call. When there is none, the queries return 0 and the commands do nothing.
 */
#include "app/pageroleplaylink.h"

#include "player/audio/pageaudio.h"
#include "player/audio/pageroleplay.h"
#include "player/pagewindowopener.h"

namespace app {

// Null without a page window, or when its audio has no role play, so callers test it before use.
// The pointer is not kept between calls, as the window may have changed meanwhile.
player::PageRolePlay* PageRolePlayLink::rolePlay() const {
    player::FormMain* window = pageWindow_.pageWindow();
    return window != nullptr ? window->audio().pageRolePlay() : nullptr;
}

int PageRolePlayLink::getMaxRolePlay(const QString& sound) const {
    const player::PageRolePlay* walk = rolePlay();
    return walk != nullptr ? walk->getMaxRolePlay(sound) : 0;
}

qint32 PageRolePlayLink::getNextRoleStartTime(int roleNumber, const QString& sound) const {
    const player::PageRolePlay* walk = rolePlay();
    return walk != nullptr ? walk->getNextRoleStartTime(roleNumber, sound) : 0;
}

void PageRolePlayLink::hideAudioBar() {
    if (player::PageRolePlay* walk = rolePlay())
        walk->hideAudioBar();
}

void PageRolePlayLink::beginRolePlay(const QString& sound, int selectedRole, int mode) {
    if (player::PageRolePlay* walk = rolePlay())
        walk->beginRolePlay(sound, selectedRole, mode);
}

void PageRolePlayLink::clearRolePlayState() {
    if (player::PageRolePlay* walk = rolePlay())
        walk->clearRolePlayState();
}

}  // namespace app
