// Recording through a private PulseAudio server (testsupport::PrivatePulseServer) that the
// fixture starts on a socket in a temp folder (no network): a null sink as the output and a
// sine source as the input. Qt connects to the sound server once per process, so these tests
// have a program of their own and the server is up before anything touches Qt's audio.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "platform/media/waveaudiodevice.h"
#include "platform/media/waverecorder.h"
#include "support/privatepulseserver.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

using platform::WavFormat;
namespace mci = platform::mci;

namespace {

using testsupport::PrivatePulseServer;
constexpr const char* InputId = PrivatePulseServer::InputId;

class RecordingTest : public testsupport::WithPulseServer<> {
protected:
    void SetUp() override {
        WithPulseServer::SetUp();
        if (HasFatalFailure())
            return;
        bool listed = false;
        for (const QAudioDevice& input : QMediaDevices::audioInputs())
            listed = listed || input.id() == InputId;
        ASSERT_TRUE(listed) << "the private sound server's input is not listed";
        device.setRecordingInput(InputId);
    }

    // A recording target made from a template of the given format (a short silence).
    QString target(const WavFormat& format) {
        const QByteArray silence(static_cast<qsizetype>(format.blockAlign) * 10, '\0');
        return workspace.writeFile("Res/learner/A1_750.wav",
                                   platform::canonicalWavHeader(format, silence.size()) + silence);
    }
    bool open(const QString& path) {
        device.setDeviceType(QStringLiteral("WaveAudio"));
        device.setFileName(path);
        return device.command(QStringLiteral("Open"));
    }

    testsupport::TempWorkspace workspace;
    platform::WaveAudioDevice device;
};

// The largest distance of a sample from silence.
int loudest(const QByteArray& samples, const WavFormat& format) {
    int peak = 0;
    if (format.bitsPerSample == 8) {
        for (char byte : samples)
            peak = std::max(peak, std::abs(static_cast<quint8>(byte) - 128));
    } else {
        for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
            peak = std::max(peak,
                            std::abs(static_cast<int>(qFromLittleEndian<qint16>(samples.constData() + i))));
    }
    return peak;
}

}  // namespace

TEST_F(RecordingTest, RecordsInTheTemplatesFormatUpToTheEndPointAndSavesAPcmWave) {
    struct Case {
        const char* name;
        WavFormat format;
        int ms;
        qint64 dataBytes;
        int minimumPeak;
    } cases[] = {
        {"sentence template, 44.1 kHz 16-bit", WavFormat::pcm(44100, 1, 16), 700, 61740, 1000},
        {"word-comparison template, 22.05 kHz 8-bit", WavFormat::pcm(22050, 1, 8), 500, 11025, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = target(c.format);
        ASSERT_TRUE(open(path));
        device.setTo(c.ms);
        device.setWait(true);
        ASSERT_TRUE(device.command(QStringLiteral("Record"))) << device.lastError().toStdString();
        EXPECT_EQ(device.mode(), mci::ModeStopped);
        EXPECT_EQ(device.length(), c.ms);
        ASSERT_TRUE(device.command(QStringLiteral("Save"))) << device.lastError().toStdString();
        ASSERT_TRUE(device.command(QStringLiteral("Close")));

        const auto layout = platform::readWavLayout(path);
        ASSERT_TRUE(layout.has_value());
        EXPECT_TRUE(layout->format.isPcm());
        EXPECT_EQ(layout->format.sampleRate, c.format.sampleRate);
        EXPECT_EQ(layout->format.bitsPerSample, c.format.bitsPerSample);
        EXPECT_EQ(layout->format.channels, 1);
        EXPECT_EQ(layout->dataOffset, platform::CanonicalWavHeaderLength);
        EXPECT_EQ(layout->dataLength, c.dataBytes);
        EXPECT_EQ(QFileInfo(path).size(), platform::CanonicalWavHeaderLength + c.dataBytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        file.seek(layout->dataOffset);
        EXPECT_GE(loudest(file.readAll(), c.format), c.minimumPeak) << "the recording is silent";
    }
}

TEST_F(RecordingTest, SaveWhileRecordingKeepsWhatWasRecordedSoFar) {
    // The sentence window's manual recorder: "Record", later "Save", "Stop", "Close".
    const WavFormat format = WavFormat::pcm(44100, 1, 16);
    const QString path = target(format);
    ASSERT_TRUE(open(path));
    ASSERT_TRUE(device.record()) << device.lastError().toStdString();
    EXPECT_EQ(device.mode(), mci::ModeRecording);
    ASSERT_TRUE(testsupport::waitFor([&] { return device.position() >= 300; }));
    ASSERT_TRUE(device.save()) << device.lastError().toStdString();
    ASSERT_TRUE(device.stop());
    ASSERT_TRUE(device.close());

    const auto layout = platform::readWavLayout(path);
    ASSERT_TRUE(layout.has_value());
    EXPECT_TRUE(layout->format.isPcm());
    EXPECT_GE(layout->dataLength, platform::wavMsToBytes(format, 300));
    EXPECT_EQ(layout->dataLength % format.blockAlign, 0);
    EXPECT_EQ(QFileInfo(path).size(), platform::CanonicalWavHeaderLength + layout->dataLength);
}

TEST_F(RecordingTest, ARecordingPlaysBackBeforeItIsSaved) {
    const QString path = target(WavFormat::pcm(44100, 1, 16));
    const QByteArray before = workspace.readFile("Res/learner/A1_750.wav");
    ASSERT_TRUE(open(path));
    device.setTo(400);
    device.setWait(true);
    ASSERT_TRUE(device.record()) << device.lastError().toStdString();
    device.setFrom(0);
    device.setWait(true);
    ASSERT_TRUE(device.play()) << device.lastError().toStdString();
    EXPECT_EQ(device.position(), 400);
    ASSERT_TRUE(device.close());
    EXPECT_EQ(workspace.readFile("Res/learner/A1_750.wav"), before);  // closed without "Save"
}

// A listener of samplesArrived may end the recording there, or drop the recorder (the
// recogniser does both when it hears what it waited for): the sound input is let go only once
// its delivery has returned, and a recording started after it hears the input again.
TEST_F(RecordingTest, ARecordingStoppedOrDroppedFromItsOwnDeliveryEndsCleanly) {
    const WavFormat format = WavFormat::pcm(44100, 1, 16);
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "stopped");
        auto recorder = std::make_unique<platform::WaveRecorder>();
        bool ended = false;
        QObject::connect(recorder.get(), &platform::WaveRecorder::samplesArrived, recorder.get(), [&] {
            ended = true;
            if (drop)
                recorder.reset();
            else
                recorder->stop();
        });
        QString error;
        ASSERT_TRUE(recorder->start(format, InputId, &error)) << error.toStdString();
        ASSERT_TRUE(testsupport::waitFor([&] { return ended; }));
        EXPECT_EQ(recorder == nullptr, drop);
        if (recorder != nullptr) {
            EXPECT_FALSE(recorder->isRecording());
        }

        platform::WaveRecorder next;
        ASSERT_TRUE(next.start(format, InputId, &error)) << error.toStdString();
        EXPECT_TRUE(testsupport::waitFor([&] { return loudest(next.data(), format) > 1000; }));
        next.stop();
    }
}
