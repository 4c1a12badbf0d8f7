// A page sound played while the session's sound server stands still (SIGSTOP, as a stopped or
// overloaded server does): the play command returns while the server still stands, the play
// waits for it and is heard once it answers. A server that does not answer within its limit
// makes the play fail then, saying that the computer's sound system does not answer, and not
// before. Each test is a process of its own: the first sound of a process waits for the server's
// answer to its connection, a later one for its answer to the play's stream.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/media/letgoplayers.h"
#include "platform/media/mediaengine.h"
#include "platform/media/slowloadprompt.h"
#include "platform/media/soundserver.h"
#include "platform/media/waveaudiodevice.h"
#include "support/privatepulseserver.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace mci = platform::mci;

namespace {

// While it lives, the slow-sound prompt is one the learner cancels as soon as it shows.
class CancelledPrompts {
public:
    CancelledPrompts() {
        platform::setSlowLoadPrompt([](const QString&) { return std::make_unique<Cancelled>(); });
    }
    ~CancelledPrompts() { platform::setSlowLoadPrompt({}); }
    CancelledPrompts(const CancelledPrompts&) = delete;
    CancelledPrompts& operator=(const CancelledPrompts&) = delete;

private:
    struct Cancelled : platform::SlowLoadPrompt {
        bool cancelled() const override { return true; }
    };
};

constexpr int ToneMs = 2000;
constexpr int LimitMs = platform::SoundServer::AnswerLimitMs;

class SoundServerStalled : public ::testing::Test {
protected:
    void SetUp() override {
        const QString problem = server_.start();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        device_.setDeviceType(QStringLiteral("WaveAudio"));
        device_.setFileName(workspace_.writeFile(
            QStringLiteral("line.wav"), testsupport::toneWav(platform::WavFormat::pcm(22050, 1, 16), ToneMs)));
        ASSERT_TRUE(device_.open()) << device_.lastError().toStdString();
    }

    // A sound played to its end before the server stands still, and rewound.
    void playOnce() {
        QSignalSpy done(&device_, &platform::WaveAudio::done);
        device_.setNotify(true);
        ASSERT_TRUE(device_.play()) << device_.lastError().toStdString();
        ASSERT_TRUE(testsupport::waitFor([&] { return done.count() >= 1; }));
        ASSERT_EQ(done[0][0].toInt(), mci::NotifySuccessful);
        ASSERT_TRUE(device_.seek());
    }

    // A play while the server stands still for `stalledMs`: the command returns at once, as a
    // play that waits for the server.
    void playWhileStalled(int stalledMs) {
        server_.suspendFor(stalledMs);
        clock_.start();
        device_.setNotify(true);
        EXPECT_TRUE(device_.play()) << device_.lastError().toStdString();
        EXPECT_TRUE(server_.isSuspended()) << "the play command waited for the server";
        EXPECT_EQ(device_.mode(), mci::ModePlaying);
        EXPECT_EQ(device_.position(), 0);
    }

    // The play, once the server has answered after `stalledMs`, is heard to its end.
    void expectPlayedAfter(QSignalSpy& done, int stalledMs) {
        ASSERT_TRUE(testsupport::waitFor([&] { return done.count() >= 1; }, stalledMs + testsupport::PatientWaitMs));
        EXPECT_EQ(done[0][0].toInt(), mci::NotifySuccessful) << device_.lastError().toStdString();
        EXPECT_GE(clock_.elapsed(), stalledMs + ToneMs - 100);
        EXPECT_TRUE(device_.noOutputReason().isEmpty()) << device_.noOutputReason().toStdString();
    }

    // The play waits for a server that does not answer up to the limit, then fails saying so.
    void expectFailedAtTheLimit(QSignalSpy& done) {
        ASSERT_TRUE(testsupport::waitFor([&] { return done.count() >= 1 || clock_.elapsed() > LimitMs - 2000; },
                                         LimitMs));
        EXPECT_EQ(done.count(), 0) << "the play gave up before the server's limit";
        EXPECT_EQ(device_.mode(), mci::ModePlaying);
        ASSERT_TRUE(testsupport::waitFor([&] { return done.count() >= 1; }, testsupport::PatientWaitMs));
        EXPECT_GE(clock_.elapsed(), LimitMs);
        EXPECT_EQ(done[0][0].toInt(), mci::NotifyFailure);
        EXPECT_EQ(device_.noOutputReason(), QStringLiteral("the computer's sound system does not answer"));
        EXPECT_TRUE(device_.lastError().contains(QStringLiteral("no sound output is available")))
            << device_.lastError().toStdString();
        EXPECT_EQ(device_.mode(), mci::ModeStopped);
    }

