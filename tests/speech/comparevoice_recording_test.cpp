// The voice comparison window recording through a private PulseAudio server (a program of its
// own: Qt connects to the sound server once per process) on the real wave-audio device.
#include <gtest/gtest.h>

#include <QMediaDevices>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/media/waveaudiodevice.h"
#include "speech/pronunciation/formcomparevoice.h"
#include "speech/pronunciation/pcmsound.h"
#include "support/privatepulseserver.h"
#include "support/programstatefixture.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace speech {
namespace {

using testsupport::PrivatePulseServer;

class CompareVoiceRecordingTest : public testsupport::WithPulseServer<testsupport::ProgramStateFixture> {
protected:
    void SetUp() override {
        WithPulseServer::SetUp();
        if (HasFatalFailure())
            return;
        core::appState().paths.tempFolder = workspace.filePath(QStringLiteral("temp/"));
        workspace.makeFolder(QStringLiteral("temp"));
        core::appState().paths.dataRoot = workspace.folderText();
        wordSound_ = workspace.writeFile(QStringLiteral("words/cat.wav"),
                                         testsupport::toneWav(platform::WavFormat::pcm(44100, 1, 16), 800));
        const QByteArray silence(100, '\x80');
        workspace.writeFile(
            QStringLiteral("123.tzh/Wav/sample22K8.wav"),
            platform::canonicalWavHeader(platform::WavFormat::pcm(22050, 1, 8), silence.size()) + silence);
    }
    VoiceComparisonServices services() {
        return {*paths,
                [] {
                    auto device = std::make_unique<platform::WaveAudioDevice>();
                    device->setRecordingInput(PrivatePulseServer::InputId);
                    return device;
                },
                [this](const QString&, const QString&) { return wordSound_; }};
    }

    QString wordSound_;
};

// The learner's voice (the server's tone) is recorded at 22.05 kHz in 8 bits until the limit,
// played back on the server's sink, and charted beside the 16-bit word as average loudness.
TEST_F(CompareVoiceRecordingTest, RecordsPlaysBackAndChartsBothSounds) {
    FormCompareVoice window(services());
    window.load(QStringLiteral("cat.wav"));
    window.comparison().recordingLimit().setInterval(700);
    emit window.cmdRecord()->clicked();
    ASSERT_TRUE(window.comparison().recording());
    ASSERT_TRUE(testsupport::waitFor([&] { return window.comparison().busy(); }));
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.comparison().busy(); }));
    EXPECT_TRUE(window.cmdRecord()->isEnabled());

    const std::optional<PcmSound> mine = readPcmSound(window.comparison().myVoiceFile());
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->bytesPerSecond, 22050);
    EXPECT_GT(mine->spanBytes, 22050 / 2);

    emit window.cmdCompare()->clicked();
    const VoiceChart& chart = window.comparison().chart();
    ASSERT_EQ(chart.series.size(), 2u);
    ASSERT_GT(chart.series[1].size(), 3u);
    // Both are tones well above silence, read as magnitudes: neither is inverted.
    EXPECT_GT(chart.series[0][2], 1000);
    EXPECT_LT(chart.series[0][2], 32767 / 2);
    EXPECT_GT(chart.series[1][2], 500);
    EXPECT_LT(chart.series[1][2], 32767 / 2);
}

}  // namespace
}  // namespace speech
