// The microphone window against a private PulseAudio server (testsupport::PrivatePulseServer):
// the volume it sets is read back with pactl, and its level meter listens to the server's
// loopback input while espeak-ng's speech is played to the null sink. The program talks to one
// sound server per process, so these tests have a program of their own; the test without a
// server comes first, before anything has connected.
#include "learners/settings/micvolumewindow.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "platform/media/soundoutput.h"
#include "platform/media/soundserver.h"
#include "speech/spokenfixtures.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"

namespace {

using learners::MicVolumeWindow;
using testsupport::PrivatePulseServer;
using testsupport::SuitePulseServer;

const QString Title = QStringLiteral("My App's Additional Training");

// No sound server: the program is pointed at a socket nobody listens on.
class MicVolumeWithoutServer : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = qEnvironmentVariableIsSet("PULSE_SERVER") ? std::optional(qgetenv("PULSE_SERVER")) : std::nullopt;
        qputenv("PULSE_SERVER", ("unix:" + folder_.filePath(QStringLiteral("none"))).toUtf8());
    }
    void TearDown() override {
        if (saved_)
            qputenv("PULSE_SERVER", *saved_);
        else
            qunsetenv("PULSE_SERVER");
    }

private:
    QTemporaryDir folder_;
    std::optional<QByteArray> saved_;
};

TEST_F(MicVolumeWithoutServer, SaysSoAndOffersNothingToSetAndEscOrEnterClose) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        MicVolumeWindow window(Title);
        window.load();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window.waitsForServer(); }));
        EXPECT_EQ(window.windowTitle(), Title);
        EXPECT_EQ(window.inputName()->text().toStdString(), "None");
        EXPECT_TRUE(window.noteText()->text().startsWith(QStringLiteral("No sound server")))
            << window.noteText()->text().toStdString();
        EXPECT_FALSE(window.volumeSlider()->isEnabled());
        EXPECT_FALSE(window.levelMeter()->isEnabled());

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, key);
        EXPECT_FALSE(window.isVisible()) << key;
    }
}

// The input's description as pactl lists it.
QString descriptionOf(const char* input) {
    QProcess pactl;
    pactl.start(QStandardPaths::findExecutable(QStringLiteral("pactl")),
                {QStringLiteral("list"), QStringLiteral("sources")});
    if (!pactl.waitForFinished(testsupport::PatientWaitMs))
        return {};
    const QString listing = QString::fromUtf8(pactl.readAllStandardOutput());
    const QRegularExpression entry(QStringLiteral("Name: %1\\s*\\n\\s*Description: ([^\\n]*)")
                                       .arg(QRegularExpression::escape(QLatin1String(input))));
    return entry.match(listing).captured(1);
}

bool setVolumes(const char* input, const QStringList& percents) {
    return QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("pactl")),
                             QStringList{QStringLiteral("set-source-volume"), QLatin1String(input)} + percents) == 0;
}

class MicVolumeWindowTest : public testsupport::WithPulseServer<> {};

TEST_F(MicVolumeWindowTest, ShowsTheDefaultInputAndSetsItsVolumeKeepingTheChannelsBalance) {
    struct Case {
        const char* input;
        QStringList before;  // per channel, or one for all
        int shown;           // the loudest channel
        int set;
        std::vector<int> after;
    };
    // The loopback input has two channels, the sine input one.
    const Case cases[] = {
        {PrivatePulseServer::LoopbackInputId, {"80%", "40%"}, 80, 50, {50, 25}},
        {PrivatePulseServer::LoopbackInputId, {"30%", "60%"}, 60, 100, {50, 100}},
        {PrivatePulseServer::InputId, {"70%"}, 70, 0, {0}},
        {PrivatePulseServer::InputId, {"0%"}, 0, 35, {35}},  // from silence: every channel
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SuitePulseServer::server().setDefaultInput(c.input)) << c.input;
        ASSERT_TRUE(setVolumes(c.input, c.before)) << c.input;
        MicVolumeWindow window(Title);
        window.load();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window.waitsForServer(); })) << c.input;
        const QString description = descriptionOf(c.input);
        EXPECT_FALSE(description.isEmpty()) << c.input;
        EXPECT_EQ(window.inputName()->text().toStdString(), description.toStdString()) << c.input;
        EXPECT_TRUE(window.volumeSlider()->isEnabled()) << c.input;
        EXPECT_EQ(window.volumeSlider()->value(), c.shown) << c.input;
        EXPECT_EQ(window.volumeText()->text().toStdString(), std::to_string(c.shown) + "%") << c.input;
        // Showing the volume has set nothing.
        const std::vector<int> shown = PrivatePulseServer::inputVolumes(c.input);
        ASSERT_FALSE(shown.empty()) << "pactl could not read " << c.input;
        EXPECT_EQ(std::ranges::max(shown), c.shown) << c.input;

        window.volumeSlider()->setValue(c.set);
        ASSERT_TRUE(testsupport::waitFor([&] { return !window.waitsForServer(); })) << c.input;
        EXPECT_EQ(PrivatePulseServer::inputVolumes(c.input), c.after) << c.input << " set to " << c.set;
        EXPECT_EQ(window.volumeText()->text().toStdString(), std::to_string(c.set) + "%") << c.input;
    }
}

