#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include "platform/media/mediaengine.h"
#include "platform/media/mediamodule.h"
#include "platform/media/waveaudiodevice.h"
#include "support/ffmpegsounds.h"
#include "support/privatepulseserver.h"
#include "support/programmodules.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

using platform::WavFormat;
namespace mci = platform::mci;

namespace {

// A stalled output is opened again in the background; these tests start that reopening
// themselves, as the stall watch does, and act while it runs.
class MediaEngineReopenTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = workspace.writeFile(QStringLiteral("tone.wav"),
                                   testsupport::toneWav(WavFormat::pcm(44100, 1, 16), 3000));
        ASSERT_TRUE(engine.load(path)) << engine.errorText().toStdString();
        engine.playFrom(0);
        ASSERT_TRUE(testsupport::waitFor([&] { return engine.position() > 100; }));
    }

    testsupport::TempWorkspace workspace;
    QString path;
    platform::MediaEngine engine;
};

TEST_F(MediaEngineReopenTest, WhatIsAskedMeanwhileTakesEffectOnceTheFileIsOpen) {
    struct Case {
        const char* name;
        bool pause;
        qint64 seekTo;
        bool playsOn;
    };
    const Case cases[] = {
        {"paused and moved: waits there", true, 1000, false},
        {"moved while it plays: plays on from there", false, 2000, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine.playFrom(0);
        engine.reopen();
        ASSERT_TRUE(engine.isReopening());
        EXPECT_TRUE(engine.isLoaded());
        if (test.pause)
            engine.pause();
        engine.seek(test.seekTo);
        EXPECT_EQ(engine.position(), test.seekTo);
        ASSERT_TRUE(testsupport::waitFor([&] { return !engine.isReopening(); }));
        if (test.playsOn) {
            EXPECT_TRUE(testsupport::waitFor([&] { return engine.position() > test.seekTo; }));
        } else {
            testsupport::runEventsFor(300);
            EXPECT_EQ(engine.position(), test.seekTo);
        }
    }
}

TEST_F(MediaEngineReopenTest, AnUnloadMeanwhileEndsIt) {
    QSignalSpy ended(&engine, &platform::MediaEngine::endOfMedia);
    engine.reopen();
    engine.unload();
    EXPECT_FALSE(engine.isReopening());
    EXPECT_FALSE(engine.isLoaded());
    testsupport::runEventsFor(500);
    EXPECT_FALSE(engine.isLoaded());
    EXPECT_EQ(engine.position(), 0);
    EXPECT_EQ(ended.count(), 0);
}

// A play whose file cannot be opened again stops where it stood and says so, instead of
// playing on for ever at nothing; the next play opens the file anew. An MPEG sound, which the
// wave device plays through the engine, heard on a private sound server.
class WaveAudioDeviceReopen : public testsupport::WithPulseServer<> {};

TEST_F(WaveAudioDeviceReopen, APlayThatCannotBeOpenedAgainFailsAndTheNextPlayOpensTheFile) {
    testsupport::TempWorkspace workspace;
    const QString path = workspace.filePath(QStringLiteral("tone.mp3"));
    const QString complaint = testsupport::encodeTone(path, {"-c:a", "libmp3lame", "-ar", "44100"}, 3.0);
    ASSERT_TRUE(complaint.isEmpty()) << complaint.toStdString();
    const QByteArray sound = workspace.readFile(QStringLiteral("tone.mp3"));
    platform::WaveAudioDevice device;
    device.setFileName(path);
    device.setDeviceType(QStringLiteral("WaveAudio"));
    ASSERT_TRUE(device.command(QStringLiteral("Open")));
    auto* engine = device.findChild<platform::MediaEngine*>();
    ASSERT_NE(engine, nullptr);
    QSignalSpy done(&device, &platform::WaveAudio::done);
    device.setNotify(true);
    ASSERT_TRUE(device.play()) << device.lastError().toStdString();
    ASSERT_TRUE(testsupport::waitFor([&] { return device.position() > 200; }));

    ASSERT_TRUE(QFile::remove(path));
    engine->reopen();
    ASSERT_TRUE(testsupport::waitFor([&] { return done.count() == 1; }));
    EXPECT_EQ(done[0][0].toInt(), mci::NotifyFailure);
    EXPECT_EQ(device.mode(), mci::ModeStopped);
    EXPECT_GT(device.position(), 200);
    EXPECT_FALSE(device.lastError().isEmpty());

    workspace.writeFile(QStringLiteral("tone.mp3"), sound);
    device.setNotify(true);
    ASSERT_TRUE(device.play()) << device.lastError().toStdString();
    ASSERT_TRUE(testsupport::waitFor([&] { return done.count() == 2; }));
    EXPECT_EQ(done[1][0].toInt(), mci::NotifySuccessful);
    EXPECT_EQ(device.position(), device.length());
}

// Qt Multimedia is reached through the media module in the program folder; a module that is
// missing or is another module gives a plain reason instead.
TEST(MediaModule, AModuleThatIsMissingOrIsNoMediaModuleGivesItsReason) {
    testsupport::expectMissingAndOtherModulesRefused(platform::loadMediaModule, "cp_no_such_media",
                                                     "cp_speechengines", "media module");
    QString error;
    EXPECT_NE(platform::programMedia(error), nullptr) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
}

}  // namespace
