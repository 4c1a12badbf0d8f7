/*
 * Drives the pronunciation practice window with fakes in place of the recogniser, the wave device,
 * the message boxes and the neighbouring windows. The fixture sets the global app state, puts a
 * model wave in a temporary course folder and opens windows from a request. A test then fires a
 * recogniser event through say(), or works a button, and reads the result from the window, its
 * practice object and the files in the learner's folder. Settings that a test wants are made
 * before open(), which also loads the request.
 */
#include <gtest/gtest.h>

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include "core/state/appstate.h"
#include "fakerecognizer.h"
#include "fakewaveaudio.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "speech/pronunciation/pronunciationpracticewindow.h"
#include "support/editionbehaviours.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/refusingdisk.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace speech {
namespace {

using Window = PronunciationPracticeWindow;

int drawnPixels(const QImage& picture) {
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != qRgb(255, 255, 255);
    return drawn;
}

// The services given to a window hold lambdas that capture this fixture, so a window must not
// outlive it. The tests keep their windows in locals, which are destroyed before TearDown() runs
// and before the members go.
class PronunciationWindowTest : public ::testing::Test {
protected:
    // The app state is global to the process, so it is reset before and after each test. The user
    // name becomes the folder for the attempts, which is why learnerFile() looks under anna.
    void SetUp() override {
        core::appState() = core::AppState();
        core::appState().paths.tempFolder = ws.folderText();
        core::appState().currentUser = QStringLiteral("anna");
        ws.writeFile(QStringLiteral("course/Dialog1.wav"),
                     testsupport::toneWav(platform::WavFormat::pcm(44100, 1, 16), 1000));
    }
    void TearDown() override { core::appState() = core::AppState(); }

    PronunciationServices services() {
        PronunciationServices s{harness.services(), messages, neighbours, [this] {
                                    auto device = std::make_unique<FakeWaveAudio>();
                                    // The caller takes over the device, and the fixture keeps only
                                    // a plain pointer to steer it. The pointer is for the device
                                    // made last and is valid only while that device's owner lives.
                                    device_ = device.get();
                                    return device;
                                }};
        // Looked up at the time of the call, so a test sets optionRolePlay first and then opens a
        // window; other keys get an empty string.
        s.sr.programSetting = [this](const QString& key) {
            return key == QStringLiteral("OptionRolePLay") ? optionRolePlay : QString();
        };
        return s;
    }
    contracts::PronounceRequest request(const QString& sentence = QStringLiteral("How are you/")) const {
        contracts::PronounceRequest r;
        r.srSentence = sentence;
        r.pronounceSentence = QStringLiteral("حال شما چطور است");
        r.modelWaveFile = ws.filePath(QStringLiteral("course/Dialog1.wav"));
        r.soundFile = QStringLiteral("Dialog1.wav");
        return r;
    }
    std::unique_ptr<Window> open(const contracts::PronounceRequest& r) {
        auto window = std::make_unique<Window>(services(), nullptr);
        window->load(r);
        return window;
    }
    std::unique_ptr<Window> open() { return open(request()); }
    // The learner says something; the recogniser accepts it when it is the sentence.
    void say(const char* words, bool recognised = true, int amplitude = 8000) {
        std::vector<qint16> audio(44100);
        // A square wave, 50 samples up and 50 down, so the highest sample equals the amplitude,
        // and a call with 4000 has half the peak of the usual 8000.
        for (size_t i = 0; i < audio.size(); ++i)
            audio[i] = static_cast<qint16>(i % 100 < 50 ? amplitude : -amplitude);
        // The tests read the outcome straight after this call, so the window has to handle the
        // event before it returns.
        harness.fake->events.utteranceEnded(recognised, QString::fromLatin1(words), 1, audio);
    }
    QString learnerFile(const QString& name) const { return ws.filePath(QStringLiteral("anna/") + name); }

