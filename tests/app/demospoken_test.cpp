// The demo course in the real program with the real recogniser (PocketSphinx) and the real
// sound server: a private PulseAudio server whose loopback input, the program's default
// microphone, hears what is played to the server's null sink, where the program's own sound
// goes too; the test says the learner's lines and words there with espeak-ng. Qt connects to
// the sound server once per process, so this program is its own and its one suite keeps one
// server for all its tests.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <functional>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/progress/rolelinerecording.h"
#include "demorun.h"
#include "learners/settings/formsettings.h"
#include "movies/game/formmoviegame.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/roleplay/formroleplaystart.h"
#include "movies/roleplay/movieroleplay.h"
#include "platform/components/components.h"
#include "platform/files/winpath.h"
#include "player/audio/pageaudiocontroller.h"
#include "speech/audio/pcmview.h"
#include "speech/recording/formrec.h"
#include "speech/sentence/spokensentencewindow.h"
#include "speech/spokenfixtures.h"
#include "speech/voicecommand/voicecommandhub.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace demotest {
namespace {

using coursedata::PageObject;
using coursedata::PageObjectType;
using movies::FormRolePlayStart;
using testsupport::PrivatePulseServer;
using testsupport::SuitePulseServer;

// Acts once in each window of type W as it shows. The windows here are modal: the test acts in
// them from the event loop they run, where a poll of the top-level windows finds them.
template <typename W>
class InEachWindow {
public:
    explicit InEachWindow(std::function<void(W&)> act) : act_(std::move(act)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(20);
    }
    // How many windows have shown so far.
    int shown() const { return static_cast<int>(seen_.size()); }

private:
    void look() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<W*>(widget);
            if (window == nullptr || !window->isVisible() ||
                std::find(seen_.begin(), seen_.end(), window) != seen_.end())
                continue;
            seen_.emplace_back(window);
            act_(*window);  // may run events, and with them this poll: the window is known by then
            return;
        }
    }

    std::function<void(W&)> act_;
    std::vector<QPointer<W>> seen_;
    QTimer poll_;
};

bool anyVisible(const char* className) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const QWidget* w) { return w->inherits(className) && w->isVisible(); });
}

// What a recording holds: its format, its length and how loud its loudest sample is, in the
// middle and in its first 400 ms.
struct Heard {
    quint32 sampleRate = 0;
    int channels = 0;
    qint64 ms = 0;
    int peak = 0;
    int leadingPeak = 0;
};

Heard listenTo(const QString& path) {
    Heard heard;
    const auto view = speech::PcmView::open(path);
    if (!view)
        return heard;
    heard.sampleRate = view->sampleRate();
    heard.channels = view->channels();
    heard.ms = view->durationMs();
    const std::vector<qint16> samples = view->readMono(0, view->frameCount());
    const auto loudest = [](auto from, auto to) {
        int peak = 0;
        for (auto it = from; it != to; ++it)
            peak = std::max(peak, std::abs(static_cast<int>(*it)));
        return peak;
    };
    const std::size_t lead = std::min<std::size_t>(samples.size(), heard.sampleRate * 400 / 1000);
    heard.leadingPeak = loudest(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(lead));
    heard.peak = loudest(samples.begin(), samples.end());
    return heard;
}

// A loud sample: espeak-ng's speech peaks far above it, silence and hiss stay below.
constexpr int kSpeech = 3000;
// How often the learner says a word the recogniser did not take.
constexpr int kAttempts = 3;

// The learner in a role play's sentence windows: says `line` in the first, stops the role play
// with Exit in the second. A line the recogniser did not take is said again, as a learner
// would; after kAttempts the learner gives up with Exit, so that the role play ends either way.
// Notes the sentence each window asked for and its mark as it closed.
class LearnersTurns {
public:
    LearnersTurns(QString line, std::function<bool(const QString&)> say)
        : line_(std::move(line)), say_(std::move(say)) {}

