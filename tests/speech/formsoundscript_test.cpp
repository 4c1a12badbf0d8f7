// The sound-script editor offscreen on a fixture book folder, with the real wave-audio device
// (it plays to the end without a sound card), a fake dictionary and scripted boxes.
#include "speech/soundscript/formsoundscript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "contracts/dictionary.h"
#include "platform/media/waveaudiodevice.h"
#include "platform/records/recordwriter.h"
#include "speech/waveform/waveformview.h"
#include "support/editionbehaviours.h"
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"
#include "support/ffmpegsounds.h"
#include "support/privatepulseserver.h"
#include "support/programstatefixture.h"
#include "support/shownnames.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

using coursedata::PageObject;
using speech::FormSoundScript;
using speech::SoundScriptWaveChoice;

namespace {

class FakeDictionary : public contracts::Dictionary {
public:
    void showDictionary(const QString& word) override { calls << QStringLiteral("show ") + word; }
    void showWordDictionary() override { calls << QStringLiteral("word dictionary"); }
    QString showDictionaryForSoundName(const QString& word) override {
        calls << QStringLiteral("for a sound name ") + word;
        return handBack;
    }
    QStringList calls;
    QString handBack;
};

// 16-bit mono: quiet (300) everywhere but a loud stretch from `loudFromMs` to `loudToMs`.
QByteArray toneBetween(quint32 rate, int totalMs, int loudFromMs, int loudToMs) {
    platform::RecordWriter data;
    const qint64 frames = static_cast<qint64>(rate) * totalMs / 1000;
    for (qint64 i = 0; i < frames; ++i) {
        const qint64 ms = i * 1000 / rate;
        const bool loud = ms >= loudFromMs && ms < loudToMs;
        data.writeInt16(static_cast<qint16>(loud ? (i % 2 ? 20000 : -20000) : 300));
    }
    return testsupport::formatAndDataWave(platform::WavFormat::pcm(rate, 1, 16), data.data());
}

PageObject scriptLine(const QString& sound) {
    PageObject o;
    o.type = 12;
    o.associate = 14;
    o.text = QStringLiteral("A//Hello there");
    o.picID = sound;
    return o;
}

// A mouse event on a graph at a pixel column, with the buttons held.
void mouseOn(QWidget* graph, QEvent::Type type, int pixelX, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(pixelX, 20);
    QMouseEvent event(type, at, graph->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(graph, &event);
}

// A left drag over the graph from one pixel column to another.
void drag(QWidget* graph, int fromPixel, int toPixel) {
    mouseOn(graph, QEvent::MouseButtonPress, fromPixel, Qt::LeftButton, Qt::LeftButton);
    mouseOn(graph, QEvent::MouseMove, toPixel, Qt::NoButton, Qt::LeftButton);
    mouseOn(graph, QEvent::MouseButtonRelease, toPixel, Qt::LeftButton, Qt::NoButton);
}

class FormSoundScriptTest : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        core::AppState& s = core::appState();
        s.paths.dataRoot = workspace.folderText();
        s.paths.tempFolder = workspace.makeFolder(QStringLiteral("temp")) + u'/';
        s.edition.bookCode = QStringLiteral("D1");
        s.edition.editionId = 10;
        s.modes.designMode = true;
        workspace.writeFile(QStringLiteral("123.tzh/D1/U01L03A.wav"), toneBetween(44100, 1500, 500, 1000));
        workspace.writeFile(QStringLiteral("123.tzh/D1/Slow.wav"), toneBetween(22050, 1500, 500, 1000));
    }

    std::unique_ptr<FormSoundScript> open(const PageObject& object,
                                          SoundScriptWaveChoice wave = SoundScriptWaveChoice::FirstSound) {
        auto form = std::make_unique<FormSoundScript>(
            object, speech::SoundScriptServices{*paths, messages, dialogs, dictionary, [] {
                                                    return std::make_unique<platform::WaveAudioDevice>();
                                                }});
        form->load();
        form->drawWaveGraph(wave);
        return form;
    }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeCommonDialogs dialogs;
    FakeDictionary dictionary;
};

}  // namespace

