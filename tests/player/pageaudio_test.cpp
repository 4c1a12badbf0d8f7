// The page audio on the real sound devices (Qt Multimedia's GStreamer backend), over a page of
// a fixture book that holds a three-line dialogue "Dialog1.wav" (lines at 0-900, 1000-1900 and
// 2000-2900 ms of a 3-second tone) and a sound object "Long.wav" (8 seconds). A private
// PulseAudio server serves the whole program (Qt connects to the sound server once per
// process): its null sink takes the output and its sine source is the microphone.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <optional>

#include "coursedata/progress/rolelinerecording.h"
#include "desktop/dialogs/slowloaddialog.h"
#include "dialoguepage.h"
#include "platform/media/clipplayer.h"
#include "platform/media/slowloadprompt.h"
#include "platform/media/waveaudiodevice.h"
#include "platform/media/waveoutvolume.h"
#include "platform/runtime/privatetempfolder.h"
#include "player/audio/audiobar.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/audio/pageroleplay.h"
#include "player/audio/pagesound.h"
#include "player/display/outlineshape.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/window/pagewindowactions.h"
#include "quietparts.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "speech/fakerecognizer.h"
#include "speech/sentence/sentencewindows.h"
#include "speech/sentence/spokensentencewindow.h"
#include "support/bookfixture.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/logcapture.h"
#include "support/privatepulseserver.h"
#include "support/refusingdisk.h"
#include "support/shownslowloadprompt.h"
#include "support/slowpipesource.h"
#include "support/tempparent.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

namespace {

using coursedata::PageObject;
using platform::WavFormat;
using player::PageAudioController;
using player::PageRolePlay;
using testsupport::waitFor;
namespace mci = platform::mci;

// The sound server is up before any test touches Qt's audio, for the whole run.
class PulseEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        server_ = std::make_unique<testsupport::PrivatePulseServer>();
        error = server_->start();
    }
    void TearDown() override { server_.reset(); }
    static inline QString error;

private:
    std::unique_ptr<testsupport::PrivatePulseServer> server_;
};
[[maybe_unused]] ::testing::Environment* const pulse =
    ::testing::AddGlobalTestEnvironment(new PulseEnvironment);

using dialoguepage::dialogueLine;
using dialoguepage::kDialog;
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const WavFormat kToneFormat = WavFormat::pcm(22050, 1, 16);

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 &&
           std::abs(a.blue() - b.blue()) < 16;
}

struct FakeSentenceWindow {
    bool showSentenceWindow(const contracts::SentenceRequest& request) {
        requests.push_back(request);
        return onShow ? onShow(request) : false;
    }
    std::function<bool(const contracts::SentenceRequest&)> onShow;
    std::vector<contracts::SentenceRequest> requests;
};

struct FakeWindows : testsupport::FakeNeighbours {
    explicit FakeWindows(FakeSentenceWindow& sentenceWindow) : sentence(sentenceWindow) {}
    bool showSentenceWindow(const contracts::SentenceRequest& request) override {
        return sentence.showSentenceWindow(request);
    }
    void showSentencePronounce(const contracts::PronounceRequest& request) override {
        calls << "pronounce " + request.srSentence + " | " + request.pronounceSentence;
    }
    QString playWordPronunciation(const QString& word, bool play) override {
        calls << QStringLiteral("word %1 %2").arg(word).arg(play ? 1 : 0);
        return {};
    }
    void showDictionary(const QString& word) override { calls << "dictionary " + word; }
    FakeSentenceWindow& sentence;
};

struct PlayedClip {
    QString file;
    qint64 from = 0;
    qint64 to = 0;
    bool played = false;
};

class PageAudioTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        ASSERT_TRUE(PulseEnvironment::error.isEmpty()) << PulseEnvironment::error.toStdString();
        core::AppState& s = core::appState();
        s.edition.courseVersion = 2;
        workspace.makeFolder(QStringLiteral("program/Res/default"));
    }
    void TearDown() override {
        form.reset();
        BookFixture::TearDown();
    }

    void buildDialoguePage() {
        QImage white(SmallPicture, QImage::Format_RGB32);
        white.fill(Qt::white);
        std::map<QString, QByteArray> files;
        files[QStringLiteral("D0UAAq01.jpg")] = jpeg(white);
        files[kDialog] = testsupport::toneWav(kToneFormat, 3000);
        files[QStringLiteral("Long.wav")] = testsupport::toneWav(kToneFormat, 8000);
        buildBook(files, {}, {{QStringLiteral("D0UAAq01.Con"), dialoguepage::dialogueObjects()}});
    }

    // `withObjectClicks`: the page's objects act on clicks, as in the program.
    // The settings' device choice, as the page window's maker hands it in: the wave device.
    bool waveDevice = true;

    void open(bool withObjectClicks = false) {
        player::FormMainServices services{*paths, *settings, messages, clipPlayer};
        services.waveOutVolume = &volume;
        quietparts::skin(services);
        if (!withObjectClicks)
            quietparts::objectActions(services);
        form = std::make_unique<player::FormMain>(services, windows.neighbours());
        audio = dynamic_cast<PageAudioController*>(&form->audio());
        ASSERT_NE(audio, nullptr);
        audio->setWaveDeviceServes(waveDevice);
        form->showForCurrentBook();
        windows.calls.clear();  // the start page was unloaded
        QObject::connect(&audio->clipPlayer(), &platform::ClipPlayer::clipPlayed,
                         [this](const QString& file, qint64 from, qint64 to, bool played) {
                             clips.push_back({file, from, to, played});
                         });
    }

    player::PageWindowControls& c() { return form->controls(); }
    player::PageAudioState& state() { return audio->core().state(); }
    // The wave device `MMControl1` under the page sound.
    platform::WaveAudio& mmControl1() { return audio->core().sounds().waveDevice(); }

    // What a click on a sound object or a dialogue line asks of the page audio: one call.
    void click(int index) {
        audio->clickSound({index, {}, true, true});
        form->context().lastMouseButton = Qt::LeftButton;
    }

    // The colour at the middle of a line's box on the page surface.
    QColor lineColour(int index) {
        const PageObject& line = form->context().document.objects()[index];
        return c().pictureMain->image().pixelColor((line.left + line.right) / 2,
                                                   (line.top + line.bottom) / 2);
    }
    bool lineLit(int index, const QColor& colour = kGreen) { return near(lineColour(index), colour); }
    std::vector<qint16> buttonValues() {
        std::vector<qint16> values;
        for (int i = 0; i <= 2; ++i)
            values.push_back(c().buttonAudio.at(i)->value());
        return values;
    }
    static void press(skins::Button* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2)); }
    QString learnerFile(const QString& name) {
        return workspace.filePath(QStringLiteral("program/Res/default/") + name);
    }
    // A product-line pack, which keeps a progress store, and the learner's progress file with
    // the audio entry of the dialogue's sound; returns the file's bytes.
    QByteArray writeDialogueProgress() {
        testsupport::setEdition(10, 6);
        testsupport::setProgressBook(QStringLiteral("Book1.xml"),
                                     QStringLiteral("<CorVelleBook1XmlFileVer1.0>"));
        const QByteArray progress =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CorVelleBook1XmlFileVer1.0>\n"
            "  <UnitAA><L1><Audio1>Dialog1.wav,False,0,3000</Audio1></L1></UnitAA>\n"
            "</CorVelleBook1XmlFileVer1.0>\n";
        workspace.writeFile(QStringLiteral("program/Res/default/Book1.xml"), progress);
        return progress;
    }

    // The learner says a line: recorded from the sound server's input for the line's length
    // into the recording the sentence window was given, from a 44.1 kHz template.
    bool recordLine(const contracts::SentenceRequest& request) {
        const WavFormat format = WavFormat::pcm(44100, 1, 16);
        const QByteArray silence(20, '\0');
        QFile target(platform::resolvePath(request.recordingPath));
        if (!target.open(QIODevice::WriteOnly))
            return false;
        target.write(platform::canonicalWavHeader(format, silence.size()) + silence);
        target.close();
        platform::WaveAudioDevice recorder;
        recorder.setRecordingInput(testsupport::PrivatePulseServer::InputId);
        recorder.setFileName(request.recordingPath);
        recorder.open();
        recorder.setTo(request.audioTo - request.audioFrom);
        recorder.setWait(true);
        const bool recorded = recorder.record() && recorder.save();
        recorder.close();
        return recorded;
    }

    testsupport::FakeMessageBoxes messages;
    platform::WaveOutVolume volume;
    FakeSentenceWindow sentence;
    FakeWindows windows{sentence};
    platform::ClipPlayer clipPlayer{std::make_unique<platform::WaveAudioDevice>()};
    std::vector<PlayedClip> clips;
    std::unique_ptr<player::FormMain> form;
    PageAudioController* audio = nullptr;  // the window's page audio
};

TEST_F(PageAudioTest, AClickedLinePlaysItsRangeLitAndPlayOnLightsTheNextLines) {
    buildDialoguePage();
    open(true);
    ASSERT_EQ(form->context().document.objects().size(), 4u);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(c().pictureMain, Qt::LeftButton, {}, QPoint(70, 70));  // on the second line
    EXPECT_EQ(mmControl1().mode(), mci::ModePlaying);
    EXPECT_TRUE(lineLit(1));
    EXPECT_FALSE(lineLit(0));
    EXPECT_FALSE(lineLit(2));
    // The outline `Shape1` stands round the lit line's box, a dark frame over the page.
    EXPECT_TRUE(c().shape1->isVisible());
    EXPECT_EQ(c().shape1->geometry(), QRect(20, 60, 100, 20));
    const QImage shown = c().pictureMain->grab().toImage();
    EXPECT_TRUE(near(shown.pixelColor(20, 70), Qt::black));
    EXPECT_TRUE(near(shown.pixelColor(70, 79), Qt::black));
    EXPECT_TRUE(near(shown.pixelColor(70, 70), kGreen));  // the mark inside it
    EXPECT_TRUE(c().hScrollAudio->isVisible());
    EXPECT_EQ(c().hScrollAudio->max(), 3);
    ASSERT_TRUE(waitFor([&] { return mmControl1().mode() == mci::ModeStopped; }));
    EXPECT_GE(clock.elapsed(), 800);  // the line's 900 ms, not the whole sound
    EXPECT_EQ(mmControl1().position(), 1900);
    // The end of the play repaints the page: the mark and its outline are gone.
    ASSERT_TRUE(waitFor([&] { return !lineLit(1); }));
    EXPECT_FALSE(c().shape1->isVisible());

    // Play on from there: the next line lights as the position reaches it.
    press(c().buttonAudio.at(0));
    EXPECT_EQ(mmControl1().mode(), mci::ModePlaying);
    EXPECT_EQ(buttonValues(), (std::vector<qint16>{1, 0, 0}));
    ASSERT_TRUE(waitFor([&] { return lineLit(2); }));
    EXPECT_EQ(c().shape1->geometry(), QRect(20, 100, 100, 20));
    EXPECT_GE(mmControl1().position(), 2000);
    EXPECT_FALSE(lineLit(1));
    EXPECT_FALSE(lineLit(0));
    // At the end of the sound the bar stops and rewinds.
    ASSERT_TRUE(
        waitFor([&] { return mmControl1().position() == 0 && mmControl1().mode() == mci::ModeStopped; }));
    EXPECT_EQ(buttonValues(), (std::vector<qint16>{0, 0, 1}));
    // The end's repaint follows the device's stop as an event of its own.
    EXPECT_TRUE(waitFor([&] { return !lineLit(2); }));
    EXPECT_EQ(state().currentSoundFile, kDialog);
}

