#include "platform/media/letgoplayers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/media/soundoutput.h"

namespace platform {

namespace {

struct KeptPlayer {
    std::unique_ptr<MediaPlayerPort> player;
    bool waitsForServer = false;  // else for its source
};

// Never destroyed: at the end of the process a player still waiting would wait for good.
std::vector<KeptPlayer>& keptPlayers() {
    static auto* kept = new std::vector<KeptPlayer>;
    return *kept;
}

// How long the program's end waits for players let go to answer.
constexpr int AnswerAtQuitMs = 1000;
// How often the sound server is asked whether it answers while players wait for it.
constexpr int ServerWatchMs = 100;

// Frees a player later, from the event loop: not from within its own news, nor while a caller
// may still be on its way out of one of its calls.
void freeLater(std::unique_ptr<MediaPlayerPort> player) {
    const std::shared_ptr<MediaPlayerPort> going(std::move(player));
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [going] {}, Qt::QueuedConnection);
}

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

void keep(std::unique_ptr<MediaPlayerPort> player, bool waitsForServer) {
    static const bool waitsAtQuit = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, freeAnsweredAtQuit);
        return true;
    }();
    (void)waitsAtQuit;
    keptPlayers().push_back({std::move(player), waitsForServer});
}

bool waitsForServer(const KeptPlayer& kept) {
    return kept.waitsForServer;
}

// Once the sound server answers (or there is none any more), the players waiting for it go, and
// their streams with them. False once none waits for it.
bool freeThoseTheServerHeld() {
    std::vector<KeptPlayer>& kept = keptPlayers();
    if (std::none_of(kept.begin(), kept.end(), waitsForServer))
        return false;
    if (askSoundServer(0) == SoundServerAnswer::NotYet)
        return true;
    const auto going = std::stable_partition(kept.begin(), kept.end(), std::not_fn(waitsForServer));
    for (auto k = going; k != kept.end(); ++k)
        freeLater(std::move(k->player));
    kept.erase(going, kept.end());
    return false;
}

QTimer& serverWatch() {
    static auto* timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setInterval(ServerWatchMs);
        QObject::connect(t, &QTimer::timeout, [t] {
            if (!freeThoseTheServerHeld())
                t->stop();
        });
        return t;
    }();
    return *timer;
}

}  // namespace

void keepLetGoPlayer(std::unique_ptr<MediaPlayerPort> player) {
    keep(std::move(player), false);
}

void keepPlayerUntilServerAnswers(std::unique_ptr<MediaPlayerPort> player) {
    keep(std::move(player), true);
    serverWatch().start();
}

void letGoPlayerAnswered(const MediaPlayerPort* player) {
    std::vector<KeptPlayer>& kept = keptPlayers();
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [player](const KeptPlayer& k) { return k.player.get() == player; });
    if (found == kept.end())
        return;
    // Out of the list at once, so that more news of it finds nothing.
    std::unique_ptr<MediaPlayerPort> going = std::move(found->player);
    kept.erase(found);
    freeLater(std::move(going));
}

std::size_t letGoPlayersWaiting() {
    return keptPlayers().size();
}

}  // namespace platform
