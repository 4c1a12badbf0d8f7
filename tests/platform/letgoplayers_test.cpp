#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "platform/media/letgoplayers.h"
#include "platform/media/mediamodule.h"

namespace {

// A player that does nothing but tell when it is freed; its source never answers by itself.
class StubPlayer : public platform::MediaPlayerPort {
public:
    explicit StubPlayer(bool* freed) : freed_(freed) {}
    ~StubPlayer() override { *freed_ = true; }
    bool isAvailable() const override { return true; }
    void setSource(const QString&) override {}
    Status status() const override { return Status::Other; }
    QString errorString() const override { return {}; }
    bool hasVideo() const override { return false; }
    QSize resolution() const override { return {}; }
    qint64 duration() const override { return 0; }
    qint64 position() const override { return 0; }
    bool isPlaying() const override { return false; }
    void play() override {}
    void pause() override {}
    void stop() override {}
    void setPosition(qint64) override {}
    void setVolume(float) override {}
    void setMuted(bool) override {}
    void setVideoOutput(QObject*) override {}
    quint64 soundClockFailures() const override { return 0; }

private:
    bool* freed_;
};

// Players let go while their sources had not answered: when the application's event loop ends,
// one whose source has answered, its news sent but not yet handled (no event loop ran again
// after the film window closed), is freed as any player is; a film player left running while
// the process unloaded its libraries aborted it now and then. One whose source still has not
// answered is left: freeing it would wait for that source.
TEST(LetGoPlayers, WhenTheApplicationEndsThoseWhoseSourceAnsweredAreFreedTheOthersLeft) {
    bool answeredFreed = false;
    bool waitingFreed = false;
    auto answered = std::make_unique<StubPlayer>(&answeredFreed);
    const platform::MediaPlayerPort* answeredPlayer = answered.get();
    const std::size_t before = platform::letGoPlayersWaiting();
    platform::keepLetGoPlayer(std::move(answered));
    platform::keepLetGoPlayer(std::make_unique<StubPlayer>(&waitingFreed));
    // The news of the first player's source, as its backend sends it: queued to the main thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [answeredPlayer] { platform::letGoPlayerAnswered(answeredPlayer); },
        Qt::QueuedConnection);
    ASSERT_EQ(platform::letGoPlayersWaiting(), before + 2);

    // The application's end, as its event loop tells it when it returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_TRUE(answeredFreed);
    EXPECT_FALSE(waitingFreed);
    EXPECT_EQ(platform::letGoPlayersWaiting(), before + 1);
}

}  // namespace
