#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <optional>

#include "platform/media/clipplayer.h"
#include "platform/media/waveaudiodevice.h"
#include "support/privatepulseserver.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/withoutsoundoutput.h"
#include "support/wavfixtures.h"

using platform::MciCommand;
using platform::WavFormat;
namespace mci = platform::mci;

namespace {

// Keeps what the dispatch hands to a device, to check the next-command-only properties.
class RecordingWaveAudio : public platform::WaveAudio {
public:
    using WaveAudio::CommandArguments;
    struct Call {
        MciCommand command;
        CommandArguments arguments;
    };
    std::vector<Call> calls;
    bool succeed = true;

    int mode() const override { return mci::ModeStopped; }
    qint64 position() const override { return 0; }
    qint64 length() const override { return 0; }
    void setOutputLevel(double) override {}

protected:
    bool execute(MciCommand command, const CommandArguments& arguments) override {
        calls.push_back({command, arguments});
        return succeed;
    }
};

// A device that plays: sounds are heard on a private sound server's null sink.
class WaveAudioDeviceTest : public testsupport::WithPulseServer<> {
protected:
    // A 440 Hz tone of `ms` milliseconds, 44.1 kHz 16-bit mono.
    QString tone(int ms, const QString& name = QStringLiteral("tone.wav")) {
        return workspace.writeFile(name, testsupport::toneWav(WavFormat::pcm(44100, 1, 16), ms));
    }
    bool open(const QString& path) {
        device.setFileName(path);
        device.setDeviceType(QStringLiteral("WaveAudio"));
        return device.command(QStringLiteral("Open"));
    }

    testsupport::TempWorkspace workspace;
    platform::WaveAudioDevice device;
};

}  // namespace

TEST(WaveAudio, CommandsAreNamedInAnyCaseAndUnknownOnesFail) {
    RecordingWaveAudio audio;
    for (const char* name : {"Open", "play", "PAUSE", " Stop ", "seek", "Record", "save", "close", "prev"})
        EXPECT_TRUE(audio.command(QString::fromLatin1(name))) << name;
    ASSERT_EQ(audio.calls.size(), 9u);
    EXPECT_EQ(audio.calls[1].command, MciCommand::Play);
    EXPECT_EQ(audio.calls[8].command, MciCommand::Prev);
    EXPECT_FALSE(audio.command(QStringLiteral("Eject")));
    EXPECT_FALSE(audio.lastError().isEmpty());
    EXPECT_EQ(audio.calls.size(), 9u);
}

TEST(WaveAudio, RangeNotifyAndWaitBelongToTheNextCommandOnly) {
    RecordingWaveAudio audio;
    audio.setFrom(500);
    audio.setTo(900);
    audio.setNotify(true);
    audio.setWait(true);
    audio.play();
    audio.play();  // a play after a pause: no range, runs to the end
    ASSERT_EQ(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0].arguments.from, 500);
    EXPECT_EQ(audio.calls[0].arguments.to, 900);
    EXPECT_TRUE(audio.calls[0].arguments.notify);
    EXPECT_TRUE(audio.calls[0].arguments.wait);
    EXPECT_FALSE(audio.calls[1].arguments.from.has_value());
    EXPECT_FALSE(audio.calls[1].arguments.to.has_value());
    EXPECT_FALSE(audio.calls[1].arguments.notify);
    EXPECT_FALSE(audio.calls[1].arguments.wait);
}