// A drag over the waveform of a WAV and of an MP3 course sound gives the times of its x, "Set"
// and "Ok" store them into the object.
TEST_F(FormSoundScriptTest, ADraggedSelectionIsSetAndStored) {
    const QString mp3 = workspace.filePath(QStringLiteral("123.tzh/D1/U01L03C.mp3"));
    const QString complaint = testsupport::encodeTone(mp3, {"-c:a", "libmp3lame"}, 1.5);
    ASSERT_TRUE(complaint.isEmpty()) << complaint.toStdString();
    for (const char* sound : {"U01L03A.wav", "U01L03C.mp3"}) {
        SCOPED_TRACE(sound);
        auto form = open(scriptLine(QString::fromLatin1(sound)));
        const speech::WaveViewModel& view = form->waveView().model();
        ASSERT_TRUE(view.loaded());
        EXPECT_EQ(view.displays().channels, QStringLiteral("Mono"));
        EXPECT_EQ(form->waveView().leftGraph()->image().isNull(), false);
        const double lengthMs = view.totalDuration() * 1000;
        EXPECT_NEAR(lengthMs, 1500, 30);

        // Pixel 101 is x 1495 of the inner width, pixel 401 is x 5995.
        drag(form->waveView().leftGraph(), 101, 401);
        EXPECT_NEAR(view.selectionStart(), 1495 * lengthMs / 10000, 0.5);
        EXPECT_NEAR(view.selectionEnd(), 5995 * lengthMs / 10000, 0.5);
        EXPECT_EQ(view.firstSample(), 1495 * (view.totalSamples() - 1) / 10000);
        EXPECT_EQ(form->waveView().tableTime[0]->text(),
                  QString::number(static_cast<double>(view.selectionStart()) / 1000, 'g', 12));

        form->cmdSetFromGraphClick();
        form->cmdOkClick();
        EXPECT_EQ(form->result(), QDialog::Accepted);
        ASSERT_TRUE(form->stored());
        EXPECT_EQ(form->currentObject().picDown, QString::number(view.selectionStart()));
        EXPECT_EQ(form->currentObject().picMove, QString::number(view.selectionEnd()));
        EXPECT_EQ(form->currentObject().text, QStringLiteral("A//Hello there"));
    }
}

// Cancel stores nothing, the two check boxes included, and a start at 0 s cannot be set.
// The work copy in a temporary folder named with markup (the folder of the learner's own
// files may be named so) is named as it is written, in the caption and the file line.
TEST_F(FormSoundScriptTest, AFolderNamedWithMarkupShowsAsItIsWritten) {
    const QString folder = workspace.makeFolder(QStringLiteral("temp/") + testsupport::MarkupName);
    core::appState().paths.tempFolder = folder + u'/';
    auto form = open(scriptLine(QStringLiteral("U01L03A.wav")));
    const QStringList shown = testsupport::labelsShowing(form->waveView(), folder);
    ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Waveform View - (") + folder)) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("File: ") + folder)) << shown[1].toStdString();
}

TEST_F(FormSoundScriptTest, CancelStoresNothingAndAStartAtZeroIsNotSet) {
    PageObject line = scriptLine(QStringLiteral("U01L03A.wav"));
    line.picDown = QStringLiteral("100");
    line.picMove = QStringLiteral("200");
    auto form = open(line);
    drag(form->waveView().leftGraph(), 0, 300);
    EXPECT_EQ(form->waveView().model().selectionStart(), 0);
    form->cmdSetFromGraphClick();
    EXPECT_EQ(messages.count(QStringLiteral("Please select wave graph and try again....")), 1);
    EXPECT_EQ(form->textStartPos->text(), QStringLiteral("100"));
    EXPECT_EQ(form->textEndPos->text(), QStringLiteral("200"));

    form->checkUseDic->click();
    form->checkShowTranslation->click();
    form->textMeaning->setText(QStringLiteral("changed"));
    form->cmdCancelClick();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->stored());
    EXPECT_EQ(form->currentObject(), line);

    auto byEscape = open(line);
    byEscape->checkUseDic->click();
    QTest::keyClick(byEscape->textMeaning, Qt::Key_Escape);
    EXPECT_FALSE(byEscape->stored());
    EXPECT_EQ(byEscape->currentObject(), line);
}

TEST_F(FormSoundScriptTest, AnOverLongMeaningIsRefusedNamingItsField) {
    auto form = open(scriptLine(QStringLiteral("U01L03A.wav")));
    form->textMeaning->setText(QString(1100, QChar(0x0633)));
    form->cmdOkClick();
    EXPECT_FALSE(form->stored());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("\"Meaning\"")))
        << messages.shown.back().text.toStdString();
}