    testsupport::PrivatePulseServer server_;
    testsupport::TempWorkspace workspace_;
    platform::WaveAudioDevice device_;
    QElapsedTimer clock_;
};

TEST_F(SoundServerStalled, TheFirstSoundPlaysOnceTheServerAnswers) {
    QSignalSpy done(&device_, &platform::WaveAudio::done);
    playWhileStalled(3000);
    expectPlayedAfter(done, 3000);
}

TEST_F(SoundServerStalled, ALaterSoundPlaysOnceTheServerAnswers) {
    playOnce();
    QSignalSpy done(&device_, &platform::WaveAudio::done);
    playWhileStalled(3000);
    expectPlayedAfter(done, 3000);
}

TEST_F(SoundServerStalled, TheFirstSoundFailsOnlyAtTheServersLimit) {
    QSignalSpy done(&device_, &platform::WaveAudio::done);
    playWhileStalled(LimitMs + 5000);
    expectFailedAtTheLimit(done);
}

TEST_F(SoundServerStalled, ALaterSoundFailsOnlyAtTheServersLimit) {
    playOnce();
    QSignalSpy done(&device_, &platform::WaveAudio::done);
    playWhileStalled(LimitMs + 5000);
    expectFailedAtTheLimit(done);
}

// The media engine asked to pause, to jump and to play on while the server stands still: each
// call returns at once, without an event loop of its own (where the program's timers would run
// inside the call, a device's among them), and the engine tells the position asked. Once the
// server answers, what was asked is done in order: the sound plays on from there.
TEST_F(SoundServerStalled, TheMediaEngineKeepsWhatIsAskedUntilTheServerAnswers) {
    platform::MediaEngine engine;
    const QString sound = workspace_.writeFile(
        QStringLiteral("long.wav"), testsupport::toneWav(platform::WavFormat::pcm(44100, 1, 16), 8000));
    ASSERT_TRUE(engine.load(sound)) << engine.errorText().toStdString();
    engine.playFrom(0);
    ASSERT_TRUE(testsupport::waitFor([&] { return engine.position() > 200; }));

    constexpr int StalledMs = 3000;
    server_.suspendFor(StalledMs);
    clock_.start();
    bool timerRanInACall = false;
    QTimer::singleShot(0, [&] { timerRanInACall = true; });
    engine.pause();
    engine.seek(1000);
    engine.playFrom(2000);
    EXPECT_FALSE(timerRanInACall) << "a call ran the program's events while it waited";
    EXPECT_TRUE(server_.isSuspended()) << "a call waited for the server";
    EXPECT_EQ(engine.position(), 2000);
    EXPECT_TRUE(engine.isLoaded());

    ASSERT_TRUE(testsupport::waitFor([&] { return engine.position() > 2300; },

                                     StalledMs + testsupport::PatientWaitMs));
    EXPECT_GE(clock_.elapsed(), StalledMs - 100);
    EXPECT_LT(engine.position(), 8000);
}

// An engine that goes while its call waits for the server leaves no question behind: answered
// once the server runs on, it would answer another engine's next call at once, however long the
// server stands still then, and that call would wait for the server on the windows' thread.
TEST_F(SoundServerStalled, AnEngineGoneWhileItWaitedLeavesNoAnswerForTheNextCall) {
    const QString sound = workspace_.writeFile(
        QStringLiteral("long.wav"), testsupport::toneWav(platform::WavFormat::pcm(44100, 1, 16), 8000));
    platform::MediaEngine staying;
    ASSERT_TRUE(staying.load(sound)) << staying.errorText().toStdString();
    staying.playFrom(0);
    ASSERT_TRUE(testsupport::waitFor([&] { return staying.position() > 200; }));
    {
        platform::MediaEngine going;
        ASSERT_TRUE(going.load(sound)) << going.errorText().toStdString();
        going.playFrom(0);
        ASSERT_TRUE(testsupport::waitFor([&] { return going.position() > 200; }));
        server_.suspendFor(500);
        going.pause();
        ASSERT_TRUE(server_.isSuspended());
    }
    // The server runs on and would answer a question left on its way.
    ASSERT_TRUE(testsupport::waitFor([&] { return !server_.isSuspended(); }));
    testsupport::runEventsFor(300);

    server_.suspendFor(2000);
    staying.pause();
    EXPECT_TRUE(server_.isSuspended()) << "the pause waited for the server";
    ASSERT_TRUE(
        testsupport::waitFor([&] { return !server_.isSuspended(); }, 2000 + testsupport::PatientWaitMs));
}

// A sound let go while the server stands still (unloaded, its engine gone, or given up in the
// prompt) leaves no stream on the server once it answers. Stopping its player would have waited
// for the server, so the player was let go muted and unstopped; kept for good, its stream stayed
// on the server, playing or standing, until the program ended.
TEST_F(SoundServerStalled, ASoundLetGoWhileTheServerStoodLeavesNoStreamOnceItAnswers) {
    const CancelledPrompts cancelled;
    // Longer than any wait here: a sound that ends frees its player by itself.
    const QString sound = workspace_.writeFile(
        QStringLiteral("longer.wav"), testsupport::toneWav(platform::WavFormat::pcm(8000, 1, 16), 120000));
    using Engine = std::unique_ptr<platform::MediaEngine>;
    const struct {
        const char* name;
        std::function<void(Engine&)> letGo;
    } cases[] = {
        {"unloaded", [](Engine& engine) { engine->unload(); }},
        {"paused, then its engine gone",
         [](Engine& engine) {
             engine->pause();
             engine.reset();
         }},
        {"paused, then given up in the prompt",
         [](Engine& engine) {
             engine->pause();
             ASSERT_TRUE(testsupport::waitFor([&] { return !engine->isLoaded(); }));
         }},
    };
    constexpr int StalledMs = platform::SlowLoadPromptAfterMs + 2000;
    const int before = testsupport::PrivatePulseServer::playingStreams();
    ASSERT_GE(before, 0) << "pactl cannot list the server's streams";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = std::make_unique<platform::MediaEngine>();
        ASSERT_TRUE(engine->load(sound)) << engine->errorText().toStdString();
        engine->playFrom(0);
        ASSERT_TRUE(testsupport::waitFor([&] { return engine->position() > 200; }));
        ASSERT_EQ(testsupport::PrivatePulseServer::playingStreams(), before + 1);

        server_.suspendFor(StalledMs);
        c.letGo(engine);
        EXPECT_TRUE(server_.isSuspended()) << "letting the sound go waited for the server";
        ASSERT_TRUE(testsupport::waitFor([&] { return !server_.isSuspended(); },
                                         StalledMs + testsupport::PatientWaitMs));
        EXPECT_TRUE(testsupport::waitFor([&] {
            return testsupport::PrivatePulseServer::playingStreams() == before;
        })) << testsupport::PrivatePulseServer::playingStreams()
            << " streams on the server, " << before << " before";
        EXPECT_TRUE(testsupport::waitFor([] { return platform::letGoPlayersWaiting() == 0; }))
            << platform::letGoPlayersWaiting() << " players let go are still kept";
    }
}

