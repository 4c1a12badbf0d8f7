/*
 * Forwards the role-play windows' calls to the page audio's role play. The target is looked up
 * through the opener on each call and never kept here, so a call follows whichever window is open.
 * Without a target the queries answer 0 and the commands do nothing.
 */
#include "player/pageroleplaylink.h"

#include "player/audio/pageaudio.h"
#include "player/audio/pageroleplay.h"
#include "player/formmain.h"
#include "player/pagewindowopener.h"

namespace player {

// Null covers two cases, no page window yet and a window whose audio has no role play, so callers
// need one test.
PageRolePlay* PageRolePlayLink::rolePlay() const {
    FormMain* window = pageWindow_.pageWindow();
    return window != nullptr ? window->audio().pageRolePlay() : nullptr;
}

int PageRolePlayLink::getMaxRolePlay(const QString& sound) const {
    const PageRolePlay* walk = rolePlay();
    return walk != nullptr ? walk->getMaxRolePlay(sound) : 0;
}

qint32 PageRolePlayLink::getNextRoleStartTime(int roleNumber, const QString& sound) const {
    const PageRolePlay* walk = rolePlay();
    return walk != nullptr ? walk->getNextRoleStartTime(roleNumber, sound) : 0;
}

void PageRolePlayLink::hideAudioBar() {
    if (PageRolePlay* walk = rolePlay())
        walk->hideAudioBar();
}

void PageRolePlayLink::beginRolePlay(const QString& sound, int selectedRole, int mode) {
    if (PageRolePlay* walk = rolePlay())
        walk->beginRolePlay(sound, selectedRole, mode);
}

void PageRolePlayLink::clearRolePlayState() {
    if (PageRolePlay* walk = rolePlay())
        walk->clearRolePlayState();
}

}  // namespace player