TEST_F(MicVolumeWindowTest, AnInputThatOnlyHearsTheOutputIsNoMicrophone) {
    const QByteArray monitor = QByteArray(PrivatePulseServer::OutputId) + ".monitor";
    ASSERT_TRUE(SuitePulseServer::server().setDefaultInput(monitor.constData()));
    MicVolumeWindow window(Title);
    window.load();
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.waitsForServer(); }));
    EXPECT_EQ(window.inputName()->text().toStdString(), "None");
    EXPECT_TRUE(window.noteText()->text().startsWith(QStringLiteral("The sound server has no microphone")))
        << window.noteText()->text().toStdString();
    EXPECT_FALSE(window.volumeSlider()->isEnabled());
    EXPECT_FALSE(window.levelMeter()->isEnabled());
}

// A server that stands still past its limit (stopped, or far too busy): the window says that it
// waits for the sound system until then, and then that the sound system does not answer, not
// that none runs. Once the server runs again, the window opened anew finds the microphone.
TEST_F(MicVolumeWindowTest, AServerThatDoesNotAnswerWithinItsLimitIsToldSo) {
    constexpr int LimitMs = platform::SoundServer::AnswerLimitMs;
    PrivatePulseServer& server = SuitePulseServer::server();
    ASSERT_TRUE(server.setDefaultInput(PrivatePulseServer::InputId));
    QElapsedTimer clock;
    server.suspendFor(LimitMs + 3000);
    clock.start();
    {
        MicVolumeWindow window(Title);
        window.load();
        EXPECT_EQ(window.noteText()->text().toStdString(), platform::soundOutputWaitText().toStdString());
        EXPECT_FALSE(window.volumeSlider()->isEnabled());
        ASSERT_TRUE(testsupport::waitFor([&] { return !window.waitsForServer(); },
                                         LimitMs + testsupport::PatientWaitMs));
        EXPECT_GE(clock.elapsed(), LimitMs);
        EXPECT_TRUE(window.noteText()->text().startsWith(
            QStringLiteral("The computer's sound system does not answer")))
            << window.noteText()->text().toStdString();
        EXPECT_EQ(window.inputName()->text().toStdString(), "None");
        EXPECT_FALSE(window.volumeSlider()->isEnabled());
        EXPECT_FALSE(window.levelMeter()->isEnabled());
    }
    ASSERT_TRUE(
        testsupport::waitFor([&] { return !server.isSuspended(); }, 3000 + testsupport::PatientWaitMs));
    MicVolumeWindow window(Title);
    window.load();
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.waitsForServer(); }));
    EXPECT_EQ(window.inputName()->text().toStdString(),
              descriptionOf(PrivatePulseServer::InputId).toStdString());
    EXPECT_TRUE(window.levelMeter()->isEnabled()) << window.noteText()->text().toStdString();
}

TEST_F(MicVolumeWindowTest, LevelMeterRisesWhileSpeechIsHeardAndFallsBackAfter) {
    QTemporaryDir folder;
    const QString speech = testsupport::spokenSentenceFile(QStringLiteral("Good morning, how are you today?"),
                                                           folder.path());
    ASSERT_FALSE(speech.isEmpty()) << "espeak-ng is not installed (scripts/setup installs it)";
    const char* input = PrivatePulseServer::LoopbackInputId;
    ASSERT_TRUE(SuitePulseServer::server().setDefaultInput(input));
    ASSERT_TRUE(setVolumes(input, {QStringLiteral("100%")}));
    MicVolumeWindow window(Title);
    window.load();
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.waitsForServer(); }));
    ASSERT_TRUE(window.levelMeter()->isEnabled()) << window.noteText()->text().toStdString();
    int loudest = 0;
    QObject::connect(window.levelMeter(), &QProgressBar::valueChanged,
                     [&loudest](int value) { loudest = std::max(loudest, value); });

    // Said into the microphone: played to the null sink, which the loopback input hears.
    QProcess paplay;
    paplay.start(QStandardPaths::findExecutable(QStringLiteral("paplay")),
                 {QStringLiteral("--device=") + QLatin1String(PrivatePulseServer::OutputId), speech});
    ASSERT_TRUE(paplay.waitForStarted(testsupport::PatientWaitMs));
    // espeak-ng's voice peaks far above a tenth of full scale.
    EXPECT_TRUE(testsupport::waitFor([&] { return loudest >= 10; })) << "loudest " << loudest;
    ASSERT_TRUE(testsupport::waitFor([&] { return paplay.state() == QProcess::NotRunning; }));
    EXPECT_EQ(paplay.exitCode(), 0);
    // The silence after the speech.
    EXPECT_TRUE(testsupport::waitFor([&] { return window.levelMeter()->value() <= 1; }))
        << window.levelMeter()->value();
}

}  // namespace