    int shown() const { return windows_.shown(); }
    QStringList asked;
    std::vector<speech::RecognitionMark> marks;

private:
    void act(speech::SpokenSentenceWindow& window) {
        asked << window.textSentence()->toPlainText();
        speech::SentenceWindowController* controller = &window.controller();
        QObject::connect(controller, &speech::SentenceWindowController::closeRequested, controller,
                         [this, controller] { marks.push_back(controller->mark()); });
        if (asked.size() > 1) {
            exit(window);
            return;
        }
        ASSERT_NE(controller->sr(), nullptr);
        // Said again from the event loop, once the recogniser has finished with what it heard.
        QObject::connect(
            controller->sr(), &speech::SR::phraseFalseRecognized, &window,
            [this, &window] { sayLine(window); }, Qt::QueuedConnection);
        sayLine(window);
    }

    void sayLine(speech::SpokenSentenceWindow& window) {
        if (!window.isVisible())
            return;
        if (++attempts_ > kAttempts) {
            ADD_FAILURE() << "the recogniser did not take \"" << line_.toStdString() << "\"";
            exit(window);
            return;
        }
        EXPECT_TRUE(say_(line_));
    }

    static void exit(speech::SpokenSentenceWindow& window) {
        emit window.myButtons()[speech::SpokenSentenceWindow::Exit]->click();
    }

    QString line_;
    std::function<bool(const QString&)> say_;
    int attempts_ = 0;
    InEachWindow<speech::SpokenSentenceWindow> windows_{
        [this](speech::SpokenSentenceWindow& window) { act(window); }};
};

class DemoSpoken : public testsupport::WithPulseServer<> {
protected:
    static void SetUpTestSuite() {
        WithPulseServer::SetUpTestSuite();
        // The program records from the server's default input: the loopback input hears what
        // the test says.
        defaultInputSet_ = SuitePulseServer::problem().isEmpty() &&
                           SuitePulseServer::server().setDefaultInput(PrivatePulseServer::LoopbackInputId);
    }
    void SetUp() override {
        WithPulseServer::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(defaultInputSet_) << "pactl could not make the loopback input the default";
        const QString problem = platform::speechRecognizerProblem();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        ASSERT_FALSE(testsupport::spokenSentence(QStringLiteral("yes")).empty())
            << "espeak-ng is not installed (scripts/setup installs it)";
    }

    // Says `text` into the microphone: espeak-ng's voice, at `wordsPerMinute`, after half a
    // second of silence, so that a recogniser whose input is still opening hears all of it.
    bool say(const QString& text, int wordsPerMinute = 160) {
        std::vector<qint16> samples(44100 / 2, 0);
        const std::vector<qint16> spoken =
            testsupport::spokenSentence(text, QStringLiteral("en-us"), wordsPerMinute);
        samples.insert(samples.end(), spoken.begin(), spoken.end());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("said.wav"));
        QFile file(path);
        if (spoken.empty() || !file.open(QIODevice::WriteOnly) ||
            file.write(testsupport::pcm16Wav(QList<qint16>(samples.begin(), samples.end()))) < 0)
            return false;
        file.close();
        return SuitePulseServer::server().play(path);
    }

    QString learnerFile(const QString& name) const {
        return run.workspace.filePath(QStringLiteral("program/Res/default/") + name);
    }

    // The lines of `speaker` (counted from 1) of the page's dialogue, in order.
    std::vector<PageObject> linesOf(int speaker) const {
        std::vector<PageObject> lines;
        for (const PageObject& o : page->context().document.objects())
            if (o.isType(PageObjectType::SoundHL) && o.associate == 14 && o.color == speaker)
                lines.push_back(o);
        return lines;
    }

    static inline bool defaultInputSet_ = false;
    DemoRun run;
    bool ended = false;
    app::ProgramSetup program{kEdition, run.programFolder(), [this] { ended = true; }};
    BoxAnswers boxes{program};
    player::FormMain* page = nullptr;
};