TEST_F(PageAudioTest, TheAudioBarsButtonsFollowTheStateTable) {
    buildDialoguePage();
    open();
    EXPECT_FALSE(c().hScrollAudio->isVisible());  // hidden until a sound opens
    click(3);
    ASSERT_EQ(mmControl1().mode(), mci::ModePlaying);
    EXPECT_EQ(c().hScrollAudio->max(), 8);
    for (int i = 0; i <= 2; ++i)
        EXPECT_TRUE(c().buttonAudio.at(i)->isVisible()) << i;
    for (int i = 0; i <= 1; ++i)
        EXPECT_TRUE(c().buttonAudioF.at(i)->isVisible()) << i;
    EXPECT_EQ(buttonValues(), (std::vector<qint16>{1, 0, 0}));

    press(c().buttonAudio.at(1));  // pause
    EXPECT_EQ(mmControl1().mode(), mci::ModePaused);
    EXPECT_EQ(buttonValues(), (std::vector<qint16>{0, 1, 0}));
    press(c().buttonAudio.at(1));  // a second pause resumes
    EXPECT_EQ(mmControl1().mode(), mci::ModePlaying);
    EXPECT_EQ(buttonValues(), (std::vector<qint16>{1, 0, 0}));

    // Fast forward while held: half a second on every 50 ms, playing on.
    const qint64 before = mmControl1().position();
    QSignalSpy steps(audio->bar().timerFastNavigate(), &QTimer::timeout);
    QTest::mousePress(c().buttonAudioF.at(1), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(waitFor([&] { return steps.count() >= 3; }));
    QTest::mouseRelease(c().buttonAudioF.at(1), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_GE(mmControl1().position(), before + 1500);
    EXPECT_EQ(mmControl1().mode(), mci::ModePlaying);

    // The slider: a press pauses at the thumb, the release plays on from there.
    c().hScrollAudio->setValue(6);
    audio->bar().hScrollAudioMouseDown();
    EXPECT_NE(mmControl1().mode(), mci::ModePlaying);
    EXPECT_EQ(mmControl1().position(), 6000);
    audio->bar().hScrollAudioMouseUp();
    EXPECT_EQ(mmControl1().mode(), mci::ModePlaying);
    EXPECT_GE(mmControl1().position(), 6000);

    press(c().buttonAudio.at(2));  // stop rewinds
    EXPECT_EQ(mmControl1().mode(), mci::ModeStopped);
    EXPECT_EQ(mmControl1().position(), 0);
    EXPECT_EQ(c().hScrollAudio->value(), 0);
    EXPECT_EQ(buttonValues(), (std::vector<qint16>{0, 0, 1}));
    press(c().buttonAudio.at(1));  // pause on a stopped sound only shows stop
    EXPECT_EQ(mmControl1().mode(), mci::ModeStopped);
    EXPECT_EQ(buttonValues(), (std::vector<qint16>{0, 0, 1}));
    EXPECT_EQ(form->context().lastMouseButton, Qt::NoButton);

    // Only a press of the left button (or code that says so) acts.
    form->context().lastMouseButton = Qt::RightButton;
    audio->buttonAudioClick(0);
    EXPECT_EQ(mmControl1().mode(), mci::ModeStopped);
    EXPECT_EQ(form->context().lastMouseButton, Qt::RightButton);

    // The volume slider (loud at the top) sets the program's output level.
    c().volume->setMax(32767);
    c().volume->init();
    c().volume->setValue(16000);
    EXPECT_NEAR(volume.getWaveOutVolume(), 32767 - 16000, 1);  // the volume word keeps it to one step

    // With nothing open a press hides the bar.
    audio->closePageAudio();
    press(c().buttonAudio.at(0));
    EXPECT_FALSE(c().hScrollAudio->isVisible());
    EXPECT_FALSE(c().hScrollAudio->isEnabled());
    EXPECT_FALSE(c().buttonAudio.at(0)->isVisible());
    EXPECT_FALSE(c().buttonAudioF.at(1)->isVisible());
}

// In a product-line pack the end of an MCI play stops the bar, and the learner's click on the
// sound leaves the last press the left button's: a play cut short by the bar's own seeks must
// not read as the end of the sound.
class ProductLineBarTest : public PageAudioTest {
protected:
    void SetUp() override {
        PageAudioTest::SetUp();
        testsupport::setEdition(10, 6);
        buildDialoguePage();
        open(true);
        QTest::mouseClick(c().pictureMain, Qt::LeftButton, {}, QPoint(210, 30));  // "Long.wav"
        ASSERT_EQ(mmControl1().mode(), mci::ModePlaying);
        ASSERT_EQ(form->context().lastMouseButton, Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return mmControl1().position() >= 300; }));
    }
    // Holds a fast button until the timer has ticked `ticks` times, then lets go; the position
    // each tick left the sound at. Read as the tick ends, not after the release: the sound plays
    // on in real time between the last tick and the release, more of it on a busy machine.
    std::vector<qint64> holdFastButton(int index, int ticks) {
        std::vector<qint64> steps;
        const QMetaObject::Connection afterTick = QObject::connect(  // runs after the bar's own
            audio->bar().timerFastNavigate(), &QTimer::timeout,
            [&] { steps.push_back(mmControl1().position()); });
        QTest::mousePress(c().buttonAudioF.at(index), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(waitFor([&] { return static_cast<int>(steps.size()) >= ticks; }));
        QTest::mouseRelease(c().buttonAudioF.at(index), Qt::LeftButton, {}, QPoint(2, 2));
        QObject::disconnect(afterTick);
        EXPECT_FALSE(audio->bar().timerFastNavigate()->isActive());
        return steps;
    }
    // The sound plays on: its position passes `ms` while the bar shows play.
    bool playsOnPast(qint64 ms) {
        return waitFor([&] { return mmControl1().position() > ms; }) &&
               mmControl1().mode() == mci::ModePlaying && buttonValues() == std::vector<qint16>{1, 0, 0};
    }
};

TEST_F(ProductLineBarTest, HoldingTheSliderPausesAtTheThumbAndLettingGoPlaysOnFromThere) {
    QSignalSpy ends(&mmControl1(), &platform::WaveAudio::done);
    c().hScrollAudio->setValue(5);
    audio->bar().hScrollAudioMouseDown();
    ASSERT_TRUE(waitFor([&] { return ends.count() == 1; }));  // the cut-short play reports its end
    EXPECT_NE(mmControl1().mode(), mci::ModePlaying);
    EXPECT_EQ(mmControl1().position(), 5000);
    EXPECT_EQ(c().hScrollAudio->value(), 5);
    EXPECT_EQ(buttonValues(), (std::vector<qint16>{1, 0, 0}));  // not stopped

    c().hScrollAudio->setValue(3);  // dragged back
    audio->bar().hScrollAudioMouseMove();
    testsupport::runEventsFor(200);
    EXPECT_EQ(mmControl1().position(), 3000);
    EXPECT_EQ(c().hScrollAudio->value(), 3);

    audio->bar().hScrollAudioMouseUp();
    EXPECT_TRUE(playsOnPast(3200));
    EXPECT_EQ(c().hScrollAudio->value(), 3);
}

TEST_F(ProductLineBarTest, HeldFastButtonsMoveTheSoundAndItPlaysOnWhenLetGo) {
    // Forward: half a second a tick, the sound going on from there.
    qint64 before = mmControl1().position();
    const std::vector<qint64> forward = holdFastButton(1, 8);
    ASSERT_GE(forward.size(), 8u);
    for (const qint64 step : forward) {
        EXPECT_GE(step, before + 500);
        before = step;
    }
    EXPECT_TRUE(playsOnPast(forward.back() + 300));

    // Backward past the start (ten seconds back): the sound stays at its start while held, then
    // plays on.
    const std::vector<qint64> backward = holdFastButton(0, 20);
    ASSERT_GE(backward.size(), 20u);
    EXPECT_LT(backward.back(), 500);
    EXPECT_TRUE(playsOnPast(1500));
}

// A learner's click on the sound object, on a line, and a role play, when the temp folder was
// removed and cannot be made again (its disk read-only): one box each that says the sound cannot
// be played and why, nothing played, and the role play's walk ends there. A sound the archive
// lacks keeps what it brought before, the folder removed or not: nothing on a sound object, the
// device's own "No sound is open" on a line, and no word of a temp folder.
TEST_F(PageAudioTest, ASoundThatCannotBeTakenOutIsToldOnceAndALackingOneAsBefore) {
    const QString absent = QStringLiteral("Absent.wav");
    coursedata::PageObjectList objects = dialoguepage::dialogueObjects();
    coursedata::PageObject absentSound = objects[3];
    absentSound.text = absent;
    absentSound.left += 100;
    absentSound.right += 100;
    coursedata::PageObject absentLine = objects[0];
    absentLine.picID = absent;
    absentLine.top += 120;
    absentLine.bottom += 120;
    objects.push_back(absentSound);  // 4
    objects.push_back(absentLine);   // 5
    QImage white(SmallPicture, QImage::Format_RGB32);
    white.fill(Qt::white);
    buildBook({{QStringLiteral("D0UAAq01.jpg"), jpeg(white)},
               {kDialog, testsupport::toneWav(kToneFormat, 3000)},
               {QStringLiteral("Long.wav"), testsupport::toneWav(kToneFormat, 8000)}},
              {}, {{QStringLiteral("D0UAAq01.Con"), objects}});
    testsupport::RefusingDisk disk;
    const testsupport::TempParent parent(disk.path());
    platform::PrivateTempFolder temp;
    ASSERT_TRUE(temp.isValid());
    core::appState().paths.tempFolder = platform::folderText(temp.path());
    ASSERT_TRUE(QDir(temp.path()).removeRecursively());
    if (!disk.refuse(testsupport::RefusingDisk::Way::ReadOnly))
        return;
    open();

    const QString cannot = QStringLiteral(
        "program: The sound \"%1\" cannot be played because no copy of it can be written in the program's "
        "temporary folder: the folder %2 was removed and cannot be made again (%3).");
    const QString why = disk.reason();  // "Read-only file system", or an ordinary user's "Permission denied"
    const struct {
        const char* what;
        std::function<void()> click;
        QStringList told;
    } rows[] = {
        {"the sound object", [&] { click(3); }, {cannot.arg(QStringLiteral("Long.wav"), temp.path(), why)}},
        {"a line", [&] { click(1); }, {cannot.arg(kDialog, temp.path(), why)}},
        {"a role play",
         [&] { audio->rolePlay().beginRolePlay(kDialog, 1, PageRolePlay::PlayMode); },
         {cannot.arg(kDialog, temp.path(), why)}},
        {"a sound object the archive lacks", [&] { click(4); }, {}},
        {"a line the archive lacks", [&] { click(5); }, {QStringLiteral("plain: No sound is open")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        messages.shown.clear();
        clips.clear();
        row.click();
        // A failed play's end comes as an event of its own, and with it its box.
        QCoreApplication::processEvents();
        QStringList told;
        for (const auto& shown : messages.shown)
            told << (shown.plain ? QStringLiteral("plain: ") : QStringLiteral("program: ")) + shown.text;
        EXPECT_EQ(told, row.told);
        EXPECT_TRUE(clips.empty());
        EXPECT_NE(mmControl1().mode(), mci::ModePlaying);
        EXPECT_FALSE(state().rolePlayRunning);
    }
    form.reset();
}

TEST_F(PageAudioTest, ARolePlayInPlayModeWalksTheLinesAndPlaysTheLearnersRecordings) {
    buildDialoguePage();
    workspace.writeFile(QStringLiteral("program/Res/default/Dialog1_0.wav"),
                        testsupport::toneWav(kToneFormat, 300));
    workspace.writeFile(QStringLiteral("program/Res/default/Dialog1_2000.wav"),
                        testsupport::toneWav(kToneFormat, 300));
    open();
    std::vector<std::pair<int, bool>> turns;  // line number, marked as expected
    QObject::connect(&audio->rolePlay(), &PageRolePlay::lineStarted, [&](int number, qint32 colour) {
        const int index = number - 1;
        turns.emplace_back(number, lineLit(index, colour == 255 ? kRed : kGreen));
    });
    QElapsedTimer clock;
    clock.start();
    audio->rolePlay().beginRolePlay(kDialog, 1, PageRolePlay::PlayMode);
    EXPECT_GE(clock.elapsed(), 1300);  // two recordings of 300 ms and the 900 ms line between

    EXPECT_EQ(turns, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}}));
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(platform::resolvePath(clips[0].file), learnerFile(QStringLiteral("Dialog1_0.wav")));
    EXPECT_EQ(clips[0].from, 0);
    EXPECT_TRUE(clips[1].file.endsWith(QStringLiteral("Temp134~6.wav")));  // not the page audio's file
    EXPECT_EQ(clips[1].from, 1000);
    EXPECT_EQ(clips[1].to, 1900);
    EXPECT_TRUE(clips[2].file.endsWith(QStringLiteral("Dialog1_2000.wav")));
    for (const PlayedClip& clip : clips)
        EXPECT_TRUE(clip.played) << clip.file.toStdString();
    EXPECT_EQ(windows.calls, (QStringList{"closeStartWindow", "showStartWindowAgain"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(lineLit(i, kRed) || lineLit(i, kGreen)) << "marks left on line " << i;
}

TEST_F(PageAudioTest, RecordModeRecordsTheLearnersLinesIntoTheLearnerFolderThenPlayModePlaysThem) {
    buildDialoguePage();
    settings->setProgramFlag(QStringLiteral("PlayRolePlayAudio"), true);  // no model line first
    open();
    std::vector<bool> recorded;
    sentence.onShow = [&](const contracts::SentenceRequest& request) {
        EXPECT_TRUE(lineLit(request.audioFrom == 0 ? 0 : 2, kRed));
        recorded.push_back(recordLine(request));
        return false;
    };
    audio->rolePlay().beginRolePlay(kDialog, 1, PageRolePlay::RecordMode);

    ASSERT_EQ(sentence.requests.size(), 2u);
    const contracts::SentenceRequest& first = sentence.requests[0];
    EXPECT_EQ(first.srSentence, QStringLiteral("Hello."));
    EXPECT_EQ(first.audioFrom, 0);
    EXPECT_EQ(first.audioTo, 900);
    EXPECT_EQ(first.soundFile, kDialog);
    EXPECT_EQ(first.srWordCommands, QStringLiteral("Hello./How are you?/Fine, thanks./"));
    EXPECT_TRUE(first.modelWaveFile.endsWith(QStringLiteral("Temp134~6.wav")));
    EXPECT_EQ(sentence.requests[1].srSentence, QStringLiteral("Fine, thanks."));
    EXPECT_EQ(recorded, (std::vector<bool>{true, true}));
    // Only the other character's line was heard.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].from, 1000);

    for (const auto& [name, ms] : {std::pair{"Dialog1_0.wav", 900}, std::pair{"Dialog1_2000.wav", 900}}) {
        SCOPED_TRACE(name);
        const auto layout = platform::readWavLayout(learnerFile(QString::fromLatin1(name)));
        ASSERT_TRUE(layout.has_value());
        EXPECT_TRUE(layout->format.isPcm());
        EXPECT_EQ(layout->format.sampleRate, 44100u);
        EXPECT_EQ(layout->dataOffset, platform::CanonicalWavHeaderLength);
        EXPECT_EQ(layout->dataLength, platform::wavMsToBytes(layout->format, ms));
    }

    clips.clear();
    audio->rolePlay().beginRolePlay(kDialog, 1, PageRolePlay::PlayMode);
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_TRUE(clips[0].file.endsWith(QStringLiteral("Dialog1_0.wav")));
    EXPECT_TRUE(clips[2].file.endsWith(QStringLiteral("Dialog1_2000.wav")));
    for (const PlayedClip& clip : clips)
        EXPECT_TRUE(clip.played) << clip.file.toStdString();
}

TEST_F(PageAudioTest, AStopRequestFromTheSentenceWindowEndsTheWalkWithTheMarksRemoved) {
    buildDialoguePage();
    settings->setProgramFlag(QStringLiteral("PlayRolePlayAudio"), true);
    open();
    sentence.onShow = [](const contracts::SentenceRequest&) { return true; };
    audio->rolePlay().beginRolePlay(kDialog, -1, PageRolePlay::RecordMode);  // every line the learner's
    EXPECT_EQ(sentence.requests.size(), 1u);
    EXPECT_FALSE(state().rolePlayRunning);
    EXPECT_FALSE(state().rolePlayStopRequest);
    EXPECT_TRUE(state().currentSoundFile.isEmpty());
    EXPECT_FALSE(lineLit(0, kRed));
    EXPECT_EQ(windows.calls, (QStringList{"closeStartWindow"}));
}

TEST_F(PageAudioTest, TheScriptLineMenu) {
    buildDialoguePage();
    workspace.writeFile(QStringLiteral("program/Res/default/Dialog1_1000.wav"),
                        testsupport::toneWav(kToneFormat, 200));
    workspace.writeFile(QStringLiteral("program/Res/default/Dialog1_2000.wav"),
                        testsupport::toneWav(kToneFormat, 200));
    workspace.writeFile(QStringLiteral("program/Res/default/Dialog1x_5.wav"), "another sound's");
    open();
    player::ScriptLineMenu& menu = audio->menu();

    audio->showScriptLineMenu(0, QPoint(400, 130));
    EXPECT_TRUE(menu.mnuSoundScript().isVisible());
    // Centred on the point of the page surface, hanging from it.
    const QPoint at = form->controls().pictureMain->mapToGlobal(QPoint(400, 130));
    EXPECT_NEAR(menu.mnuSoundScript().geometry().center().x(), at.x(), 1);
    EXPECT_EQ(menu.mnuSoundScript().geometry().top(), at.y());
    EXPECT_FALSE(menu.item(2)->isEnabled());  // no recording of line 1
    EXPECT_FALSE(menu.item(5)->isVisible());
    EXPECT_FALSE(menu.item(6)->isVisible());
    menu.mnuSoundScript().close();
    audio->showScriptLineMenu(1, QPoint(60, 170));
    EXPECT_TRUE(menu.item(2)->isEnabled());
    menu.mnuSoundScript().close();

    // "Play My Voice": the recording, with the line marked meanwhile.
    bool markedWhilePlaying = false;
    QObject::connect(&audio->clipPlayer(), &platform::ClipPlayer::clipPlayed,
                     [&] { markedWhilePlaying = lineLit(1); });
    menu.item(2)->trigger();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_TRUE(clips[0].file.endsWith(QStringLiteral("Dialog1_1000.wav")));
    EXPECT_TRUE(clips[0].played);
    EXPECT_TRUE(markedWhilePlaying);
    EXPECT_FALSE(lineLit(1));

    // "Role Play This Item": the sentence window with the line and its model sound.
    menu.item(3)->trigger();
    ASSERT_EQ(sentence.requests.size(), 1u);
    EXPECT_EQ(sentence.requests[0].srSentence, QStringLiteral("How are you?"));
    EXPECT_TRUE(sentence.requests[0].modelWaveFile.endsWith(QStringLiteral("Temp134~3.wav")));
    EXPECT_TRUE(sentence.requests[0].recordingPath.endsWith(QStringLiteral("Dialog1_1000.wav")));

    // "Pronounce Check": the line and its meaning.
    menu.item(4)->trigger();
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("pronounce How are you? | chetori")));

    // "Save My Voice ": "All This part" takes this sound's recordings; a Cancel saves nothing.
    windows.chosenFolder.clear();
    menu.item(10)->trigger();
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("chooseDir Save Folder")));
    windows.chosenFolder = workspace.makeFolder(QStringLiteral("saved")) + u'/';
    menu.item(10)->trigger();
    EXPECT_EQ(QDir(workspace.filePath(QStringLiteral("saved"))).entryList(QDir::Files),
              (QStringList{"Dialog1_1000.wav", "Dialog1_2000.wav"}));
    EXPECT_TRUE(messages.shown.empty());

    // "Play Main Voice": the line's range on the page audio.
    menu.item(1)->trigger();
    EXPECT_EQ(mmControl1().mode(), mci::ModePlaying);
    ASSERT_TRUE(waitFor([&] { return mmControl1().mode() == mci::ModeStopped; }));
    EXPECT_EQ(mmControl1().position(), 1900);

    // A word line offers its word to the dictionary and its pronunciation.
    form->context().document.changeObject(2, [&](coursedata::PageObject& o) { o.solid = -1; });
    audio->showScriptLineMenu(2, QPoint(60, 210));
    EXPECT_TRUE(menu.item(5)->isVisible());
    EXPECT_FALSE(menu.item(2)->isVisible());
    menu.mnuSoundScript().close();
    menu.item(5)->trigger();
    menu.item(1)->trigger();
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("dictionary khoobamFine, thanks.")));
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("word khoobamFine, thanks. 1")));

    // A line without a meaning part opens the voice comparison window for its sound instead.
    form->context().document.changeObject(
        0, [&](coursedata::PageObject& o) { o.text = QStringLiteral("Hello."); });
    audio->showScriptLineMenu(0, QPoint(60, 130));
    EXPECT_FALSE(menu.mnuSoundScript().isVisible());
    EXPECT_EQ(windows.calls.last(), QStringLiteral("showCompareVoice Dialog1.wav"));
    EXPECT_EQ(state().currentSoundFile, kDialog);
}