// The clip player plays a part only when both ends are above 0, as the page's clips always
// did; a part asked for as a part (the workbench's script lines) starts at 0 too.
TEST(ClipPlayer, PlaysARangeOnlyWhereItIsAsked) {
    struct Case {
        const char* name;
        bool asPart;
        qint64 from;
        qint64 to;
        std::optional<qint64> playedFrom;
        std::optional<qint64> playedTo;
    } cases[] = {
        {"a clip's part", false, 500, 900, 500, 900},
        {"a clip from 0 plays whole", false, 0, 900, std::nullopt, std::nullopt},
        {"a clip to 0 plays whole", false, 500, 0, std::nullopt, std::nullopt},
        {"a part from 0", true, 0, 900, 0, 900},
        {"a part", true, 500, 900, 500, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = std::make_unique<RecordingWaveAudio>();
        RecordingWaveAudio& audio = *device;
        platform::ClipPlayer clips(std::move(device));
        QSignalSpy played(&clips, &platform::ClipPlayer::clipPlayed);
        const QString file = QStringLiteral("line.wav");
        EXPECT_TRUE(c.asPart ? clips.playPart(file, c.from, c.to)
                             : clips.playaFile(file, c.from, c.to, true));
        ASSERT_EQ(audio.calls.size(), 3u);  // open, play, close
        EXPECT_EQ(audio.calls[1].command, MciCommand::Play);
        EXPECT_EQ(audio.calls[1].arguments.from, c.playedFrom);
        EXPECT_EQ(audio.calls[1].arguments.to, c.playedTo);
        EXPECT_TRUE(audio.calls[1].arguments.wait);
        EXPECT_EQ(audio.calls[2].command, MciCommand::Close);
        ASSERT_EQ(played.count(), 1);
        EXPECT_EQ(played[0][1].toLongLong(), c.from);
        EXPECT_EQ(played[0][2].toLongLong(), c.to);
    }
}

TEST(WaveAudio, NotifiedCommandsReportTheirEndAfterReturning) {
    RecordingWaveAudio audio;
    QSignalSpy done(&audio, &platform::WaveAudio::done);
    audio.setNotify(true);
    audio.open();
    EXPECT_EQ(done.count(), 0);  // comes as a message, after the command
    audio.succeed = false;
    audio.setNotify(true);
    audio.seek();
    audio.setNotify(true);
    audio.play();  // a failed play reports at once; a running one at its end
    audio.succeed = true;
    audio.setNotify(true);
    audio.play();
    ASSERT_TRUE(testsupport::waitFor([&] { return done.count() == 3; }));
    // No fourth report follows: the reports are queued together, so a short while shows it.
    testsupport::runEventsFor(20);
    ASSERT_EQ(done.count(), 3);
    EXPECT_EQ(done[0][0].toInt(), mci::NotifySuccessful);
    EXPECT_EQ(done[1][0].toInt(), mci::NotifyFailure);
    EXPECT_EQ(done[2][0].toInt(), mci::NotifyFailure);
}

TEST_F(WaveAudioDeviceTest, OpensAPcmWaveStoppedAtTheStartWithItsLength) {
    EXPECT_EQ(device.mode(), mci::ModeNotOpen);
    ASSERT_TRUE(open(tone(1500)));
    EXPECT_EQ(device.mode(), mci::ModeStopped);
    EXPECT_EQ(device.length(), 1500);
    EXPECT_EQ(device.position(), 0);
    device.close();
    EXPECT_EQ(device.mode(), mci::ModeNotOpen);
    EXPECT_EQ(device.length(), 0);
}

TEST_F(WaveAudioDeviceTest, WhatCannotBeOpenedLeavesTheDeviceNotOpen) {
    EXPECT_FALSE(open(workspace.filePath("missing.wav")));
    EXPECT_EQ(device.mode(), mci::ModeNotOpen);
    EXPECT_EQ(device.length(), 0);
    EXPECT_FALSE(device.play());  // nothing plays, nothing pretends to
    EXPECT_FALSE(device.lastError().isEmpty());

    device.setFileName(tone(300));
    device.setDeviceType(QStringLiteral("AVIVideo"));
    EXPECT_FALSE(device.open());
    EXPECT_EQ(device.mode(), mci::ModeNotOpen);
}

TEST_F(WaveAudioDeviceTest, PlaysToTheEndAndReportsDone) {
    ASSERT_TRUE(open(tone(800)));
    QSignalSpy done(&device, &platform::WaveAudio::done);
    QSignalSpy updates(&device, &platform::WaveAudio::statusUpdate);
    device.setUpdateInterval(100);
    device.setNotify(true);
    ASSERT_TRUE(device.play()) << device.lastError().toStdString();
    EXPECT_EQ(device.mode(), mci::ModePlaying);
    ASSERT_TRUE(testsupport::waitFor([&] { return done.count() == 1; }));
    EXPECT_EQ(done[0][0].toInt(), mci::NotifySuccessful);
    EXPECT_EQ(device.mode(), mci::ModeStopped);
    EXPECT_EQ(device.position(), 800);
    // Status updates come while the device is open, every 100 ms; how many came during the play
    // depends on how busy the machine was, so the test waits for a few.
    EXPECT_TRUE(testsupport::waitFor([&] { return updates.count() >= 4; }));
}

TEST_F(WaveAudioDeviceTest, PlaysARangeAndWaitsForItsEnd) {
    ASSERT_TRUE(open(tone(2000)));
    QElapsedTimer clock;
    clock.start();
    device.setFrom(1000);
    device.setTo(1400);
    device.setWait(true);
    ASSERT_TRUE(device.play()) << device.lastError().toStdString();
    EXPECT_GE(clock.elapsed(), 300);            // it waited for the range to be heard
    EXPECT_TRUE(device.lastError().isEmpty());  // and it ended: the wait did not give up on it
    EXPECT_EQ(device.mode(), mci::ModeStopped);
    EXPECT_EQ(device.position(), 1400);

    // An end past the sound plays to its end; a start past it is refused.
    device.setFrom(1900);
    device.setTo(5000);
    device.setWait(true);
    ASSERT_TRUE(device.play());
    EXPECT_EQ(device.position(), 2000);
    device.setFrom(2500);
    EXPECT_FALSE(device.play());
    EXPECT_EQ(device.mode(), mci::ModeStopped);
}

TEST_F(WaveAudioDeviceTest, PauseResumesWhereItWasAndStopDoesNotRewind) {
    ASSERT_TRUE(open(tone(3000)));
    ASSERT_TRUE(device.play());
    ASSERT_TRUE(testsupport::waitFor([&] { return device.position() > 100; }));
    ASSERT_TRUE(device.pause());
    EXPECT_EQ(device.mode(), mci::ModePaused);
    const qint64 paused = device.position();
    EXPECT_GT(paused, 100);
    // A paused sound must not move on: give it time in which a playing one would.
    testsupport::runEventsFor(200);
    EXPECT_EQ(device.position(), paused);

    ASSERT_TRUE(device.play());  // no range: on from the pause
    ASSERT_TRUE(testsupport::waitFor([&] { return device.position() > paused + 100; }));
    ASSERT_TRUE(device.stop());
    EXPECT_EQ(device.mode(), mci::ModeStopped);
    EXPECT_GT(device.position(), paused);

    device.setTo(0);
    ASSERT_TRUE(device.seek());
    EXPECT_EQ(device.position(), 0);
    device.setTo(9999);  // fast navigation past the end stops at the end
    ASSERT_TRUE(device.seek());
    EXPECT_EQ(device.position(), 3000);
    ASSERT_TRUE(device.prev());
    EXPECT_EQ(device.position(), 0);
}

TEST_F(WaveAudioDeviceTest, AnInterruptedPlayReportsHowItEnded) {
    ASSERT_TRUE(open(tone(3000)));
    QSignalSpy done(&device, &platform::WaveAudio::done);
    device.setNotify(true);
    ASSERT_TRUE(device.play());
    device.setNotify(true);
    device.setFrom(0);
    ASSERT_TRUE(device.play());  // supersedes the first
    ASSERT_TRUE(device.stop());  // aborts the second
    ASSERT_TRUE(testsupport::waitFor([&] { return done.count() == 2; }));
    EXPECT_EQ(done[0][0].toInt(), mci::NotifySuperseded);
    EXPECT_EQ(done[1][0].toInt(), mci::NotifyAborted);
}

// A pause does not end a notified play: the page audio takes an ended play for a stopped one.
// The play's end is reported when a play or a stop cuts it short after the pause.
TEST_F(WaveAudioDeviceTest, APausedPlayReportsItsEndOnlyWhenItIsCutShort) {
    const struct {
        const char* after;
        std::function<bool(platform::WaveAudioDevice&)> command;
        int notifyCode;
    } rows[] = {
        {"a play", [](platform::WaveAudioDevice& d) { return d.play(); }, mci::NotifySuperseded},
        {"a stop", [](platform::WaveAudioDevice& d) { return d.stop(); }, mci::NotifyAborted},
        {"a seek", [](platform::WaveAudioDevice& d) { return d.seek(); }, mci::NotifyAborted},
        {"a close", [](platform::WaveAudioDevice& d) { return d.close(); }, mci::NotifyAborted},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.after);
        ASSERT_TRUE(open(tone(3000)));
        QSignalSpy done(&device, &platform::WaveAudio::done);
        device.setNotify(true);
        ASSERT_TRUE(device.play());
        ASSERT_TRUE(testsupport::waitFor([&] { return device.position() > 100; }));
        ASSERT_TRUE(device.pause());
        QCoreApplication::sendPostedEvents();  // where a notification would have been delivered
        EXPECT_EQ(done.count(), 0);
        EXPECT_EQ(device.mode(), mci::ModePaused);

        ASSERT_TRUE(row.command(device));
        ASSERT_TRUE(testsupport::waitFor([&] { return done.count() == 1; }));
        EXPECT_EQ(done[0][0].toInt(), row.notifyCode);
        device.close();
    }
}