// The first lesson's role play in Record mode for Anna: the sentence window asks for her first
// line, hears it said, marks it green, closes and keeps what it heard as the line's recording,
// padded with half a second of silence; the walk goes on with Ben's line and asks for Anna's
// second, where the learner stops.
TEST_F(DemoSpoken, RolePlayInRecordModeHearsTheLearnersLineAndKeepsItsRecording) {
    page = startOnPage(program, QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    const PageObject* rolePlay = firstOfType(page->context().document.objects(), PageObjectType::RolePlay);
    ASSERT_NE(rolePlay, nullptr);
    const std::vector<PageObject> annasLines = linesOf(1);
    ASSERT_EQ(annasLines.size(), 2u);
    const auto recordingOf = [&](const PageObject& line) {
        return platform::resolvePath(coursedata::roleLineRecordingPath(
            page->services().paths, QStringLiteral("U01hello.wav"), coursedata::scriptLineStartMs(line)));
    };
    boxes.shown.clear();

    LearnersTurns learner(QStringLiteral("Hi, Ben! How are you?"),
                          [this](const QString& line) { return say(line); });
    int startWindows = 0;
    program.rolePlayWindows().setShownHook([&](QWidget& shown) {
        auto* start = qobject_cast<FormRolePlayStart*>(&shown);
        ASSERT_NE(start, nullptr);
        if (++startWindows > 1) {
            start->myButtonsClick(FormRolePlayStart::Exit);
            return;
        }
        start->listChars->setCurrentRow(0);  // Anna
        start->myButtonMediaClick(FormRolePlayStart::Record);
        start->myButtonsClick(FormRolePlayStart::Start);
    });
    clickObject(*page, *rolePlay);
    ASSERT_TRUE(testsupport::waitFor([&] {
        return learner.shown() == 2 && !anyVisible("speech::SpokenSentenceWindow");
    })) << learner.asked.join(u'|').toStdString();

    EXPECT_EQ(learner.asked, (QStringList{QStringLiteral("Hi, Ben! How are you?"),
                                          QStringLiteral("I'm very well. This is my friend, Sara.")}));
    EXPECT_EQ(learner.marks, (std::vector{speech::RecognitionMark::Green, speech::RecognitionMark::None}));
    const Heard heard = listenTo(recordingOf(annasLines[0]));
    EXPECT_EQ(heard.sampleRate, 44100u);
    EXPECT_EQ(heard.channels, 1);
    EXPECT_GE(heard.ms, 1000 + 800);  // the padding and the line
    EXPECT_EQ(heard.leadingPeak, 0);
    EXPECT_GT(heard.peak, kSpeech);
    EXPECT_FALSE(QFile::exists(recordingOf(annasLines[1])));
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
    EXPECT_FALSE(ended);
}

// The Record object of the unit's activities: before the learner has recorded, a click finds
// nothing to play; a right click opens the recorder window, which records what the learner
// says through the sound server and Save keeps it; a click then plays it to the speakers.
TEST_F(DemoSpoken, TheRecordObjectRecordsTheLearnersVoiceAndPlaysItBack) {
    page = startOnPage(program, QStringLiteral("D0U01A01"));
    ASSERT_NE(page, nullptr);
    const PageObject* record = firstOfType(page->context().document.objects(), PageObjectType::Record);
    ASSERT_NE(record, nullptr);
    const QString recording = learnerFile(QStringLiteral("U01myvoice.wav"));
    ASSERT_FALSE(QFile::exists(recording));
    boxes.shown.clear();
    clickObject(*page, *record);
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("File Not Found:")});
    boxes.shown.clear();

    const auto press = [](skins::Button* button) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    };
    InEachWindow<speech::FormRec> recorders([&](speech::FormRec& window) {
        speech::RecorderWindowController& controller = window.controller();
        press(window.audioButtons()[speech::AudioRecord]);
        EXPECT_EQ(controller.pressedAudioButton(), speech::AudioRecord);
        EXPECT_TRUE(say(QStringLiteral("Good morning! Good afternoon!")));
        // What was said is in the recording once the page's audio bar has reached its end.
        EXPECT_TRUE(testsupport::waitFor([&] { return controller.sliderMax() >= 3; }));
        press(window.audioButtons()[speech::AudioStop]);
        press(window.myButtons()[speech::SaveAndExit]);
    });
    const QPoint at =
        onSurface(*page, QPoint((record->left + record->right) / 2, (record->top + record->bottom) / 2));
    QTest::mousePress(page->controls().pictureMain, Qt::RightButton, {}, at);
    QTest::mouseRelease(page->controls().pictureMain, Qt::RightButton, {}, at);
    ASSERT_TRUE(
        testsupport::waitFor([&] { return recorders.shown() == 1 && !anyVisible("speech::FormRec"); }));
    // In the format of the Record tool's template, as a Record object placed on the page.
    const Heard recorded = listenTo(recording);
    const auto recordingTemplate =
        speech::PcmView::open(QStringLiteral(DEMO_COURSE_ROOT "123.tzh/Wav/STU0L0R000.WAV"));
    ASSERT_TRUE(recordingTemplate.has_value());
    EXPECT_EQ(recorded.sampleRate, recordingTemplate->sampleRate());
    EXPECT_EQ(recorded.channels, 1);
    EXPECT_GE(recorded.ms, 3000);
    EXPECT_GT(recorded.peak, kSpeech);

    // The click plays the recording: the server's speakers (its null sink) hear the voice.
    auto* audio = dynamic_cast<player::PageAudioController*>(&page->audio());
    ASSERT_NE(audio, nullptr);
    platform::WaveAudio& mci = audio->core().sounds().waveDevice();
    QTemporaryDir folder;
    const QString heardPath = folder.filePath(QStringLiteral("heard.wav"));
    ASSERT_TRUE(SuitePulseServer::server().startRecording(heardPath, 16000));
    clickObject(*page, *record);
    ASSERT_TRUE(testsupport::waitFor([&] { return mci.mode() == platform::mci::ModePlaying; }));
    EXPECT_EQ(platform::resolvePath(mci.fileName()), recording);
    ASSERT_TRUE(testsupport::waitFor([&] { return mci.mode() != platform::mci::ModePlaying; }));
    ASSERT_TRUE(SuitePulseServer::server().stopRecording());
    EXPECT_GT(listenTo(heardPath).peak, kSpeech);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
}