    testsupport::TempWorkspace ws;
    Harness harness;
    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    FakeWaveAudio* device_ = nullptr;
    QString optionRolePlay;
};

TEST_F(PronunciationWindowTest, EachAcceptedAttemptIsWeighedAndKept) {
    auto window = open();
    ASSERT_TRUE(window->practice().listening());
    EXPECT_GT(window->practice().modelEnvelope().lineCount(), 0u);
    EXPECT_GT(window->practice().modelEnvelope().values.loudness, 0);
    // The window is not shown in this test, so isVisible() would be false for any child;
    // isVisibleTo() asks whether the bar would appear together with its window.
    EXPECT_FALSE(window->sampleBar(0)->isVisibleTo(window.get()));
    const int heightBefore = window->height();

    say("how are you");
    EXPECT_EQ(window->markPictureName(), QStringLiteral("GraphGreenRec"));
    EXPECT_GT(window->gaugeReading(Window::Timing), 0);
    EXPECT_GT(window->gaugeReading(Window::Loadness), 0);
    const int score = window->practice().gauges().score();
    EXPECT_GT(score, 0);
    EXPECT_GT(window->practice().attemptEnvelope().lineCount(), 0u);
    EXPECT_GT(drawnPixels(window->graphPicture(1)), 100);
    EXPECT_TRUE(window->sampleBar(0)->isVisibleTo(window.get()));
    EXPECT_FALSE(window->sampleBar(1)->isVisibleTo(window.get()));
    EXPECT_EQ(window->sampleLabel(0)->text(), QString::number(score) + u'%');
    EXPECT_EQ(window->height(), Window::HeightWithBars);
    EXPECT_GE(Window::HeightWithBars, heightBefore);
    EXPECT_GT(window->practice().chart().rowCount, 0);
    EXPECT_TRUE(QFile::exists(learnerFile(QStringLiteral("Dialog1_0_1.wav"))));
    EXPECT_EQ(QFile(learnerFile(QStringLiteral("Dialog1_0.bin"))).size(), 4);

    say("how are you", true, 4000);
    EXPECT_TRUE(window->sampleBar(1)->isVisibleTo(window.get()));
    EXPECT_EQ(window->practice().ring()->attemptCount(), 2);
    // Taken from the second attempt, the one at amplitude 4000; going back to the first, at 8000,
    // has to move the gauge.
    const int louderReading = window->gaugeReading(Window::Loadness);

    // A click on the first bar shows the first attempt again.
    QTest::mouseClick(window->sampleBar(0), Qt::LeftButton);
    EXPECT_EQ(platform::resolvePath(window->practice().ring()->attemptFile()),
              learnerFile(QStringLiteral("Dialog1_0_1.wav")));
    EXPECT_NE(window->gaugeReading(Window::Loadness), louderReading);
}

// The ring lives for the run: the window opened again shows the attempts, the newest drawn.
TEST_F(PronunciationWindowTest, TheRingSurvivesReopening) {
    {
        // The inner block destroys the first window, so the next one can only know the attempts
        // from what outlives a window.
        auto window = open();
        say("how are you");
        say("how are you", true, 4000);
    }
    auto window = open();
    EXPECT_EQ(window->practice().ring()->attemptCount(), 2);
    EXPECT_TRUE(window->sampleBar(1)->isVisibleTo(window.get()));
    EXPECT_EQ(window->height(), Window::HeightWithBars);
    // Two attempts are kept but one is drawn, so reopening does not draw its way through the whole
    // ring.
    EXPECT_EQ(window->practice().attemptDrawings(), 1);
    EXPECT_GT(window->gaugeReading(Window::Overall), 0);
    // Another learner later in the run sees none of them.
    core::appState().currentUser = QStringLiteral("ben");
    auto other = open();
    EXPECT_EQ(other->practice().ring()->attemptCount(), 0);
}

// A score that cannot be saved is told once, in the program's box, naming the file; the score
// file stays as it was.
TEST_F(PronunciationWindowTest, AScoreThatCannotBeSavedIsToldOnce) {
    for (const auto way : testsupport::RefusingDisk::Ways) {
        // Each way gets a disk of its own, and the temp folder is moved onto it before the window
        // opens so that the attempts are written there.
        testsupport::RefusingDisk disk;
        core::appState().paths.tempFolder = disk.folderText();
        messages.shown.clear();
        auto window = open();
        say("how are you");
        const QString scoreFile = QStringLiteral("anna/Dialog1_0.bin");
        const QByteArray before = disk.readFile(scoreFile);
        // The first attempt is saved while the disk still works, which gives a score file whose
        // bytes can be compared after the refusal.
        ASSERT_EQ(before.size(), 4);
        if (!disk.refuse(way))
            continue;
        SCOPED_TRACE(disk.how().toStdString());
        say("how are you", true, 4000);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_FALSE(messages.shown[0].plain);
        EXPECT_TRUE(messages.shown[0].text.contains(disk.filePath(scoreFile))) << messages.shown[0].text.toStdString();
        EXPECT_EQ(disk.readFile(scoreFile), before);
    }
}

TEST_F(PronunciationWindowTest, TwoGraphClicksShowAndHideTheChart) {
    auto window = open();
    // isVisible() is true only inside a shown window, so this test has to show it.
    window->show();
    EXPECT_FALSE(window->chart()->isVisible());
    emit window->myButtons()[Window::Graph]->click();
    EXPECT_TRUE(window->chart()->isVisible());
    EXPECT_EQ(window->chart()->pos(), Window::ChartPlace);
    emit window->myButtons()[Window::Graph]->click();
    EXPECT_FALSE(window->chart()->isVisible());
}

// A rejected try is dropped; closing deletes the recording not scored and the model files,
// never a scored attempt or the score file.
TEST_F(PronunciationWindowTest, ClosingAfterARejectedTryKeepsTheScoredAttempts) {
    auto window = open();
    say("how are you");
    say("good bye", false);
    EXPECT_EQ(window->markPictureName(), QStringLiteral("GraphRedRec"));
    EXPECT_EQ(window->practice().ring()->attemptCount(), 1);
    const QString notScored = learnerFile(QStringLiteral("Dialog1_0_2.wav"));
    // The rejected try may leave no file with the .pending ending under the next attempt's name.
    EXPECT_FALSE(QFile::exists(notScored + QStringLiteral(".pending")));
    // The next attempt's name is filled by hand, so that closing has a file to delete and its
    // absence afterwards proves something.
    ws.writeFile(QStringLiteral("anna/Dialog1_0_2.wav"), "stray");
    // Copied before the exit click, because the names are needed after the window has unloaded.
    const ModelCutFiles model = *window->practice().modelFiles();
    EXPECT_TRUE(QFile::exists(platform::resolvePath(model.cutFile)));
    emit window->myButtons()[Window::Exit]->click();
    EXPECT_TRUE(window->isUnloaded());
    EXPECT_FALSE(QFile::exists(notScored));
    EXPECT_FALSE(QFile::exists(platform::resolvePath(model.cutFile)));
    EXPECT_FALSE(QFile::exists(platform::resolvePath(model.convertedFile)));
    EXPECT_TRUE(QFile::exists(learnerFile(QStringLiteral("Dialog1_0_1.wav"))));
    EXPECT_TRUE(QFile::exists(learnerFile(QStringLiteral("Dialog1_0.bin"))));
}

TEST_F(PronunciationWindowTest, SentenceShownAndHeard) {
    const struct {
        const char* name;
        bool persianSentence;  // an edition whose practice shows the Persian sentence
        const char* sentence;
        const char* hypothesis;
        QString shown;
        // The expected selection counts characters in the shown sentence: "are you" begins at 4 in
        // "How are you" and is 7 long. Words that are not found give 0 and 0.
        int start;
        int length;
    } cases[] = {
        {"a final slash goes", false, "How are you/", "are you", QStringLiteral("How are you"), 4, 7},
        {"the sentence whole", false, "Fine/thanks", "fine", QStringLiteral("Fine/thanks"), 0, 4},
        {"not in the sentence", false, "How are you", "good", QStringLiteral("How are you"), 0, 0},
        // The recogniser says words in lower case; they come spelt as the grammar spells them.
        {"spelt as the sentence", false, "I really like it.", "i really", QStringLiteral("I really like it."), 0, 8},
        {"letter case differs", false, "How are you/", "ARE YOU", QStringLiteral("How are you"), 0, 0},
        {"the Persian sentence", true, "How are you/", "", QStringLiteral("حال شما چطور است"), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr auto column = &core::EditionBehaviour::persianPracticeSentence;
        // Set before open(), which takes its services from the harness; the pointer to member
        // picks the one behaviour to change.
        harness.edition = testsupport::editionWith(column, c.persianSentence).behaviour();
        auto window = open(request(QString::fromUtf8(c.sentence)));
        EXPECT_EQ(window->textSentence()->toPlainText(), c.shown);
        harness.fake->events.hypothesis(QString::fromLatin1(c.hypothesis), 500);
        EXPECT_EQ(window->practice().selectionStart(), c.start);
        EXPECT_EQ(window->practice().selectionLength(), c.length);
        EXPECT_EQ(window->textSentence()->textCursor().selectedText().size(), c.length);
    }
}

// The model plays with the microphone off, an attempt with recognition stopped; the marker
// follows the device, and the end of the play brings the microphone back.
TEST_F(PronunciationWindowTest, PlaybackMarkersAndTheMicrophone) {
    auto window = open();
    say("how are you");
    ASSERT_TRUE(harness.fake->listening);
    emit window->myButtons()[Window::PlayOriginal]->click();
    EXPECT_FALSE(harness.fake->listening);
    EXPECT_TRUE(window->practice().line1Visible());
    EXPECT_FALSE(window->practice().line2Visible());
    EXPECT_TRUE(device_->commands.contains(QStringLiteral("play")));
    device_->position(500);
    EXPECT_EQ(window->practice().markerX(), 240);  // half of 480 pixels
    device_->finishPlay();
    // The microphone may come back only after the event loop has run, so this waits, while the
    // stop on the click is checked at once.
    EXPECT_TRUE(testsupport::waitFor([this] { return harness.fake->listening; }));
    EXPECT_FALSE(window->practice().line1Visible());

    emit window->myButtons()[Window::PlayMine]->click();
    EXPECT_FALSE(harness.fake->listening);
    EXPECT_TRUE(window->practice().line2Visible());
    // The last command is checked, since the model's play may still be in the list and contains()
    // would then prove nothing.
    EXPECT_TRUE(device_->commands.last() == QStringLiteral("play"));
    device_->finishPlay();
    EXPECT_TRUE(testsupport::waitFor([this] { return harness.fake->listening; }));
    EXPECT_TRUE(messages.shown.empty());
}

// A model that cannot be converted leaves graph 1 empty and the gauges at 0; its playback says
// why and gives the microphone back. An attempt is still kept.
TEST_F(PronunciationWindowTest, AModelThatCannotBeRead) {
    ws.writeFile(QStringLiteral("course/Broken.wav"), QByteArray(4000, 'x'));
    contracts::PronounceRequest r = request();
    r.modelWaveFile = ws.filePath(QStringLiteral("course/Broken.wav"));
    auto window = open(r);
    EXPECT_EQ(window->practice().modelEnvelope().lineCount(), 0u);
    say("how are you");
    EXPECT_EQ(window->gaugeReading(Window::Overall), 0);
    EXPECT_EQ(window->practice().ring()->attemptCount(), 1);
    emit window->myButtons()[Window::PlayOriginal]->click();
    // Checked without waiting: the model cannot be played, so there is no end of a play to wait
    // for.
    EXPECT_TRUE(harness.fake->listening);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("The sound cannot be played")));
}