// A page sound given up in the prompt while the server has not taken its stream yet leaves no
// stream on the server once it answers, give-up after give-up. (libpulse refuses to disconnect a
// stream whose creation the server has not answered; each such stream stayed on the server,
// silent, until the program ended.)
TEST_F(SoundServerStalled, APageSoundGivenUpWhileTheServerStoodLeavesNoStreamOnceItAnswers) {
    const CancelledPrompts cancelled;
    playOnce();  // the connection is made: a later play waits for its stream
    const int before = testsupport::PrivatePulseServer::playingStreams();
    ASSERT_GE(before, 0) << "pactl cannot list the server's streams";
    constexpr int StalledMs = platform::SlowLoadPromptAfterMs + 2000;
    for (int giveUp = 1; giveUp <= 3; ++giveUp) {
        SCOPED_TRACE(testing::Message() << "give-up " << giveUp);
        QSignalSpy done(&device_, &platform::WaveAudio::done);
        playWhileStalled(StalledMs);
        ASSERT_TRUE(testsupport::waitFor([&] { return device_.mode() != mci::ModePlaying; }, StalledMs));
        EXPECT_TRUE(server_.isSuspended()) << "the play was not given up while the server stood still";
        ASSERT_TRUE(testsupport::waitFor([&] { return !server_.isSuspended(); }, StalledMs + testsupport::PatientWaitMs));
        EXPECT_TRUE(testsupport::waitFor([&] { return testsupport::PrivatePulseServer::playingStreams() == before; }))
            << testsupport::PrivatePulseServer::playingStreams() << " streams on the server, " << before << " before";
        ASSERT_TRUE(device_.seek());
    }
}

}  // namespace