// The movie game of unit 1 on the real sound server: its scene plays muted, the first one and
// the one a right answer starts, so that the server's speakers hear nothing while the film
// runs; with the sound on, the same scene is heard, so the silence is the game's own.
TEST_F(DemoSpoken, TheMovieGamesScenesPlayMutedAlsoAfterARightAnswer) {
    page = startOnPage(program, QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    QTemporaryDir folder;
    // Records the server's speakers from before `start` starts a scene (or, for the scene the
    // window starts, from when the test sees it) until a second of the scene has played, or the
    // scene to its end where it is shorter. The scene's progress is counted from its start, not
    // from when the test looked: on a loaded machine the test may look late in a short scene.
    const auto heardWhile = [&](const QString& name, movies::FormMovieGame& game, const QString& what,
                                const std::function<void()>& start) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(SuitePulseServer::server().startRecording(path, 16000)) << what.toStdString();
        start();
        platform::MediaPlayerControl& player = game.player();
        EXPECT_TRUE(testsupport::waitFor([&] { return player.playState() == platform::wmp::PlayStatePlaying; }))
            << what.toStdString();
        const double from = game.turn().startMs / 1000.0;
        EXPECT_TRUE(testsupport::waitFor([&] {
            return player.currentPosition() >= from + 1.0 || player.playState() != platform::wmp::PlayStatePlaying;
        })) << what.toStdString();
        EXPECT_GT(player.currentPosition(), from + 0.3) << what.toStdString();
        EXPECT_TRUE(SuitePulseServer::server().stopRecording()) << what.toStdString();
        return listenTo(path);
    };
    std::vector<Heard> heard;
    int turns = 0;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* game = qobject_cast<movies::FormMovieGame*>(&shown);
        ASSERT_NE(game, nullptr);
        platform::MediaPlayerControl& player = game->player();
        heard.push_back(heardWhile(QStringLiteral("first.wav"), *game, QStringLiteral("the first scene"), [] {}));
        heard.push_back(heardWhile(QStringLiteral("answered.wav"), *game, QStringLiteral("after the answer"), [&] {
            game->answerClick(game->turn().rightPosition);
            turns = game->turnsPlayed();
        }));
        // The same scene again with its sound on.
        heard.push_back(heardWhile(QStringLiteral("unmuted.wav"), *game, QStringLiteral("with the sound on"), [&] {
            player.setMute(false);
            player.setCurrentPosition(game->turn().startMs / 1000.0);
            player.play();
        }));
        emit game->buttonExit().click();
    });
    QTest::mouseClick(page->controls().cmdMovieGame, Qt::LeftButton);
    EXPECT_EQ(turns, 2);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_LT(heard[0].peak, kSpeech / 10);
    EXPECT_LT(heard[1].peak, kSpeech / 10);
    EXPECT_GT(heard[2].peak, kSpeech);
}