TEST_F(PronunciationWindowTest, TheRolePlayLevelChoosesWhatIsHeard) {
    const struct {
        const char* option;
        // Level 3 hears the whole script and level 1 the role play alone; level 2 sets neither.
        bool wholeScript;
        bool justRolePlay;
    } cases[] = {{"", false, true}, {"1", false, true}, {"2", false, false}, {"3", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        optionRolePlay = QString::fromLatin1(c.option);
        contracts::PronounceRequest r = request();
        r.srWordCommands = QStringLiteral("How are you/Fine thanks/");
        auto window = open(r);
        EXPECT_EQ(window->practice().sr()->srWordCommands, c.wholeScript ? r.srWordCommands : QString());
        EXPECT_EQ(window->practice().sr()->justRolePlay, c.justRolePlay);
    }
}

TEST_F(PronunciationWindowTest, MuteAndF8) {
    auto window = open();
    // Emitting the click signal does not itself press the button, so its down state is set by hand
    // first.
    window->myButtonMute()->setIsButtonDown(true);
    emit window->myButtonMute()->click();
    EXPECT_FALSE(harness.fake->listening);
    // Only the state is changed here, without a click, so it is the key that has to bring the
    // microphone back.
    window->myButtonMute()->setIsButtonDown(false);
    QTest::keyClick(window.get(), Qt::Key_F8);
    EXPECT_TRUE(harness.fake->listening);
}

TEST_F(PronunciationWindowTest, TheHubIsSilencedOnlyWhenBothSwitchesAreOn) {
    for (const auto& [available, on, sent] :
         {std::tuple{true, true, true}, std::tuple{true, false, false}, std::tuple{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << available << on);
        // Calls pile up in the fake, and one left from the case before could make a case pass or
        // fail wrongly.
        neighbours.calls.clear();
        core::appState().modes.voiceCommandAvailable = available;
        core::appState().modes.voiceCommandOn = on;
        auto window = open();
        window->practice().activate();
        EXPECT_EQ(neighbours.calls.contains(QStringLiteral("setVoiceCommand VoiceCommandDeactive 18 0")),
                  sent);
    }
}

// Without the skin's pictures the buttons are drawn plain: each stays inside the window, clear
// of the two graphs and of the other buttons, and its caption fits its picture.
TEST_F(PronunciationWindowTest, PlainButtonsStayClearOfTheGraphs) {
    auto window = open();
    std::vector<skins::Button*> buttons = window->myButtons();
    buttons.push_back(window->myButtonMute());
    const QRect inside = window->rect();
    for (const char* name : {"PictureGraph1", "PictureGraph2"}) {
        const QWidget* graph = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(graph, nullptr) << name;
        for (const skins::Button* button : buttons)
            EXPECT_FALSE(button->geometry().intersects(graph->geometry()))
                << button->toolTip().toStdString() << " over " << name;
    }
    for (size_t one = 0; one < buttons.size(); ++one) {
        const skins::Button* button = buttons[one];
        EXPECT_TRUE(inside.contains(button->geometry())) << button->toolTip().toStdString();
        // Starting at one + 1 compares each pair once and keeps a button from being compared with
        // itself.
        for (size_t other = one + 1; other < buttons.size(); ++other)
            EXPECT_FALSE(button->geometry().intersects(buttons[other]->geometry()))
                << button->toolTip().toStdString() << " and " << buttons[other]->toolTip().toStdString();
        // The caption may not touch the edge: a margin of 2 pixels is taken off each side, so a
        // button of 60 x 24 would leave 56 x 20.
        const QRect room = QRect(QPoint(0, 0), button->size()).adjusted(2, 2, -2, -2);
        const QFont font = skins::plainButtonFont(button->toolTip(), button->size(), QFont());
        // boundingRect() does not clip to the room it is given: a caption that needs more lines,
        // or has too long a word, gives a larger rectangle, which contains() below then refuses.
        // The tool tip is measured as the caption, so the check holds only while the two are the
        // same text.
        const QRect needed =
            QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->toolTip());
        EXPECT_TRUE(room.contains(needed)) << button->toolTip().toStdString();
    }
}

}  // namespace
}  // namespace speech
