// The recorder window of a Record object recording through a private PulseAudio server (a sine
// source as the microphone, on a socket in a temp folder). Qt connects to the sound server once
// per process, so this program is its own and the server is up before Qt's audio is touched.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTest>

#include "platform/files/winpath.h"
#include "platform/media/waveaudiodevice.h"
#include "platform/media/wavformat.h"
#include "skins/button/button.h"
#include "speech/recording/formrec.h"
#include "speech/recording/recorderwindows.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/privatepulseserver.h"
#include "support/programstatefixture.h"
#include "support/waiting.h"

namespace speech {
namespace {

using testsupport::PrivatePulseServer;

class RecorderRecordingTest : public testsupport::ProgramStateFixture {
protected:
    static void SetUpTestSuite() {
        server_ = new PrivatePulseServer;
        serverError_ = new QString(server_->start());
    }
    static void TearDownTestSuite() {
        delete server_;
        delete serverError_;
    }
    void SetUp() override {
        ProgramStateFixture::SetUp();
        ASSERT_TRUE(serverError_->isEmpty()) << serverError_->toStdString();
        device.setRecordingInput(PrivatePulseServer::InputId);
        core::appState().currentUser = QStringLiteral("learner");
        core::appState().paths.programFolder = platform::folderText(workspace.path());
        // The Record object's sound as the page editor made it: a copy of the 44.1 kHz template.
        const platform::WavFormat format = platform::WavFormat::pcm(44100, 1, 16);
        const QByteArray silence(static_cast<qsizetype>(format.blockAlign) * 10, '\0');
        recording = workspace.writeFile("Res/learner/STU0L1R003.wav",
                                        platform::canonicalWavHeader(format, silence.size()) + silence);
        original = readAll(recording);
    }

    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void press(skins::Button* button) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    // Records half a second in the window, then presses the dialog button `finish`.
    void recordThen(int finish) {
        coursedata::PageObject object;
        object.type = static_cast<quint8>(coursedata::PageObjectType::Record);
        object.text = QStringLiteral("STU0L1R003");
        RecorderWindows windows({*paths, messages, neighbours});
        windows.formRec(object, {device, {}, {}}, [&](QDialog& dialog) {
            auto& window = static_cast<FormRec&>(dialog);
            window.show();
            press(window.audioButtons()[AudioRecord]);
            EXPECT_EQ(window.controller().pressedAudioButton(), AudioRecord)
                << device.lastError().toStdString();
            EXPECT_TRUE(testsupport::waitFor([&] { return device.length() >= 500; }));
            press(window.audioButtons()[AudioStop]);
            EXPECT_EQ(window.controller().pressedAudioButton(), AudioStop);
            press(window.myButtons()[finish]);
            return 0;
        });
        device.close();
    }

    static PrivatePulseServer* server_;
    static QString* serverError_;
    platform::WaveAudioDevice device;
    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    QString recording;
    QByteArray original;
};

PrivatePulseServer* RecorderRecordingTest::server_ = nullptr;
QString* RecorderRecordingTest::serverError_ = nullptr;

TEST_F(RecorderRecordingTest, SaveWritesTheRecordingIntoTheObjectsFile) {
    recordThen(SaveAndExit);
    const auto layout = platform::readWavLayout(recording);
    ASSERT_TRUE(layout.has_value());
    EXPECT_TRUE(layout->format.isPcm());
    EXPECT_EQ(layout->format.sampleRate, 44100u);
    EXPECT_GE(layout->dataLength, platform::wavMsToBytes(layout->format, 500));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RecorderRecordingTest, CancelAfterRecordLeavesTheFileAsItWas) {
    recordThen(Cancel);
    EXPECT_EQ(readAll(recording), original);
}

}  // namespace
}  // namespace speech