// "Show Dic" hands the English text over and the sound box takes the pronunciation played; a
// dictionary that hands nothing back leaves the box. "Ok" with "Use Dictionary" opens it on the
// sound's name, except in an edition that skips it.
TEST_F(FormSoundScriptTest, TheDictionaryGetsTheWordAndHandsTheSoundNameBack) {
    auto form = open(scriptLine(QStringLiteral("U01L03A.wav")));
    dictionary.handBack = QStringLiteral("hello001.wav");
    form->cmdShowDicClick();
    EXPECT_EQ(dictionary.calls, QStringList{QStringLiteral("for a sound name Hello there")});
    EXPECT_EQ(form->textSoundFileName->text(), QStringLiteral("hello001.wav"));
    dictionary.handBack.clear();
    form->cmdShowDicClick();
    EXPECT_EQ(form->textSoundFileName->text(), QStringLiteral("hello001.wav"));

    constexpr auto skips = &core::EditionBehaviour::soundScriptOkSkipsDictionary;
    struct Case {
        testsupport::EditionChoice edition;
        QStringList calls;
    } cases[] = {{testsupport::editionWith(skips), {}},
                 {testsupport::editionWithout(skips), {QStringLiteral("show U01L03A.wav")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition.editionId);
        c.edition.run();
        dictionary.calls.clear();
        auto withDictionary = open(scriptLine(QStringLiteral("U01L03A.wav")));
        withDictionary->checkUseDic->click();
        EXPECT_EQ(withDictionary->windowTitle(), QStringLiteral("Sound Script"));  // no change of the box yet
        withDictionary->cmdOkClick();
        EXPECT_TRUE(withDictionary->stored());
        EXPECT_EQ(withDictionary->currentObject().solid, -1);
        EXPECT_EQ(dictionary.calls, c.calls);
    }
}

// With "reuse last sound", a line without a sound opens with the last line's sound and its end.
TEST_F(FormSoundScriptTest, ANewLineContinuesWhereTheLastOneEnded) {
    core::appState().modes.reuseLastSound = true;
    {
        auto first = open(scriptLine(QStringLiteral("U01L03A.wav")));
        first->textEndPos->setText(QStringLiteral("800"));
        first->cmdCancelClick();
    }
    auto next = open(scriptLine(QString()));
    EXPECT_EQ(next->textSoundFileName->text(), QStringLiteral("U01L03A.wav"));
    EXPECT_EQ(next->textStartPos->text(), QStringLiteral("800"));
}

// Trim reads the work copy at its own rate: at 22.05 kHz the loud part still lies at 500 to
// 1000 ms.
TEST_F(FormSoundScriptTest, TrimFindsTheLoudPartAt22kHz) {
    auto form = open(scriptLine(QStringLiteral("Slow.wav")));
    ASSERT_EQ(form->waveView().model().sampleRate(), 22050u);
    form->textStartPos->setText(QStringLiteral("100"));
    form->textEndPos->setText(QStringLiteral("1400"));
    form->cmdTrimClick();
    EXPECT_EQ(form->textStartPos->text(), QStringLiteral("500"));
    EXPECT_EQ(form->textEndPos->text(), QStringLiteral("1000"));
}

// F7 and "z" zoom to the selection (a letter still reaches its box), "r" restores the whole
// sound; "Select" needs both boxes.
TEST_F(FormSoundScriptTest, KeysZoomAndRestoreAndSelectNeedsBothTimes) {
    auto form = open(scriptLine(QStringLiteral("U01L03A.wav")));
    const speech::WaveViewModel& view = form->waveView().model();
    QTest::keyClick(form->textEnglish, Qt::Key_F7);
    EXPECT_EQ(messages.count(QStringLiteral("No Zoom Selection Made")), 1);

    form->cmdSelectClick();
    EXPECT_EQ(messages.count(QStringLiteral(" Start Pos and End Pos must be filled")), 1);

    drag(form->waveView().leftGraph(), 101, 401);
    QTest::keyClick(form->textEnglish, Qt::Key_Z);
    EXPECT_EQ(view.viewFirstSample(), view.firstSample());
    EXPECT_LT(view.viewSamples(), view.totalSamples());
    EXPECT_TRUE(form->textEnglish->text().endsWith(u'z'));
    QTest::keyClick(form->textSort, Qt::Key_R);
    EXPECT_EQ(view.viewSamples(), view.totalSamples());
    EXPECT_EQ(view.viewFirstSample(), 0);
}

// Play and Play Loop move the cursor on the device, heard on a private sound server.
class FormSoundScriptPlayTest : public testsupport::WithPulseServer<FormSoundScriptTest> {};

TEST_F(FormSoundScriptPlayTest, PlayAndPlayLoopMoveTheCursor) {
    auto form = open(scriptLine(QStringLiteral("U01L03A.wav")));
    speech::WaveformView& view = form->waveView();
    speech::WaveGraph* graph = view.leftGraph();
    form->textStartPos->setText(QStringLiteral("200"));
    form->textEndPos->setText(QStringLiteral("1200"));
    form->cmdSelectClick();  // "Select": the stretch, played
    ASSERT_FALSE(view.model().stopped()) << view.player().lastError().toStdString();
    EXPECT_FALSE(view.cmdPlay->isEnabled());
    EXPECT_TRUE(graph->cursorShown());
    const int start = graph->cursorX();
    EXPECT_EQ(start, 2000 * 10 / 15);  // 200 ms of 1500 over 10000
    EXPECT_TRUE(testsupport::waitFor([&] { return graph->cursorX() > start + 1000; }));
    EXPECT_TRUE(testsupport::waitFor([&] { return view.model().stopped(); }));
    EXPECT_FALSE(graph->cursorShown());
    EXPECT_TRUE(view.cmdPlay->isEnabled());

    view.playLoop();
    ASSERT_FALSE(view.model().stopped());
    int furthest = 0;
    // Round once: the cursor goes on past the middle, then comes back to the start.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            furthest = std::max(furthest, graph->cursorX());
            return furthest > start + 3000 && graph->cursorX() < start + 1000;
        },
        8000));
    EXPECT_FALSE(view.model().stopped());
    view.stop();
    EXPECT_TRUE(view.model().stopped());
    EXPECT_FALSE(graph->cursorShown());
}