TEST_F(PageAudioTest, WithTheMediaPlayerALineStopsAtItsEndLitAndStopEndsARolePlay) {
    waveDevice = false;
    buildDialoguePage();
    open();
    player::PageSound& sound = audio->core().sound();  // the media player's adapter
    ASSERT_TRUE(sound.traits().rangeEndsByTick);
    click(1);
    EXPECT_EQ(sound.state(), player::AudioPlayerState::Playing);
    EXPECT_EQ(c().hScrollAudio->max(), 3);
    EXPECT_TRUE(state().stopAtEndOn);
    ASSERT_TRUE(waitFor([&] { return sound.positionMs() > 1200; }));
    EXPECT_TRUE(lineLit(1));
    EXPECT_FALSE(lineLit(2));
    ASSERT_TRUE(waitFor([&] { return sound.state() != player::AudioPlayerState::Playing; }));
    EXPECT_FALSE(state().stopAtEndOn);
    EXPECT_EQ(state().stopPosition, 0);  // stopped at the line's end, and rewound

    // The stop button ends a running role play on the media player too.
    sound.play();
    state().rolePlayRunning = true;
    state().currentSoundFile = kDialog;
    state().roleCount = 3;
    press(c().buttonAudio.at(2));
    EXPECT_EQ(sound.state(), player::AudioPlayerState::Stopped);
    EXPECT_FALSE(state().rolePlayRunning);
    EXPECT_TRUE(state().rolePlayStopRequest);
    EXPECT_TRUE(state().currentSoundFile.isEmpty());
    EXPECT_EQ(state().roleCount, 0);
}

