// A page sound in a session whose sound server has gone down: the play says at once that no
// sound output is available, as a play whose server goes down while it plays does, instead of
// playing to no output and ending as if it had been heard. A program of its own: it ends its
// sound server.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/media/waveaudiodevice.h"
#include "support/privatepulseserver.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace mci = platform::mci;

namespace {

TEST(SoundServerDown, APlayThatCannotReachTheServerSaysNoSoundOutputIsAvailable) {
    testsupport::TempWorkspace workspace;
    const QString sound = workspace.writeFile(
        QStringLiteral("line.wav"), testsupport::toneWav(platform::WavFormat::pcm(22050, 1, 16), 3000));
    const struct {
        const char* when;
        bool beforeThePlay;
    } rows[] = {
        {"the server stopped during the play", false},
        {"the server stopped before the play", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.when);
        testsupport::PrivatePulseServer server;
        const QString problem = server.start();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        platform::WaveAudioDevice device;
        device.setDeviceType(QStringLiteral("WaveAudio"));
        device.setFileName(sound);
        ASSERT_TRUE(device.open()) << device.lastError().toStdString();
        QSignalSpy done(&device, &platform::WaveAudio::done);
        if (row.beforeThePlay)
            server.stop();

        device.setNotify(true);
        // Refused at once: the play command itself fails.
        EXPECT_EQ(device.play(), !row.beforeThePlay) << device.lastError().toStdString();
        if (!row.beforeThePlay) {
            ASSERT_TRUE(testsupport::waitFor([&] { return device.position() > 100; }));
            server.stop();
        }
        ASSERT_TRUE(testsupport::waitFor([&] { return done.count() >= 1; }));
        EXPECT_EQ(done[0][0].toInt(), mci::NotifyFailure);
        EXPECT_EQ(device.noOutputReason(), QStringLiteral("the computer's sound system does not answer"));
        EXPECT_TRUE(device.lastError().contains(QStringLiteral("no sound output is available")))
            << device.lastError().toStdString();
        EXPECT_EQ(device.mode(), mci::ModeStopped);
        // Nothing plays on afterwards and no end comes as if the sound had been heard.
        testsupport::runEventsFor(2000);
        EXPECT_EQ(done.count(), 1);
        EXPECT_EQ(device.mode(), mci::ModeStopped);
    }
}

}  // namespace