TEST_F(WaveAudioDeviceTest, SaveWritesTheOpenSoundToTheFileName) {
    const QString source = tone(300);
    ASSERT_TRUE(open(source));
    device.setFileName(workspace.filePath("copy/Test.wav"));
    ASSERT_TRUE(device.save()) << device.lastError().toStdString();
    EXPECT_EQ(workspace.readFile("copy/Test.wav"), workspace.readFile("tone.wav"));
}

TEST_F(WaveAudioDeviceTest, RecordingWithoutTheInputSaysSo) {
    ASSERT_TRUE(open(tone(300)));
    device.setRecordingInput("no-such-input");
    EXPECT_FALSE(device.record());
    EXPECT_TRUE(device.lastError().contains(QStringLiteral("no-such-input")));
    EXPECT_EQ(device.mode(), mci::ModeStopped);
}

// Run only by the test below, in a child of this program that has no sound output (no sound
// server, no sound card: withoutsoundoutput.h) and names the media backend (or one that does not
// exist): a wave opens (its length comes from its header), but a play fails at once and says why,
// instead of playing to nothing and ending as if it had been heard, and the program is not ended.
TEST(WaveAudioDeviceWithoutOutput, DISABLED_APlaySaysAtOnceThatNothingCanBeHeard) {
    if (!qEnvironmentVariableIsSet(testsupport::NoSoundOutputMark))
        GTEST_SKIP() << "run by WaveAudioDeviceWithoutOutput.APlayWithoutAnySoundOutputFailsAtOnce";
    testsupport::TempWorkspace workspace;
    platform::WaveAudioDevice device;
    device.setFileName(workspace.writeFile(QStringLiteral("tone.wav"),
                                           testsupport::toneWav(WavFormat::pcm(44100, 1, 16), 500)));
    device.setDeviceType(QStringLiteral("WaveAudio"));
    ASSERT_TRUE(device.open()) << device.lastError().toStdString();
    EXPECT_EQ(device.length(), 500);
    QSignalSpy done(&device, &platform::WaveAudio::done);
    device.setNotify(true);
    EXPECT_FALSE(device.play());
    EXPECT_EQ(device.mode(), mci::ModeStopped);
    EXPECT_EQ(device.noOutputReason(), QStringLiteral("this computer has no sound device"));
    EXPECT_TRUE(device.lastError().contains(QStringLiteral("no sound output is available")))
        << device.lastError().toStdString();
    ASSERT_TRUE(testsupport::waitFor([&] { return done.count() == 1; }));
    EXPECT_EQ(done[0][0].toInt(), mci::NotifyFailure);
    // Nothing plays on and no end comes as if the sound had been heard.
    testsupport::runEventsFor(700);
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(device.mode(), mci::ModeStopped);
    EXPECT_FALSE(device.record());
}

// A machine without a sound server and without a sound card, made so for the child whatever this
// machine has.
TEST(WaveAudioDeviceWithoutOutput, APlayWithoutAnySoundOutputFailsAtOnce) {
    testsupport::TempWorkspace empty;
    for (const char* backend : {"gstreamer", "none"}) {
        SCOPED_TRACE(backend);
        QProcessEnvironment environment = testsupport::environmentWithoutSoundOutput(empty.path());
        environment.insert(QStringLiteral("QT_MEDIA_BACKEND"), QString::fromLatin1(backend));
        QString output;
        EXPECT_TRUE(testsupport::runChildTests(QStringLiteral("WaveAudioDeviceWithoutOutput.DISABLED_*"), environment,
                                               &output))
            << output.toStdString();
    }
}