TEST_F(PageAudioTest, ListenedTimeIsRecordedForLearnersAndNotInDesignMode) {
    core::AppState& s = core::appState();
    const QByteArray progress = writeDialogueProgress();
    buildDialoguePage();
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/Dialog1.wav"),
                        testsupport::toneWav(kToneFormat, 3000));
    open();

    s.modes.designMode = true;
    click(1);
    ASSERT_EQ(mmControl1().mode(), mci::ModePlaying);
    ASSERT_TRUE(waitFor([&] { return mmControl1().mode() == mci::ModeStopped; }));
    ASSERT_TRUE(waitFor([&] { return state().playStartPosition == 0; }));  // the end is handled
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/default/Book1.xml")), progress);

    s.modes.designMode = false;
    click(1);
    ASSERT_TRUE(waitFor([&] {
        return workspace.readFile(QStringLiteral("program/Res/default/Book1.xml"))
            .contains("Dialog1.wav,True,");
    }));
    // The device's own status updates come every 100 ms, and a busy machine may let none of
    // them fall inside the line: a step of progress is sent once the sound is inside it, as
    // its timer would.
    ASSERT_TRUE(
        waitFor([&] { return mmControl1().mode() != mci::ModePlaying || mmControl1().position() > 1000; }));
    ASSERT_EQ(mmControl1().mode(), mci::ModePlaying);
    emit audio->core().sound().tick();
    const qint32 seen = state().stopPosition;
    ASSERT_GT(seen, 1000);
    ASSERT_TRUE(waitFor([&] { return state().playStartPosition == 0; }));  // the listened time is in
    const QString saved =
        QString::fromUtf8(workspace.readFile(QStringLiteral("program/Res/default/Book1.xml")));
    const qsizetype at = saved.indexOf(QStringLiteral("Dialog1.wav,True,"));
    // From the line's start to the last position a status update saw: at least up to the one
    // sent above, at most the line's 900 ms.
    const int listened = saved.mid(at).section(u',', 2, 2).toInt();
    EXPECT_GE(listened, seen - 1000);
    EXPECT_LE(listened, 900);
}