// The film of the first lesson in the newer player, role play in Record mode for Anna: the
// film pauses at her first line, the sentence window hears it said and keeps it, the line's tag
// turns red and the film goes on; at her second line the learner stops the role play.
TEST_F(DemoSpoken, MovieRolePlayInRecordModeHearsTheLearnersLine) {
    page = startOnPage(program, QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    const PageObject* film = firstOfType(page->context().document.objects(), PageObjectType::Movie);
    ASSERT_NE(film, nullptr);
    boxes.shown.clear();

    LearnersTurns learner(QStringLiteral("Good morning, Ben!"),
                          [this](const QString& line) { return say(line); });
    program.rolePlayWindows().setShownHook([&](QWidget& shown) {
        auto* start = qobject_cast<FormRolePlayStart*>(&shown);
        ASSERT_NE(start, nullptr);
        start->listChars->setCurrentRow(0);  // Anna
        start->myButtonMediaClick(FormRolePlayStart::Record);
        start->myButtonsClick(FormRolePlayStart::Start);
    });
    QString firstRecording;
    bool firstTagRed = false;
    bool stillOn = true;
    program.movieWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::MoviePlayerWindow*>(&shown);
        if (window == nullptr || window->rolePlay() == nullptr)
            return;
        // The learner starts once the film is open.
        EXPECT_TRUE(testsupport::waitFor([&] { return !window->filmOpening() || window->isUnloaded(); }));
        movies::MovieRolePlay& rolePlay = *window->rolePlay();
        rolePlay.buttonRolePlayClick();
        EXPECT_EQ(rolePlay.mode(), movies::MovieRolePlay::Record);
        // The film plays in real time from Anna's first line to her second, some ten seconds:
        // the wait allows for that on top of its usual patience.
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return learner.shown() == 2 && !anyVisible("speech::SpokenSentenceWindow"); },
            2 * testsupport::PatientWaitMs))
            << learner.asked.join(u'|').toStdString();
        stillOn = rolePlay.rolePlayOn();
        if (!rolePlay.tags().empty()) {
            firstTagRed = rolePlay.tags().front()->red();
            firstRecording = platform::resolvePath(rolePlay.recordingPath(rolePlay.tags().front()->line));
        }
        window->myButtonsClick(3);  // close
    });
    clickObject(*page, *film, Qt::ShiftModifier);

    // The film's lines as the subtitles hold them after the speaker's name and its colon.
    EXPECT_EQ(learner.asked, (QStringList{QStringLiteral(" Good morning, Ben!"),
                                          QStringLiteral(" Yes, it is. Thank you!")}));
    EXPECT_EQ(learner.marks, (std::vector{speech::RecognitionMark::Green, speech::RecognitionMark::None}));
    EXPECT_FALSE(stillOn);  // Exit in the sentence window stopped it
    EXPECT_TRUE(firstTagRed);
    ASSERT_FALSE(firstRecording.isEmpty());
    EXPECT_TRUE(QFileInfo(firstRecording).fileName().startsWith(QStringLiteral("D0U01Mv1_")))
        << firstRecording.toStdString();
    const Heard heard = listenTo(firstRecording);
    EXPECT_GE(heard.ms, 1000 + 500);
    EXPECT_EQ(heard.leadingPeak, 0);
    EXPECT_GT(heard.peak, kSpeech);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(u'|').toStdString();
}

