/*
 * Drives the spoken-line window without a microphone or an engine: the harness supplies a fake
 * recogniser whose events the tests fire by hand. A typical test fills the services, builds a
 * window, loads a request, then fires events, clicks buttons or calls timer ticks. It then reads
 * the controller's state, the messages, the neighbours' calls and the bytes of the recording on
 * disk. Settings and mode flags are put in place before the window under test is built. The
 * application state is global, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "core/state/appstate.h"
#include "fakerecognizer.h"
#include "scriptedwaveaudio.h"
#include "skins/button/button.h"
#include "speech/sentence/manualrecorder.h"
#include "speech/sentence/spokensentencewindow.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/tempworkspace.h"

namespace speech {
namespace {

// An empty option means the same as "1", and an unknown one such as "x" ends up like "2", with
// both flags off.
TEST(SentenceWindowTest, RolePlayLevelTable) {
    const struct {
        const char* option;
        bool wholeScript;
        bool justRolePlay;
    } cases[] = {
        {"", false, true}, {"1", false, true}, {"2", false, false}, {"3", true, false}, {"x", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const RolePlayLevel level = rolePlayLevel(QString::fromLatin1(c.option));
        EXPECT_EQ(level.wholeScript, c.wholeScript);
        EXPECT_EQ(level.justRolePlay, c.justRolePlay);
    }
}

TEST(SentenceWindowTest, GaugeReachesHalfAtTheLinesLengthAndSurvivesALineWithoutLength) {
    // The width is the heard time over the line's length, times half the gauge: 2.0 / 2.0 of 178 /
    // 2 gives 89. The other half is room for a speaker slower than the model.
    EXPECT_EQ(gageWidth(2.0, 2.0, 178), 89);
    EXPECT_EQ(gageWidth(1.0, 2.0, 178), 44);  // 44.5: halves to even
    // A line without length must give an empty gauge instead of a division by zero.
    EXPECT_EQ(gageWidth(3.0, 0.0, 178), 0);
    // Red climbs over the first half while green stays full: 255 * 1 / 89 is 2.87, rounded to 3.
    // At 89 both are full, and over the second half green falls to 0.
    EXPECT_EQ(gageColour(1, 178), qRgb(3, 255, 0));
    EXPECT_EQ(gageColour(89, 178), qRgb(255, 255, 0));
    EXPECT_EQ(gageColour(178, 178), qRgb(255, 0, 0));
}

class SentenceWindowFixture : public ::testing::Test {
protected:
    // The state is one object for the whole process; without the reset, a flag set by one test
    // would change the windows of the next.
    void SetUp() override { core::appState() = core::AppState(); }
    void TearDown() override { core::appState() = core::AppState(); }

    SentenceWindowServices services() {
        SentenceWindowServices s{harness.services(), messages, neighbours, neighbours, {}};
        // The function reads optionRolePlay when it is called, not when services() runs. The key
        // must match letter for letter, capitals included; other keys get an empty string.
        s.sr.programSetting = [this](const QString& key) {
            return key == QStringLiteral("OptionRolePLay") ? optionRolePlay : QString();
        };
        s.hooks.playModel = [this](const contracts::SentenceRequest& request) {
            models.append(request.modelWaveFile);
            // Taken inside the hook because the microphone is back on by the time the click
            // returns. Without a recogniser the flag stays false, so the test cannot pass for lack
            // of one.
            micOffWhileModelPlayed = harness.fake && !harness.fake->listening;
        };
        return s;
    }
    contracts::SentenceRequest request(const QString& sentence = QStringLiteral("Hello world.")) const {
        contracts::SentenceRequest r;
        r.srSentence = sentence;
        r.modelWaveFile = QStringLiteral("/model/A1.wav");
        // Milliseconds into the sound: the line lasts 2750 - 750 = 2000 ms. The start is also the
        // number in the recording's file name.
        r.audioFrom = 750;
        r.audioTo = 2750;
        r.soundFile = QStringLiteral("A1.wav");
        // Phrases are divided by slashes and counted from 1, so "Good bye." is phrase 2.
        r.srWordCommands = QStringLiteral("Hello world./Good bye./");
        r.recordingPath = recording();
        return r;
    }
    QString recording() const { return workspace.filePath(QStringLiteral("A1_750.wav")); }
    void writeEarlierRecording() const {
        QFile file(recording());
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    QByteArray recordingBytes() const {
        QFile file(recording());
        // A missing file and an empty one both give no bytes; comparing with "earlier" or "RIFF"
        // fails for either.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Ends an utterance the engine itself was sure of, so the phrase index alone decides whether
    // the window takes it as its line. The audio is 4410 samples, 0.1 s at 44.1 kHz. harness.fake
    // must be set, so call this after load().
    void say(const char* words, int phraseIndex = 1) {
        harness.fake->events.utteranceEnded(true, QString::fromLatin1(words), phraseIndex,
                                            std::vector<qint16>(4410, 1000));
    }

    testsupport::TempWorkspace workspace;
    Harness harness;
    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    QString optionRolePlay;
    QStringList models;
    bool micOffWhileModelPlayed = false;
};

// Runs each list of steps on a window of its own and checks the state after the last step. Exit
// and Esc close with a stop request, Ignore closes without one, and a wrong line leaves the window
// open for another try.
TEST_F(SentenceWindowFixture, OutcomesOfOneLine) {
    enum Step { SayTheLine, SayAnotherLine, PressExit, PressEsc, PressIgnore };
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool closed;
        bool stopRequest;
        bool recordingReplaced;  // else the earlier recording is still there
        // The mark shows the last judged try: Ignore after a wrong line keeps the red one, and
        // "non_rec" remains where nothing was said.
        const char* mark;
    } cases[] = {
        {"recognised at the first try", {SayTheLine}, true, false, true, "Green_rec"},
        {"exit", {PressExit}, true, true, false, "non_rec"},
        {"esc", {PressEsc}, true, true, false, "non_rec"},
        {"ignore", {PressIgnore}, true, false, false, "non_rec"},
        {"a rejected try", {SayAnotherLine}, false, false, false, "Red_rec"},
        {"a rejected try, then ignore", {SayAnotherLine, PressIgnore}, true, false, false, "Red_rec"},
        {"a rejected try, then the line", {SayAnotherLine, SayTheLine}, true, false, true, "Green_rec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since a recognised line in an earlier case has replaced it
        // with a wave file.
        writeEarlierRecording();
        SpokenSentenceWindow window(services(), nullptr);
        window.load(request());
        ASSERT_TRUE(window.controller().listening());
        for (Step step : c.steps) {
            switch (step) {
                case SayTheLine: say("hello world", 1); break;
                case SayAnotherLine: say("good bye", 2); break;
                case PressExit: emit window.myButtons()[SpokenSentenceWindow::Exit]->click(); break;
                case PressEsc: QTest::keyClick(&window, Qt::Key_Escape); break;
                case PressIgnore: emit window.myButtons()[SpokenSentenceWindow::Ignore]->click(); break;
            }
        }
        EXPECT_EQ(window.controller().closed(), c.closed);
        EXPECT_EQ(window.controller().stopRequest(), c.stopRequest);
        EXPECT_EQ(window.markPictureName(), QString::fromLatin1(c.mark));
        const QByteArray bytes = recordingBytes();
        if (c.recordingReplaced)
            EXPECT_TRUE(bytes.startsWith("RIFF")) << bytes.left(8).toStdString();
        else
            EXPECT_EQ(bytes, QByteArray("earlier"));
        // Whether the new recording was kept or dropped, no half-finished neighbour of it may stay
        // on disk.
        EXPECT_FALSE(QFile::exists(recording() + QStringLiteral(".pending")));
    }
}

TEST_F(SentenceWindowFixture, TwoRecognitionsOfTheSameLineKeepTheSecond) {
    // The lengths differ so that the file size tells which utterance was kept: the first would
    // give 44 + (4410 + 44100) * 2 = 97064 bytes, the second gives 105884.
    const std::vector<qint16> first(4410, 1000), second(8820, 2000);
    for (const auto* audio : {&first, &second}) {
        SpokenSentenceWindow window(services(), nullptr);
        window.load(request());
        harness.fake->events.utteranceEnded(true, QStringLiteral("hello world"), 1, *audio);
        ASSERT_TRUE(window.controller().closed());
    }
    // 500 ms of silence either side of the 8820 samples of the second utterance, 16-bit mono.
    EXPECT_EQ(recordingBytes().size(), 44 + (8820 + 2 * 22050) * 2);
}

TEST_F(SentenceWindowFixture, SentenceIsNormalisedAndHandedBack) {
    // Set before the window is built: with the empty default, justRolePlay would be true and the
    // last check would fail.
    optionRolePlay = QStringLiteral("3");
    SpokenSentenceWindow window(services(), nullptr);
    window.load(request(QStringLiteral("Well-known \"words\"...")));
    // The hyphen and both quotation marks turn into spaces and the dots vanish, hence two spaces
    // before "words" and one after it.
    EXPECT_EQ(window.controller().sentence(), QStringLiteral("Well known  words "));
    EXPECT_EQ(window.textSentence()->toPlainText(), window.controller().sentence());
    // The phrase list is not normalised like the sentence: its full stops stay.
    EXPECT_EQ(window.controller().wordCommands(), QStringLiteral("Hello world./Good bye./"));
    EXPECT_FALSE(window.controller().sr()->justRolePlay);
}

// The recogniser reports words in lower case; the words heard so far come to the window spelt
// as the sentence spells them, and are found in it with letter case counting.
TEST_F(SentenceWindowFixture, HypothesisIsFoundAsTheSentenceSpellsIt) {
    SpokenSentenceWindow window(services(), nullptr);
    window.load(request(QStringLiteral("Hello World")));
    harness.fake->events.hypothesis(QStringLiteral("world"), 1000);
    // "World" begins after the six characters of "Hello " and is five long. The 1000 passed with
    // the hypothesis is milliseconds, shown below as 1.0 s.
    EXPECT_EQ(window.controller().selectionStart(), 6);
    EXPECT_EQ(window.controller().selectionLength(), 5);
    EXPECT_EQ(window.textSentence()->textCursor().selectedText(), QStringLiteral("World"));
    EXPECT_DOUBLE_EQ(window.controller().heardSeconds(), 1.0);
}

TEST_F(SentenceWindowFixture, WindowSaysWhyItCannotListen) {
    const struct {
        const char* name;
        const char* sentence;
        bool noMicrophone;
        bool noEngine;
        const char* message;
    } cases[] = {
        {"empty sentence", "", false, false, "Phrase is empty!"},
        {"no microphone", "Hello.", true, false,
         "The line cannot be heard: There is no sound input to record from"},
        {"no engine", "Hello.", false, true,
         "The line cannot be heard: No speech engine is installed (install pocketsphinx-en-us)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages and harness are shared by the cases, so the list is emptied to count this
        // window's messages alone.
        messages.shown.clear();
        harness.noMicrophone = c.noMicrophone;
        // The engines are not put back afterwards, so the case without an engine has to be the
        // last one.
        if (c.noEngine)
            harness.engines.clear();
        SpokenSentenceWindow window(services(), nullptr);
        window.load(request(QString::fromLatin1(c.sentence)));
        EXPECT_FALSE(window.controller().listening());
        // The window stays open although it cannot listen; the learner still has to leave it by a
        // button.
        EXPECT_FALSE(window.controller().closed());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(c.message));
    }
}

TEST_F(SentenceWindowFixture, ModelPlaysWithTheMicrophoneOffAndGraphSwitchesVoiceCommands) {
    core::appState().modes.voiceCommandAvailable = true;
    core::appState().modes.voiceCommandOn = true;
    SpokenSentenceWindow window(services(), nullptr);
    window.load(request());
    emit window.myButtons()[SpokenSentenceWindow::PlayOriginal]->click();
    EXPECT_EQ(models, QStringList{QStringLiteral("/model/A1.wav")});
    EXPECT_TRUE(micOffWhileModelPlayed);
    EXPECT_TRUE(harness.fake->listening);
    emit window.myButtons()[SpokenSentenceWindow::Graph]->click();
    // Voice commands go off before the pronunciation window opens and are enabled and activated
    // again after it. The whole list is compared, so playing the model must have made no call to a
    // neighbour.
    EXPECT_EQ(neighbours.calls, (QStringList{QStringLiteral("setVoiceCommand VoiceCommandDeactive 18 0"),
                                             QStringLiteral("showSentencePronounce Hello world. | "),
                                             QStringLiteral("setVoiceCommand VoiceCommandEnabled 18 1"),
                                             QStringLiteral("setVoiceCommand VoiceCommandActive 18 1")}));
    // The test sets the button's down state by hand; a click with the button down turns the
    // microphone off.
    window.myButtonMute()->setIsButtonDown(true);
    emit window.myButtonMute()->click();
    EXPECT_FALSE(harness.fake->listening);
}

TEST_F(SentenceWindowFixture, GraphIsHiddenInAMovieRolePlay) {
    contracts::SentenceRequest movie = request();
    movie.rolePlayType = 2;
    SpokenSentenceWindow window(services(), nullptr);
    window.load(movie);
    // isHidden() reports a widget that was hidden explicitly, so the check does not depend on the
    // window being on screen.
    EXPECT_TRUE(window.myButtons()[SpokenSentenceWindow::Graph]->isHidden());
}

// The manual recorder shows only where the edition asks for it. It copies the template over the
// line's recording, records into it while the recogniser is deaf, and its countdown of the
// model line's length stops it.
TEST_F(SentenceWindowFixture, ManualRecorderRecordsIntoTheTemplateForTheLinesLength) {
    // Points at the device made last. The window owns it through the unique_ptr the hook returns,
    // so the pointer is good only while that window lives.
    ScriptedWaveAudio* device = nullptr;
    const QString templatePath = workspace.writeFile("123.tzh/Wav/Sample44k.wav", "template");
    auto withRecorder = [&] {
        SentenceWindowServices s = services();
        s.hooks.makeRecordDevice = [&device] {
            auto made = std::make_unique<ScriptedWaveAudio>();
            device = made.get();
            return made;
        };
        s.hooks.recordingTemplate = templatePath;
        return s;
    };
    {
        // Built while sr2ShowStopOption is still off: there is no recorder, and the hook that
        // makes a device is not even called.
        SpokenSentenceWindow hidden(withRecorder(), nullptr);
        EXPECT_TRUE(hidden.cmdRecordVoice()->isHidden());
        EXPECT_EQ(hidden.manualRecorder(), nullptr);
        EXPECT_EQ(device, nullptr);
    }
    core::appState().modes.sr2ShowStopOption = true;
    contracts::SentenceRequest line = request();
    line.audioTo = 1750;  // a line of one second
    SpokenSentenceWindow window(withRecorder(), nullptr);
    window.load(line);
    ASSERT_NE(device, nullptr);
    ManualRecorder& recorder = *window.manualRecorder();
    EXPECT_FALSE(window.cmdRecordVoice()->isHidden());
    // The countdown is audioTo - audioFrom in seconds: (1750 - 750) / 1000 = 1.0.
    EXPECT_DOUBLE_EQ(recorder.secondsLeft(), 1.0);

    writeEarlierRecording();
    window.cmdRecordVoice()->click();
    EXPECT_EQ(window.cmdRecordVoice()->text(), QStringLiteral("Stop"));
    EXPECT_EQ(recordingBytes(), QByteArray("template"));
    // The closes before Open succeed with nothing open, and the device lists them all the same. No
    // Play or Stop may slip in before Record.
    EXPECT_EQ(device->commands, (QStringList{"Close", "Close", "Open", "Record"}));
    EXPECT_FALSE(harness.fake->listening);
    EXPECT_TRUE(recorder.timerRunning());
    device->commands.clear();
    // A tick counts for 0.1 s. The ticks are called by hand, so no real time passes; nine of them
    // come to 0.9 s, short of the line's length.
    for (int tick = 0; tick < 9; ++tick)
        recorder.timerRecordTick();
    EXPECT_TRUE(device->commands.isEmpty());
    EXPECT_NEAR(recorder.timePassed(), 0.9, 1e-9);
    // The tenth tick reaches 1.0 s and ends the recording. Save comes before Stop and Close, while
    // the device is still open.
    recorder.timerRecordTick();
    EXPECT_EQ(device->commands, (QStringList{"Save", "Stop", "Close"}));
    EXPECT_EQ(window.cmdRecordVoice()->text(), QStringLiteral("Record"));
    EXPECT_TRUE(harness.fake->listening);
    EXPECT_FALSE(recorder.timerRunning());
    // The countdown is back at the full length, ready for another recording.
    EXPECT_DOUBLE_EQ(recorder.secondsLeft(), 1.0);

    device->commands.clear();
    window.cmdPlay()->click();
    // Playback uses the same device, which reopens the file before it plays.
    EXPECT_EQ(device->commands, (QStringList{"Close", "Open", "Play"}));

    // A line at the sound's start gets no countdown.
    line.audioFrom = 0;
    SpokenSentenceWindow atStart(withRecorder(), nullptr);
    atStart.load(line);
    EXPECT_DOUBLE_EQ(atStart.manualRecorder()->secondsLeft(), 0.0);
}

// In a movie role play the model is the line replayed in the film; the window's stop timer
// pauses the film once it passed the line's stop point, and clears that point.
TEST_F(SentenceWindowFixture, MovieStopTimerPausesTheFilmAtItsStopPoint) {
    // The film's position is in seconds, its stop point in milliseconds. The hooks capture these
    // locals by reference, so they are declared before the windows that call them.
    double position = 0;
    qint32 stopPosition = 0;
    QStringList film;
    SentenceWindowServices s = services();
    s.hooks.playModel = [&](const contracts::SentenceRequest& r) {
        film << QStringLiteral("replay %1").arg(r.audioFrom);
        stopPosition = r.audioTo;
    };
    s.hooks.movieStop = {[&] { return position; }, [&] { return stopPosition; },
                         [&](qint32 ms) { stopPosition = ms; }, [&] { film << QStringLiteral("pause"); }};
    // The film must be past the point, not at it: 2760 ms is past 2750, while 2750 ms is not. A
    // stop point of 0 means there is none, however far the film has run.
    EXPECT_TRUE(movieStopDue(2750, 2.76));
    EXPECT_FALSE(movieStopDue(2750, 2.75));
    EXPECT_FALSE(movieStopDue(0, 9.0));

    contracts::SentenceRequest movie = request();
    movie.rolePlayType = 2;
    SpokenSentenceWindow window(s, nullptr);
    window.load(movie);
    emit window.myButtons()[SpokenSentenceWindow::PlayOriginal]->click();
    EXPECT_TRUE(window.controller().movieStopTimerRunning());
    EXPECT_TRUE(harness.fake->listening);  // the film's line is no reason to go deaf
    // 2500 ms is before the stop point of 2750, so this tick changes nothing; at 2.8 s the next
    // one pauses the film, sets the point to 0 and ends the timer.
    position = 2.5;
    window.controller().movieStopTick();
    EXPECT_EQ(film, QStringList{QStringLiteral("replay 750")});
    position = 2.8;
    window.controller().movieStopTick();
    EXPECT_EQ(film, (QStringList{QStringLiteral("replay 750"), QStringLiteral("pause")}));
    EXPECT_EQ(stopPosition, 0);
    EXPECT_FALSE(window.controller().movieStopTimerRunning());

    // A page's model plays with waiting: no timer.
    SpokenSentenceWindow page(s, nullptr);
    page.load(request());
    emit page.myButtons()[SpokenSentenceWindow::PlayOriginal]->click();
    EXPECT_FALSE(page.controller().movieStopTimerRunning());
}

}  // namespace
}  // namespace speech