// A progress file that cannot be written is told once, in the program's box, however many of
// the sounds after it fail to be recorded alike; the file stays as it was.
TEST_F(PageAudioTest, AProgressThatCannotBeSavedIsToldOnce) {
    const QByteArray progress = writeDialogueProgress();
    // Each load of the progress refreshes its backup copy first: a folder stands in its place.
    const QString backup = workspace.makeFolder(QStringLiteral("program/Res/default/Book1_Back.xml"));
    buildDialoguePage();
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/Dialog1.wav"),
                        testsupport::toneWav(kToneFormat, 3000));
    open();
    messages.shown.clear();

    for (int play = 0; play < 3; ++play) {
        click(1);
        ASSERT_TRUE(waitFor([&] { return mmControl1().mode() == mci::ModeStopped; }));
        ASSERT_TRUE(waitFor([&] { return state().playStartPosition == 0; }));  // the end is handled
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].plain);
    EXPECT_TRUE(messages.shown[0].text.contains(backup)) << messages.shown[0].text.toStdString();
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/default/Book1.xml")), progress);
}

// The program's prompt for a sound that is slow to open, installed as the program installs it.
struct SlowLoadPromptInstalled {
    SlowLoadPromptInstalled() { platform::setSlowLoadPrompt(desktop::showSlowLoadDialog); }
    ~SlowLoadPromptInstalled() { platform::setSlowLoadPrompt({}); }
    SlowLoadPromptInstalled(const SlowLoadPromptInstalled&) = delete;
    SlowLoadPromptInstalled& operator=(const SlowLoadPromptInstalled&) = delete;
};

