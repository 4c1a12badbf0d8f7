#include "platform/media/letgoplayers.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Never destroyed: at the end of the process a player still waiting would wait for good.
std::vector<std::unique_ptr<MediaPlayerPort>>& keptPlayers() {
    static auto* kept = new std::vector<std::unique_ptr<MediaPlayerPort>>;
    return *kept;
}

}  // namespace

void keepLetGoPlayer(std::unique_ptr<MediaPlayerPort> player) {
    keptPlayers().push_back(std::move(player));
}

void letGoPlayerAnswered(const MediaPlayerPort* player) {
    std::vector<std::unique_ptr<MediaPlayerPort>>& kept = keptPlayers();
    const auto found =
        std::find_if(kept.begin(), kept.end(), [player](const auto& p) { return p.get() == player; });
    if (found == kept.end())
        return;
    // Out of the list at once, so that more news of it finds nothing; freed by the queued call.
    const std::shared_ptr<MediaPlayerPort> going(std::move(*found));
    kept.erase(found);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [going] {}, Qt::QueuedConnection);
}

}  // namespace platform
