#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/media/mediaengine.h"
#include "platform/media/mediaplayerdevice.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace wmp = platform::wmp;

namespace {

class MediaPlayerDeviceTest : public ::testing::Test {
protected:
    QString tone(int ms) {
        return workspace.writeFile("tone.wav",
                                   testsupport::toneWav(platform::WavFormat::pcm(44100, 1, 16), ms));
    }
    static QList<int> states(const QSignalSpy& spy) {
        QList<int> result;
        for (const auto& arguments : spy)
            result.append(arguments[0].toInt());
        return result;
    }

    testsupport::TempWorkspace workspace;
    platform::MediaPlayerDevice player;
};

}  // namespace

TEST_F(MediaPlayerDeviceTest, AUrlOpensAndStartsTheMediaWhichPlaysToItsEnd) {
    QSignalSpy changes(&player, &platform::MediaPlayerControl::playStateChange);
    player.setUrl(tone(700));
    EXPECT_EQ(player.openState(), wmp::OpenStateMediaOpen);
    EXPECT_EQ(player.playState(), wmp::PlayStatePlaying);
    EXPECT_DOUBLE_EQ(player.duration(), 0.7);
    ASSERT_TRUE(testsupport::waitFor([&] { return player.playState() == wmp::PlayStateMediaEnded; }));
    EXPECT_EQ(states(changes),
              (QList<int>{wmp::PlayStateReady, wmp::PlayStatePlaying, wmp::PlayStateMediaEnded}));
    EXPECT_DOUBLE_EQ(player.currentPosition(), 0.7);  // the page audio's tick tests duration <= position
}

TEST_F(MediaPlayerDeviceTest, APositionSetBeforePlayingIsWherePlayStarts) {
    player.setAutoStart(false);
    player.setUrl(tone(2000));
    EXPECT_EQ(player.playState(), wmp::PlayStateReady);
    player.setCurrentPosition(1.5);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 1.5);
    player.play();
    // Every position seen while it plays is past the one set: the first second and a half
    // is never heard.
    double earliest = player.currentPosition();
    ASSERT_TRUE(testsupport::waitFor([&] {
        if (player.playState() == wmp::PlayStatePlaying)
            earliest = qMin(earliest, player.currentPosition());
        return player.playState() == wmp::PlayStateMediaEnded;
    }));
    EXPECT_GE(earliest, 1.5);
}

// A play after the end (the film window shows the stop state at the end, which rewinds, and its
// play button plays) opens the media again as its first play did, and plays it whole: the ended
// backend, rewound and started, lost the start of the sound to an output with a long latency.
TEST_F(MediaPlayerDeviceTest, APlayAfterTheEndOpensTheMediaAgainAsTheFirstPlayDid) {
    player.setUrl(tone(700));
    ASSERT_TRUE(testsupport::waitFor([&] { return player.playState() == wmp::PlayStateMediaEnded; }));
    auto* engine = player.findChild<platform::MediaEngine*>();
    ASSERT_NE(engine, nullptr);
    for (int again = 1; again <= 2; ++again) {
        SCOPED_TRACE(again);
        player.stop();
        player.setCurrentPosition(0);
        player.play();
        EXPECT_TRUE(engine->isReopening()) << "the ended media was rewound and started instead";
        EXPECT_EQ(player.playState(), wmp::PlayStatePlaying);
        ASSERT_TRUE(testsupport::waitFor([&] { return player.playState() == wmp::PlayStateMediaEnded; }));
        EXPECT_DOUBLE_EQ(player.currentPosition(), 0.7);
    }
}

TEST_F(MediaPlayerDeviceTest, PauseHoldsThePositionStopRewindsCloseEmpties) {
    player.setUrl(tone(3000));
    ASSERT_TRUE(testsupport::waitFor([&] { return player.currentPosition() > 0.1; }));
    player.pause();
    EXPECT_EQ(player.playState(), wmp::PlayStatePaused);
    const double paused = player.currentPosition();
    EXPECT_GT(paused, 0.1);
    // A paused sound must not move on: give it time in which a playing one would.
    testsupport::runEventsFor(150);
    EXPECT_DOUBLE_EQ(player.currentPosition(), paused);
    player.stop();
    EXPECT_EQ(player.playState(), wmp::PlayStateStopped);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 0.0);
    player.close();
    EXPECT_EQ(player.openState(), wmp::OpenStateUndefined);
    EXPECT_DOUBLE_EQ(player.duration(), 0.0);
}

TEST_F(MediaPlayerDeviceTest, AMissingFileIsNotOpened) {
    player.setUrl(workspace.filePath("missing.wav"));
    EXPECT_EQ(player.openState(), wmp::OpenStateUndefined);
    EXPECT_FALSE(player.errorText().isEmpty());
    player.play();
    EXPECT_EQ(player.playState(), wmp::PlayStateUndefined);
}