// A page sound whose file never comes (a hung network folder; here a named pipe held open and
// silent), opened by a click in design mode on the page's media player, which waits for its
// sound: once the open has waited a moment the program's prompt names the sound, and no other
// window takes input while it is up. Esc or its Cancel button ends the wait: the open fails with
// a text that names the file (logged: the page tells the learner nothing of a sound that does
// not open, as for a sound the backend refuses), and the page plays its next sound. A sound that
// comes while the prompt is up opens and takes the prompt down. Each source, once it goes, is
// read by nobody: the player left waiting on it has let it go.
TEST_F(PageAudioTest, ASoundThatNeverComesIsCancelledInItsPrompt) {
    const SlowLoadPromptInstalled installed;
    waveDevice = false;
    buildDialoguePage();
    const QByteArray tone = testsupport::toneWav(kToneFormat, 3000);
    const QString sound =
        workspace.makeFolder(QStringLiteral("disc/123.tzh/D0")) + QStringLiteral("/Dialog1.wav");
    open();
    core::appState().modes.designMode = true;
    QPushButton otherWindow(QStringLiteral("Another window"));
    int otherClicks = 0;
    QObject::connect(&otherWindow, &QPushButton::clicked, [&] { ++otherClicks; });
    otherWindow.show();

    enum class Answer { Escape, CancelButton, SoundComes };
    const struct {
        const char* name;
        Answer answer;
    } cases[] = {
        {"Esc", Answer::Escape},
        {"Cancel", Answer::CancelButton},
        {"the sound comes", Answer::SoundComes},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(sound);
        std::optional<testsupport::SlowPipeSource> source;
        source.emplace(sound, tone, testsupport::SlowPipeSource::UntilReleased);
        ASSERT_TRUE(source->made());
        // Answers the prompt once it is up. Without one after a patient wait the sound is let
        // come, so that the click ends all the same.
        bool promptSeen = false;
        QPointer<QProgressDialog> prompt;
        QString promptText;
        QElapsedTimer waited;
        waited.start();
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            prompt = testsupport::shownSlowLoadPrompt();
            if (prompt.isNull()) {
                if (waited.elapsed() > testsupport::PatientWaitMs) {
                    watch.stop();
                    source->release();
                }
                return;
            }
            watch.stop();
            promptSeen = true;
            promptText = prompt->labelText();
            // Through the window system, as the learner's click comes.
            QTest::mouseClick(otherWindow.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
            if (row.answer == Answer::Escape)
                QTest::keyClick(prompt, Qt::Key_Escape);
            else if (row.answer == Answer::CancelButton)
                QTest::mouseClick(prompt->findChild<QPushButton*>(), Qt::LeftButton);
            else
                source->release();
        });
        watch.start();
        testsupport::LogCapture log;
        click(1);

        ASSERT_TRUE(promptSeen);
        EXPECT_TRUE(promptText.contains(QStringLiteral("Dialog1.wav"))) << promptText.toStdString();
        EXPECT_TRUE(prompt.isNull()) << "the prompt stayed after the wait";
        EXPECT_EQ(otherClicks, 0) << "another window took a click while the prompt was up";
        const bool cancelled = row.answer != Answer::SoundComes;
        EXPECT_EQ(audio->core().sound().state() == player::AudioPlayerState::NotOpen, cancelled);
        const QStringList told = log.lines().filter(QStringLiteral("cancelled")).filter(sound);
        EXPECT_EQ(told.isEmpty(), !cancelled) << log.lines().join(u'\n').toStdString();
        EXPECT_EQ(source->written() > 0, !cancelled);
        EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();

        audio->core().sound().close();
        source.reset();
        EXPECT_TRUE(waitFor([&] { return !testsupport::SlowPipeSource::hasReader(sound); }))
            << "the pipe is still read";
    }
    // The page goes on: a sound that is there opens at once.
    QFile::remove(sound);
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/Dialog1.wav"), tone);
    click(1);
    EXPECT_NE(audio->core().sound().state(), player::AudioPlayerState::NotOpen);
}

