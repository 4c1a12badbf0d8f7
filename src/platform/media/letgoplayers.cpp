#include "platform/media/letgoplayers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Never destroyed: at the end of the process a player still waiting would wait for good.
std::vector<std::unique_ptr<MediaPlayerPort>>& keptPlayers() {
    static auto* kept = new std::vector<std::unique_ptr<MediaPlayerPort>>;
    return *kept;
}

// How long the program's end waits for players let go to answer.
constexpr int AnswerAtQuitMs = 1000;

// The program ends. A player let go whose source has come, or comes within a moment, is freed
// now as any player is: one left running while the process tears its libraries down (the sound
// output's among them) can abort it. One that still waits is left to the process's end.
void freeAnsweredAtQuit() {
    const QDeadlineTimer deadline(AnswerAtQuitMs);
    // The news comes from the backends' threads as posted events: handled, then a short sleep
    // rather than a loop that keeps a core busy.
    while (!keptPlayers().empty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!keptPlayers().empty())
            QThread::msleep(10);
    }
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

}  // namespace

void keepLetGoPlayer(std::unique_ptr<MediaPlayerPort> player) {
    static const bool waitsAtQuit = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, freeAnsweredAtQuit);
        return true;
    }();
    (void)waitsAtQuit;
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

std::size_t letGoPlayersWaiting() {
    return keptPlayers().size();
}

}  // namespace platform