// Voice commands on the demo, as a learner turns them on: the run makes them available, the
// settings dialog's Speech Reco tab at level 2 shows "Voice Command", and Ok with it ticked
// loads the hub; the start page registers its words, and "Part One" said into the microphone
// opens the book, after the learner window, which goes by its own "Set Current User".
TEST_F(DemoSpoken, VoiceCommandsTurnedOnInTheSettingsOpenTheBookBySpokenWord) {
    program.setVoiceCommandsAvailable(true);
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.shown.contains(kTutorialQuestion); }));
    EXPECT_FALSE(program.voiceCommands().voiceCommandLoaded());

    bool offered = false;
    speech::VoiceCommandHub* hub = nullptr;
    int recognised = 0;
    int rejected = 0;
    // Says `word` once the hub listens for the words of the window `formId`; a word the
    // recogniser did not take is said again, as a learner would. True once it was taken.
    const auto sayTo = [&](int formId, const QString& word) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (!testsupport::waitFor([&] {
                    return hub->voiceCommandForm() == formId &&
                           (hub->agent() == nullptr || !hub->agent()->isSpeaking()) &&
                           !hub->sr().disableMic();
                }))
                return false;
            const int taken = recognised;
            const int refused = rejected;
            // A little slower than espeak-ng's usual 160 words a minute: at that pace "Set Current
            // User" fits the model at the very edge of the rule (words' fit -87 to -82 against
            // -85, by where its samples fall in the resampler's cycle), so whether it was taken
            // would be up to the timing of the sound server.
            if (!say(word, 140) ||
                !testsupport::waitFor([&] { return recognised > taken || rejected > refused; }))
                return false;
            if (recognised > taken)
                return true;
        }
        return false;
    };
    program.learnerWindows().setShownHook([&](QWidget& window) {
        if (qobject_cast<learners::FormUser*>(&window) != nullptr) {
            // The learner window that comes before the book goes with its own spoken word;
            // one that did not hear it is closed, so that the test ends with its failure.
            if (!sayTo(learners::FormUser::VoiceFormId, QStringLiteral("Set Current User"))) {
                ADD_FAILURE() << "\"Set Current User\" was not taken: " << hub->log().join(u'\n').toStdString();
                window.close();
            }
            return;
        }
        if (auto* details = qobject_cast<learners::FormSendInfo*>(&window)) {
            details->cmdCancelClick();
            return;
        }
        auto* settings = qobject_cast<learners::FormSettings*>(&window);
        ASSERT_NE(settings, nullptr);
        settings->tabClick(5);
        QTest::mouseClick(settings->optionRolePlay(1), Qt::LeftButton);  // "Level 2 (Default)"
        offered = settings->checkVoiceCommand()->isVisible();
        QTest::mouseClick(settings->checkVoiceCommand(), Qt::LeftButton);
        settings->cmdOkClick();
    });
    startPage->cmdSettingsClick();
    EXPECT_TRUE(offered);
    ASSERT_TRUE(program.voiceCommands().voiceCommandLoaded());
    hub = program.voiceCommands().hub();
    ASSERT_NE(hub, nullptr);
    QObject::connect(&hub->sr(), &speech::SR::phraseRecognized, [&] { ++recognised; });
    QObject::connect(&hub->sr(), &speech::SR::phraseFalseRecognized, [&] { ++rejected; });

    startPage->activateWindow();
    ASSERT_TRUE(sayTo(launcher::FormSelectBook::VoiceFormId, QStringLiteral("Part One")))
        << hub->log().join(u'\n').toStdString() << "\n"
        << hub->sr().eventLog().text().toStdString();
    page = waitForPageWindow();
    EXPECT_NE(page, nullptr) << hub->log().join(u'\n').toStdString() << "\n"
                             << hub->sr().eventLog().text().toStdString();
    EXPECT_TRUE(hub->log().contains(QStringLiteral("SelectBookPhrase: Part One")))
        << hub->log().join(u'\n').toStdString();
    EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace demotest