// The page's role play and the script-line menu with the real sentence window, whose
// recogniser hears what the test says while the window is open.
class SentenceWindowWalkTest : public PageAudioTest {
protected:
    void SetUp() override {
        PageAudioTest::SetUp();
        sentence.onShow = [this](const contracts::SentenceRequest& request) {
            const Answer answer = answers.empty() ? Answer{} : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            QTimer::singleShot(0, [this, answer] { answerIn(openWindow(), answer); });
            return windowsUnderTest.showSentenceWindow(request);
        };
    }

    // What the learner does in one window: says lines (the recogniser's words and the phrase
    // it matched, 1 the line), then presses a button unless a recognition closed the window.
    struct Answer {
        std::vector<std::pair<const char*, int>> said;
        int button = -1;  // SpokenSentenceWindow::ButtonIndex
    };

    static speech::SpokenSentenceWindow* openWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<speech::SpokenSentenceWindow*>(widget);
                window && window->isVisible())
                return window;
        }
        return nullptr;
    }
    void answerIn(speech::SpokenSentenceWindow* window, const Answer& answer) {
        ASSERT_NE(window, nullptr);
        ++windowsShown;
        for (const auto& [words, phrase] : answer.said)
            harness.fake->events.utteranceEnded(true, QString::fromLatin1(words), phrase,
                                                std::vector<qint16>(4410, 1000));
        if (answer.button >= 0 && !window->controller().closed())
            emit window->myButtons()[answer.button]->click();
    }
    QByteArray learnerBytes(const char* name) {
        QFile file(learnerFile(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    speech::Harness harness;
    std::vector<Answer> answers;
    int windowsShown = 0;
    speech::SentenceWindows windowsUnderTest{[this] {
        speech::SentenceWindowServices services{harness.services(), messages, windows, windows, {}};
        services.hooks.playModel = [this](const contracts::SentenceRequest& request) {
            audio->playaFile(request.modelWaveFile, request.audioFrom, request.audioTo, true);
        };
        return services;
    }};
};

TEST_F(SentenceWindowWalkTest, RecordModeShowsTheWindowForEachOfTheLearnersLines) {
    buildDialoguePage();
    settings->setProgramFlag(QStringLiteral("PlayRolePlayAudio"), true);
    workspace.writeFile(QStringLiteral("program/Res/default/Dialog1_2000.wav"), "earlier");
    open();
    // Line 1 is recognised at once; line 3 is tried wrongly, then skipped with Ignore.
    answers = {{{{"hello", 1}}, -1}, {{{"how are you", 2}}, speech::SpokenSentenceWindow::Ignore}};
    audio->rolePlay().beginRolePlay(kDialog, 1, PageRolePlay::RecordMode);
    EXPECT_EQ(windowsShown, 2);
    ASSERT_EQ(sentence.requests.size(), 2u);
    EXPECT_TRUE(learnerBytes("Dialog1_0.wav").startsWith("RIFF"));
    EXPECT_EQ(learnerBytes("Dialog1_2000.wav"), QByteArray("earlier"));
    EXPECT_TRUE(messages.shown.empty());

    // Exit in the first window stops the walk: no window for line 3.
    sentence.requests.clear();
    windowsShown = 0;
    answers = {{{}, speech::SpokenSentenceWindow::Exit}};
    audio->rolePlay().beginRolePlay(kDialog, 1, PageRolePlay::RecordMode);
    EXPECT_EQ(windowsShown, 1);
    EXPECT_EQ(sentence.requests.size(), 1u);
    EXPECT_FALSE(state().rolePlayRunning);
    EXPECT_EQ(windows.calls, (QStringList{"closeStartWindow", "showStartWindowAgain", "closeStartWindow"}));
}

TEST_F(SentenceWindowWalkTest, RolePlayThisItemThenPlayMyVoiceFromTheScriptLineMenu) {
    buildDialoguePage();
    open();
    player::ScriptLineMenu& menu = audio->menu();
    audio->showScriptLineMenu(1, QPoint(60, 170));
    EXPECT_FALSE(menu.item(2)->isEnabled());  // no recording of the line yet
    menu.mnuSoundScript().close();

    answers = {{{{"how are you", 1}}, -1}};
    menu.item(3)->trigger();
    EXPECT_EQ(windowsShown, 1);
    EXPECT_TRUE(learnerBytes("Dialog1_1000.wav").startsWith("RIFF"));

    audio->showScriptLineMenu(1, QPoint(60, 170));
    EXPECT_TRUE(menu.item(2)->isEnabled());
    menu.mnuSoundScript().close();
    clips.clear();
    menu.item(2)->trigger();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(platform::resolvePath(clips[0].file), learnerFile(QStringLiteral("Dialog1_1000.wav")));
    EXPECT_TRUE(clips[0].played);
}

}  // namespace