// A missing sound leaves the view empty and the second player closed; a sound of an
// unsupported format shows the error path.
TEST_F(FormSoundScriptTest, MissingAndUnsupportedSounds) {
    auto missing = open(scriptLine(QStringLiteral("Nothing.wav")));
    EXPECT_FALSE(missing->waveView().model().loaded());
    EXPECT_EQ(missing->secondPlayer().mode(), platform::mci::ModeNotOpen);
    EXPECT_TRUE(messages.shown.empty());

    workspace.writeFile(
        QStringLiteral("123.tzh/D1/Deep.wav"),
        testsupport::formatAndDataWave(platform::WavFormat::pcm(44100, 1, 24), QByteArray(3000, '\0')));
    auto deep = open(scriptLine(QStringLiteral("Deep.wav")));
    EXPECT_FALSE(deep->waveView().model().loaded());
    EXPECT_EQ(messages.count(QStringLiteral("Error!!")), 1);
    EXPECT_EQ(deep->waveView().labelBits->text(), QStringLiteral("Error"));
}

TEST_F(FormSoundScriptTest, EditionsProposeTheSecondSoundOrReplaceQuestionMarks) {
    testsupport::editionWith(&core::EditionBehaviour::secondLineRecordings).run();
    auto colloquial = open(scriptLine(QStringLiteral("U01L03A.wav")));
    EXPECT_EQ(colloquial->textSoundFileName2->text(), QStringLiteral("U01L03B.wav"));

    testsupport::editionWith(&core::EditionBehaviour::frenchSoundScripts).run();
    auto french = open(scriptLine(QStringLiteral("U01L03A.wav")), SoundScriptWaveChoice::None);
    EXPECT_TRUE(french->waveView().isHidden());
    french->textMeaning->setText(QStringLiteral("a?"));
    french->cmdReplaceCharForDreskClick();
    EXPECT_EQ(french->textMeaning->text(), QStringLiteral("a\u064A"));
}

// The colour square goes through the common dialogs and starts from the stored colour.
TEST_F(FormSoundScriptTest, TheColourSquareUsesTheColourDialog) {
    PageObject line = scriptLine(QStringLiteral("U01L03A.wav"));
    line.picDown = QStringLiteral("10");
    line.endPosition = 0x0000FF;
    auto form = open(line);
    dialogs.colors.push_back(0x00FF00);
    form->labelBackColorClick();
    ASSERT_EQ(dialogs.colorRequests.size(), 1u);
    EXPECT_EQ(dialogs.colorRequests[0].color, 0x0000FF);
    EXPECT_TRUE(dialogs.colorRequests[0].anyColor);
    form->labelBackColorClick();  // cancelled: the colour stays
    form->cmdOkClick();
    EXPECT_EQ(form->currentObject().endPosition, 0x00FF00);
}
