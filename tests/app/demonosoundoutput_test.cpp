// A learner clicks the demo's page sounds on a machine where no sound output is available: no
// sound server runs at all, or the session's server socket has no server behind it, and the
// machine has no sound card. The program says so in the learner's words, naming the course's
// sound, and the audio bar does not act as if the sound played. Each test runs the program in a
// child process made so, whatever this machine has (withoutsoundoutput.h).
#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <ostream>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/audio/pageaudiocore.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/withoutsoundoutput.h"
#include "support/wavfixtures.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;

// A sound server's socket with nothing behind it: bound, never listened on, as a server that
// died leaves it.
bool leaveDeadSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (native.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        close(fd);
        return false;
    }
    std::copy(native.begin(), native.end(), address.sun_path);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return bound;
}

struct Case {
    const char* name;
    bool deadSocket;   // the session names a server socket that no server answers
    bool mediaPlayer;  // the page sounds play on the media player (the setting "WMP")
    const char* why;   // the reason the box gives
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The child side, in a process without sound output (the premise DemoWithoutSoundOutput below
// arranges): the program on the demo's first lesson.
class DemoWithoutSoundOutputChild : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet(testsupport::NoSoundOutputMark))
            GTEST_SKIP() << "run by DemoWithoutSoundOutput in a process without sound output";
        if (GetParam().mediaPlayer)
            run_.playPageSoundsOnTheMediaPlayer();
        program_ = std::make_unique<app::ProgramSetup>(kEdition, run_.programFolder(), [] {});
        boxes_ = std::make_unique<BoxAnswers>(*program_);
        page_ = startOnPage(*program_, QStringLiteral("D0U01L01"));
        ASSERT_NE(page_, nullptr);
    }

    DemoRun run_;
    std::unique_ptr<app::ProgramSetup> program_;
    std::unique_ptr<BoxAnswers> boxes_;
    player::FormMain* page_ = nullptr;
};

TEST_P(DemoWithoutSoundOutputChild, DISABLED_APageSoundSaysItCannotBeHeardAndTheBarDoesNotPlay) {
    const QString why = QString::fromLatin1(GetParam().why);
    const PageObject* speaker = firstOfType(page_->context().document.objects(), PageObjectType::Sound);
    const PageObject* line = firstDialogueLine(*page_);
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(line, nullptr);
    auto& audio = dynamic_cast<player::PageAudioController&>(page_->audio());
    ASSERT_EQ(audio.core().sounds().waveDeviceServes(), !GetParam().mediaPlayer);
    player::PageSound& device = audio.core().sound();
    player::PageWindowControls& c = page_->controls();
    const struct {
        const char* click;
        const PageObject* object;
        QString courseSound;  // the sound's name as the course gives it
    } clicks[] = {
        {"the speaker", speaker, speaker->text.trimmed()},
        {"a dialogue line", line, line->picID.trimmed()},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.click);
        boxes_->shown.clear();
        clickObject(*page_, *click.object);
        ASSERT_TRUE(testsupport::waitFor([&] { return !boxes_->shown.isEmpty(); }));
        const QString said = boxes_->shown.join(u'|');
        EXPECT_EQ(said, QStringLiteral("The sound \"%1\" cannot be played because no sound output is "
                                       "available: %2.")
                            .arg(click.courseSound, why));
        EXPECT_FALSE(said.contains(QStringLiteral("Temp134"), Qt::CaseInsensitive)) << said.toStdString();
        EXPECT_NE(device.state(), player::AudioPlayerState::Playing);
        EXPECT_EQ(c.buttonAudio.at(0)->value(), 0);  // the play button is not lit
        // Nothing moves as a play would.
        testsupport::runEventsFor(1500);
        EXPECT_NE(device.state(), player::AudioPlayerState::Playing);
        EXPECT_EQ(c.hScrollAudio->value(), 0);
        EXPECT_EQ(c.buttonAudio.at(0)->value(), 0);
        EXPECT_EQ(boxes_->shown.size(), 1) << boxes_->shown.join(u'|').toStdString();
    }
}

// The Record object of the unit's activities plays the learner's recording: where no sound
// output is available its box names that recording, not the page sound played before it.
TEST_P(DemoWithoutSoundOutputChild, DISABLED_TheRecordObjectNamesTheLearnersRecording) {
    const QString why = QString::fromLatin1(GetParam().why);
    page_->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01A01"), 0, 0, true);
    const PageObject* sound = firstOfType(page_->context().document.objects(), PageObjectType::Sound);
    const PageObject* record = firstOfType(page_->context().document.objects(), PageObjectType::Record);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(record, nullptr);
    // Two seconds the learner recorded.
    run_.workspace.writeFile(QStringLiteral("program/Res/default/U01myvoice.wav"),
                             testsupport::toneWav(platform::WavFormat::pcm(44100, 1, 16), 2000));
    const auto boxAfterClickOn = [&](const PageObject& object) {
        boxes_->shown.clear();
        clickObject(*page_, object);
        EXPECT_TRUE(testsupport::waitFor([&] { return !boxes_->shown.isEmpty(); }));
        return boxes_->shown.join(u'|').toStdString();
    };
    const QString text =
        QStringLiteral("The sound \"%1\" cannot be played because no sound output is available: %2.");
    EXPECT_EQ(boxAfterClickOn(*sound), text.arg(sound->text.trimmed(), why).toStdString());
    EXPECT_EQ(boxAfterClickOn(*record), text.arg(QStringLiteral("U01myvoice.wav"), why).toStdString());
}

const auto sessions =
    ::testing::Values(Case{"NoSoundServer", false, false, "this computer has no sound device"},
                      Case{"ADeadServerSocket", true, false, "the computer's sound system does not answer"},
                      Case{"NoSoundServerOnTheMediaPlayer", false, true, "this computer has no sound device"});
const auto sessionName = [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Sessions, DemoWithoutSoundOutputChild, sessions, sessionName);

// Each test of the child side in a child process with no sound card and no sound server, or with
// only a server's dead socket where libpulse looks for the session's.
class DemoWithoutSoundOutput : public ::testing::TestWithParam<Case> {
protected:
    void runInChild(const char* test) {
        testsupport::TempWorkspace runtime;
        if (GetParam().deadSocket) {
            ASSERT_TRUE(leaveDeadSocket(runtime.filePath(QStringLiteral("native"))));
        }
        QString output;
        EXPECT_TRUE(testsupport::runChildTests(
            QStringLiteral("Sessions/DemoWithoutSoundOutputChild.DISABLED_%1/%2").arg(test, GetParam().name),
            testsupport::environmentWithoutSoundOutput(runtime.path()), &output))
            << output.toStdString();
    }
};

TEST_P(DemoWithoutSoundOutput, APageSoundSaysItCannotBeHeardAndTheBarDoesNotPlay) {
    runInChild("APageSoundSaysItCannotBeHeardAndTheBarDoesNotPlay");
}

TEST_P(DemoWithoutSoundOutput, TheRecordObjectNamesTheLearnersRecording) {
    runInChild("TheRecordObjectNamesTheLearnersRecording");
}

INSTANTIATE_TEST_SUITE_P(Sessions, DemoWithoutSoundOutput, sessions, sessionName);

}  // namespace
