// The page sound's port: the page audio on the port's fake with each adapter's traits (a click on
// a line as one call, the one tick, the end of a play, the window's keys), the two adapters over
// devices that play nothing, and the numbers the traits make of positions. The page is the
// page-audio tests' dialogue page (dialoguepage.h) with a word line under the dialogue.
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include "dialoguepage.h"
#include "fakepagesound.h"
#include "player/audio/mediaplayerpagesound.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/audio/pagesounddevices.h"
#include "player/audio/wavepagesound.h"
#include "player/display/outlineshape.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/pagecontext.h"
#include "player/pagefilemodes.h"
#include "player/window/pagewindowcontrols.h"
#include "quietparts.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "support/bookfixture.h"
#include "support/fakemediaplayer.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/silentwaveaudio.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"

// A namespace of its own: the file shares a unity batch with the page audio's tests.
namespace pagesoundtest {

using coursedata::PageObject;
using player::AudioPlayerState;
using player::PageSoundTraits;
using player::SoundClickEnd;

using dialoguepage::dialogueLine;
using dialoguepage::kDialog;

// The two devices as their adapters describe them.
struct Device {
    const char* name;
    bool waveServes;  // `UseSoundControl1`
    PageSoundTraits traits;
};
const Device kWave{"wave device", true, player::WavePageSound::deviceTraits()};
const Device kMediaPlayer{"media player", false, player::MediaPlayerPageSound::deviceTraits()};

class PageSoundPortTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        core::appState().edition.courseVersion = 2;
        workspace.makeFolder(QStringLiteral("program/Res/default"));
        buildDialogueBook(SmallPicture);
    }
    void TearDown() override {
        form.reset();
        BookFixture::TearDown();
    }

    // The dialogue page on a white picture of `pictureSize`.
    void buildDialogueBook(QSize pictureSize) {
        QImage white(pictureSize, QImage::Format_RGB32);
        white.fill(Qt::white);
        const platform::WavFormat format = platform::WavFormat::pcm(22050, 1, 16);
        coursedata::PageObjectList objects = dialoguepage::dialogueObjects();
        objects[3].backColor = 700;  // the sound object's stored start
        PageObject wordLine = dialogueLine(4, 0, 0, 1, 140, "//good morning");
        wordLine.picID = QStringLiteral("good*morning");
        wordLine.solid = -1;
        objects.push_back(wordLine);
        buildBook({{QStringLiteral("D0UAAq01.jpg"), jpeg(white)},
                   {kDialog, testsupport::toneWav(format, 3000)},
                   {QStringLiteral("Long.wav"), testsupport::toneWav(format, 3000)}},
                  {}, {{QStringLiteral("D0UAAq01.Con"), objects}});
    }

    // The page window with its page audio on the port's fakes; `device` serves the page.
    void open(const Device& device) {
        form.reset();
        // Each window opens at the book's first page (a window going away keeps where it was).
        core::appState().book.currentLessonPart = 1;
        core::appState().book.currentPage = 1;
        player::FormMainServices services{*paths, *settings, messages, *clips};
        quietparts::skin(services);
        quietparts::objectActions(services);
        services.makeAudio = [this](player::FormMain& window) {
            auto waveFake = std::make_unique<FakePageSound>(kWave.traits);
            auto playerFake = std::make_unique<FakePageSound>(kMediaPlayer.traits);
            playerFake->stopRewinds = true;
            wave = waveFake.get();
            mediaPlayer = playerFake.get();
            player::SoundDevices devices;
            devices.mmControl1 = std::make_unique<testsupport::SilentWaveAudio>();
            devices.windowsMediaPlayer1 = std::make_unique<testsupport::FakeMediaPlayer>();
            devices.simpleSound = std::make_unique<testsupport::SilentWaveAudio>();
            return std::make_unique<player::PageAudioController>(
                player::PageAudioParts{window.controls().audioBar(), window.context(), window.display(),
                                       *paths, *settings, messages, *clips, windows, core::appState().modes,
                                       core::appState().edition, core::appState().paths,
                                       player::progressPlaceFromAppState},
                player::PageSoundDevices(std::move(devices), std::move(waveFake), std::move(playerFake)),
                nullptr, windows.neighbours());
        };
        form = std::make_unique<player::FormMain>(services, windows.neighbours());
        audio = dynamic_cast<player::PageAudioController*>(&form->audio());
        ASSERT_NE(audio, nullptr);
        // The settings' choice, as the page window's maker hands it in.
        audio->setWaveDeviceServes(device.waveServes);
        form->showForCurrentBook();
        ASSERT_EQ(form->context().document.objects().size(), 5u)
            << form->context().currentPageCode.toStdString();
    }
    FakePageSound& sound(const Device& device) { return device.waveServes ? *wave : *mediaPlayer; }
    FakePageSound& other(const Device& device) { return device.waveServes ? *mediaPlayer : *wave; }

    player::PageWindowControls& c() { return form->controls(); }
    player::PageAudioState& state() { return audio->core().state(); }
    // A line shows its mark (the page is white, the mark coloured).
    bool lineLit(int index) {
        const PageObject& line = form->context().document.objects()[index];
        const QPoint middle = QPoint((line.left + line.right) / 2, (line.top + line.bottom) / 2) -
                              QPoint(c().hScroll1->value(), c().vScroll1->value());
        return c().pictureMain->image().pixelColor(middle) != QColor(Qt::white);
    }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours windows;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    std::unique_ptr<player::FormMain> form;
    player::PageAudioController* audio = nullptr;
    FakePageSound* wave = nullptr;         // the wave device's port
    FakePageSound* mediaPlayer = nullptr;  // the media player's
};

// The device is the value handed to the page sounds: loading the window for another book does
// not choose it again from the program's modes.
TEST_F(PageSoundPortTest, TheWindowsLoadKeepsTheDeviceItWasGiven) {
    open(kWave);
    core::appState().modes.useSoundControl1 = false;
    form->showForCurrentBook();
    EXPECT_TRUE(audio->core().sounds().waveDeviceServes());
    audio->setWaveDeviceServes(false);
    form->showForCurrentBook();
    EXPECT_FALSE(audio->core().sounds().waveDeviceServes());
}

// A click on a line is one call on either device: the page sound closed, the line marked, its
// range opened and played, the bar shown; what differs is data: the media player's range ends
// by tick, it takes the press with the sound and ends it only once the sound is open.
TEST_F(PageSoundPortTest, AClickOnALineIsOneCallOnEitherDevice) {
    const struct Case {
        const Device& device;
        bool opens;
        bool keepsPageStill;
        SoundClickEnd end;
        bool barShown;
    } cases[] = {
        {kWave, true, false, SoundClickEnd::CommonEnding, true},
        {kWave, false, false, SoundClickEnd::CommonEnding, false},
        {kMediaPlayer, true, true, SoundClickEnd::StopScan, true},
        {kMediaPlayer, false, true, SoundClickEnd::GoOn, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.device.name) + (row.opens ? "" : ", the file does not open"));
        open(row.device);
        FakePageSound& page = sound(row.device);
        page.refuses = !row.opens;
        form->context().lastMouseButton = Qt::NoButton;

        const player::SoundClickOutcome outcome = audio->clickSound({1, {}, true, true});
        EXPECT_EQ(page.calls, (QStringList{"close", "open Temp134~2.wav", "range 1000 1900", "play"}));
        EXPECT_TRUE(other(row.device).calls.isEmpty());
        EXPECT_EQ(outcome.keepsPageStill, row.keepsPageStill);
        EXPECT_EQ(outcome.end, row.end);
        // The audio buttons answer code after a click the page takes.
        EXPECT_EQ(form->context().lastMouseButton, row.device.waveServes ? Qt::LeftButton : Qt::NoButton);
        EXPECT_EQ(state().currentScriptSound, kDialog);
        EXPECT_EQ(state().currentSoundFile, kDialog);
        EXPECT_EQ(state().playStartPosition, 1000);
        EXPECT_EQ(state().stopAtEndOn, row.device.traits.rangeEndsByTick);
        if (state().stopAtEndOn) {
            EXPECT_EQ(state().stopAtEndMs, 1900);
        }
        EXPECT_TRUE(lineLit(1));  // marked at once
        EXPECT_FALSE(lineLit(0));
        EXPECT_EQ(c().hScrollAudio->isVisible(), row.barShown);
        if (row.barShown) {
            EXPECT_EQ(c().hScrollAudio->max(), 3);
        }
    }
}

// What the click names: a sound object's lines follow its Text and it starts at its stored
// start where the device does; a word line played with Ctrl leaves the lines to light as they
// were; a word line's own action only stops the page sound and marks the line; a line pressed
// again is not marked again.
TEST_F(PageSoundPortTest, TheClickedObjectDecidesWhatIsOpenedAndWhichLinesLight) {
    const struct Case {
        const char* name;
        const Device& device;
        player::SoundClick click;
        QStringList calls;
        QString scriptSound;  // `CurrentScriptSound` afterwards (it was "before")
        bool marked;
        int playStart;
    } cases[] = {
        {"sound object",
         kWave,
         {3, {}, true, true},
         {"close", "open Temp134~2.wav", "seek 700", "play"},
         "Long.wav",
         false,
         700},
        {"sound object, media player",
         kMediaPlayer,
         {3, {}, true, true},
         {"close", "open Temp134~2.wav", "play"},
         "Long.wav",
         false,
         700},
        // The word line names no sound of the archive: nothing is taken out for it.
        {"word line with Ctrl",
         kWave,
         {4, Qt::ControlModifier, true, true},
         {"close", "open ", "range 0 0", "play"},
         "before",
         true,
         0},
        {"word line's own action", kWave, {4, {}, true, false}, {"close"}, "before", true, 0},
        {"a line pressed again",
         kWave,
         {1, {}, false, true},
         {"close", "open Temp134~2.wav", "range 1000 1900", "play"},
         kDialog,
         false,
         1000},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        open(row.device);
        state().currentScriptSound = QStringLiteral("before");
        state().playStartPosition = 0;
        audio->clickSound(row.click);
        EXPECT_EQ(sound(row.device).calls, row.calls);
        EXPECT_EQ(state().currentScriptSound, row.scriptSound);
        EXPECT_EQ(lineLit(row.click.index), row.marked);
        EXPECT_EQ(state().playStartPosition, row.playStart);
    }
}

// One tick for both devices, each by its traits: the label in the device's unit, whole seconds
// cut or rounded, and on the media player the line's end stopped by the tick, the position read
// afresh after the stop and the old marks taken off by a repaint of the whole surface; on the
// wave device they stay or their boxes come off as the edition says.
TEST_F(PageSoundPortTest, OneTickFollowsEachDeviceByItsTraits) {
    const struct Case {
        const Device& device;
        int edition;
        QString label;       // at 1500 ms
        int seconds;         // at 1500 ms
        QString labelAtEnd;  // at 1950 ms, past the line's end
        bool stoppedAtEnd;
        bool litAfterTheLine;
    } cases[] = {
        {kWave, 3, "1500", 1, "1950", false, true},
        {kWave, 1, "1500", 1, "1950", false, false},  // edition 1 erases the old lines' boxes
        {kMediaPlayer, 3, "1.5", 2, "0", true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(QStringLiteral("%1, edition %2").arg(row.device.name).arg(row.edition).toStdString());
        open(row.device);
        testsupport::setEdition(row.edition);
        FakePageSound& page = sound(row.device);
        audio->clickSound({1, {}, true, true});
        page.calls.clear();

        page.position = 1500;
        emit page.tick();
        EXPECT_EQ(c().labelPos->text(), row.label);
        EXPECT_EQ(c().hScrollAudio->value(), row.seconds);
        EXPECT_EQ(state().stopPosition, 1500);
        EXPECT_TRUE(lineLit(1));
        EXPECT_TRUE(page.calls.isEmpty());

        page.position = 1950;
        emit page.tick();
        EXPECT_EQ(page.calls.contains(QStringLiteral("stop")), row.stoppedAtEnd);
        EXPECT_FALSE(state().stopAtEndOn);
        EXPECT_EQ(c().labelPos->text(), row.labelAtEnd);
        EXPECT_EQ(lineLit(1), row.litAfterTheLine);

        // A tick of a sound that reached its end stops and rewinds the bar.
        page.setState(AudioPlayerState::Playing);
        page.position = 3000;
        form->context().lastMouseButton = Qt::NoButton;
        emit page.tick();
        EXPECT_EQ(page.calls.mid(page.calls.size() - 2), (QStringList{"stop", "seek 0"}));
    }
}

// The end of a play: the wave device reports each play's end, which repaints the page unless
// the learner holds the slider (the seek cut the play short); the media player reports every
// change, and only the media's end repaints.
TEST_F(PageSoundPortTest, TheEndOfAPlayRepaintsByEachDevicesRule) {
    const struct Case {
        const Device& device;
        bool playOver;
        bool sliderHeld;
        bool marksLeft;
    } cases[] = {
        {kWave, true, false, false},
        {kWave, true, true, true},
        {kMediaPlayer, false, false, true},
        {kMediaPlayer, true, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(QStringLiteral("%1, over %2, slider held %3")
                         .arg(row.device.name)
                         .arg(row.playOver)
                         .arg(row.sliderHeld)
                         .toStdString());
        open(row.device);
        FakePageSound& page = sound(row.device);
        audio->clickSound({1, {}, true, true});
        ASSERT_TRUE(lineLit(1));
        emit page.playChanged(row.playOver);  // still playing: nothing
        EXPECT_TRUE(lineLit(1));
        page.setState(AudioPlayerState::Stopped);
        state().sliderDragging = row.sliderHeld;
        emit page.playChanged(row.playOver);
        EXPECT_EQ(lineLit(1), row.marksLeft);
    }
}

// The lines a play lit are the page's to keep: a repaint of the page or a scroll while the
// sound plays marks them again at once, before the next step of the sound. Once the play is
// paused or stopped they are forgotten, and the next repaint leaves them off.
TEST_F(PageSoundPortTest, ARepaintOrAScrollDuringAPlayKeepsTheLitLines) {
    buildDialogueBook(QSize(300, 900));  // taller than the view, which scrolls
    for (const Device* device : {&kWave, &kMediaPlayer}) {
        SCOPED_TRACE(device->name);
        open(*device);
        FakePageSound& page = sound(*device);
        audio->clickSound({1, {}, true, true});
        page.position = 1500;
        emit page.tick();
        ASSERT_TRUE(lineLit(1));

        form->display().repaintPage();
        EXPECT_TRUE(lineLit(1));
        c().vScroll1->setValue(30);
        ASSERT_EQ(c().vScroll1->value(), 30);
        EXPECT_TRUE(lineLit(1));
        EXPECT_FALSE(lineLit(0));
        EXPECT_TRUE(c().shape1->isVisible());
        EXPECT_EQ(c().shape1->geometry(), QRect(20, 60 - 30, 100, 20));
        EXPECT_EQ(form->display().litLines(), std::vector<int>{1});

        // A pause: the wave device reports the end of the play it was given, which takes the
        // marks off; the media player's change leaves them until the page is repainted, which
        // does not paint them again.
        const bool endsEachPlay = page.traits().endsEachPlay;
        page.setState(AudioPlayerState::Other);
        emit page.playChanged(endsEachPlay);
        EXPECT_EQ(lineLit(1), !endsEachPlay);
        c().vScroll1->setValue(0);
        EXPECT_FALSE(lineLit(1));
        EXPECT_TRUE(form->display().litLines().empty());
    }
}

// Space and the arrows reach the page sound only on a device that takes them; there Space
// pauses a playing sound and plays any other, an arrow moves a playing sound half a second,
// never before its start.
TEST_F(PageSoundPortTest, TheWindowsKeysReachASoundThatTakesThem) {
    open(kMediaPlayer);
    EXPECT_FALSE(audio->soundAnswersKeys());
    open(kWave);
    EXPECT_TRUE(audio->soundAnswersKeys());
    audio->clickSound({1, {}, true, true});
    wave->calls.clear();
    wave->position = 1200;
    audio->stepKey(true);
    audio->stepKey(false);
    wave->position = 300;
    audio->stepKey(false);
    audio->pauseOrPlayKey();
    audio->stepKey(true);  // paused: nothing
    audio->pauseOrPlayKey();
    EXPECT_EQ(wave->calls,
              (QStringList{"seek 1700", "play", "seek 1200", "play", "seek 0", "play", "pause", "play"}));
}

// The page window starts following the sound as it loads, on the device that serves then (the
// media player's tick; the wave device reports by itself while a sound is open), and stops every
// tick as it unloads.
TEST_F(PageSoundPortTest, TheWindowFollowsTheSoundWhileItIsUp) {
    open(kMediaPlayer);
    EXPECT_TRUE(mediaPlayer->ticking);
    EXPECT_FALSE(wave->ticking);
    form->close();
    EXPECT_FALSE(mediaPlayer->ticking);
    open(kWave);
    EXPECT_TRUE(wave->ticking);
    EXPECT_FALSE(mediaPlayer->ticking);
}

// A wave device that notes the commands it is given, with the arguments they carry, and
// carries them out at once.
class NotedWaveAudio : public platform::WaveAudio {
public:
    int mode() const override { return mode_; }
    qint64 position() const override { return 0; }
    qint64 length() const override { return 0; }
    void setOutputLevel(double) override {}
    // The play it was told to report has ended.
    void endPlay(int notifyCode) { notifyDone(notifyCode); }

    QStringList commands;
    int mode_ = platform::mci::ModeStopped;

protected:
    bool execute(platform::MciCommand command, const CommandArguments& arguments) override {
        static const char* const names[] = {"Open",   "Play", "Pause", "Stop", "Seek",
                                            "Record", "Save", "Close", "Prev"};
        QString text = QString::fromLatin1(names[static_cast<int>(command)]);
        if (arguments.from)
            text += QStringLiteral(" from %1").arg(*arguments.from);
        if (arguments.to)
            text += QStringLiteral(" to %1").arg(*arguments.to);
        if (arguments.notify)
            text += QStringLiteral(" notify");
        commands << text;
        return true;
    }
};

// The wave device's adapter: the port's calls as the device's commands (a range and the report
// of the end belong to the next play only), its status updates as ticks, and the end of a
// reported play as a change with the play over, a failed one told first.
TEST(WavePageSoundTest, ThePortsCallsAreTheDevicesCommands) {
    NotedWaveAudio device;
    player::WavePageSound sound(device);
    EXPECT_EQ(device.deviceType(), QStringLiteral("WaveAudio"));
    EXPECT_EQ(device.updateInterval(), 100);

    EXPECT_TRUE(sound.open(QStringLiteral("a.wav")));
    EXPECT_EQ(device.fileName(), QStringLiteral("a.wav"));
    sound.setRange(1000, 1900);
    sound.play();
    sound.play(false);
    sound.seek(1500);
    sound.pause();
    sound.stop();
    sound.close();
    EXPECT_EQ(device.commands, (QStringList{"Open", "Play from 1000 to 1900 notify", "Play", "Seek to 1500",
                                            "Pause", "Stop", "Close"}));

    const std::pair<int, AudioPlayerState> states[] = {
        {platform::mci::ModeNotOpen, AudioPlayerState::NotOpen},
        {platform::mci::ModePlaying, AudioPlayerState::Playing},
        {platform::mci::ModePaused, AudioPlayerState::Other},
        {platform::mci::ModeRecording, AudioPlayerState::Other},
    };
    for (const auto& [mode, state] : states) {
        device.mode_ = mode;
        EXPECT_EQ(sound.state(), state) << mode;
        EXPECT_EQ(sound.recording(), mode == platform::mci::ModeRecording) << mode;
    }

    QSignalSpy ticks(&sound, &player::PageSound::tick);
    QSignalSpy changes(&sound, &player::PageSound::playChanged);
    QSignalSpy failures(&sound, &player::PageSound::failed);
    emit device.statusUpdate();
    EXPECT_EQ(ticks.count(), 1);
    device.endPlay(platform::mci::NotifySuccessful);
    ASSERT_TRUE(testsupport::waitFor([&] { return changes.count() == 1; }));
    EXPECT_TRUE(changes[0][0].toBool());
    EXPECT_EQ(failures.count(), 0);
    device.endPlay(platform::mci::NotifyFailure);
    ASSERT_TRUE(testsupport::waitFor([&] { return changes.count() == 2; }));
    EXPECT_EQ(failures.count(), 1);
}

// The media player's adapter: positions in milliseconds over the device's seconds, a range's
// start only (the tick ends it), a tick every 100 ms only while the sound plays, and every change
// of the play state, over when the media ended.
TEST(MediaPlayerPageSoundTest, TicksWhilePlayingAndTellsEveryChange) {
    testsupport::FakeMediaPlayer device;
    device.length = 3.0;
    player::MediaPlayerPageSound sound(device);
    QSignalSpy ticks(&sound, &player::PageSound::tick);
    QSignalSpy changes(&sound, &player::PageSound::playChanged);
    auto* timer = sound.findChild<QTimer*>(QStringLiteral("TimerWindowsMediaPlayer"));
    ASSERT_NE(timer, nullptr);
    QSignalSpy timeouts(timer, &QTimer::timeout);

    EXPECT_TRUE(sound.open(QStringLiteral("a.wav")));
    EXPECT_EQ(sound.state(), AudioPlayerState::Playing);  // it starts as it opens
    sound.setRange(1000, 1900);
    EXPECT_DOUBLE_EQ(device.position, 1.0);
    sound.seek(1500);
    EXPECT_DOUBLE_EQ(sound.positionMs(), 1500);
    EXPECT_DOUBLE_EQ(sound.lengthMs(), 3000);
    EXPECT_EQ(sound.fileName(), QStringLiteral("a.wav"));

    sound.startTicking();
    ASSERT_TRUE(testsupport::waitFor([&] { return ticks.count() >= 2; }));
    sound.pause();
    ticks.clear();
    timeouts.clear();
    ASSERT_TRUE(testsupport::waitFor([&] { return timeouts.count() >= 3; }));
    EXPECT_EQ(ticks.count(), 0);
    sound.stopTicking();
    EXPECT_FALSE(timer->isActive());

    changes.clear();
    sound.play();
    device.reachEnd();
    ASSERT_EQ(changes.count(), 2);
    EXPECT_FALSE(changes[0][0].toBool());  // playing again
    EXPECT_TRUE(changes[1][0].toBool());   // the media ended
    sound.stop();
    EXPECT_DOUBLE_EQ(sound.positionMs(), 0);  // its stop rewinds
}

// The numbers the traits make of a position: the label in the device's unit, whole seconds cut
// from milliseconds and rounded from seconds, and the bar of a sound under a second.
TEST(PageSoundNumbersTest, ByTheDevicesUnit) {
    const PageSoundTraits ms = kWave.traits;
    const PageSoundTraits seconds = kMediaPlayer.traits;
    EXPECT_EQ(player::positionLabel(1500, ms), QStringLiteral("1500"));
    EXPECT_EQ(player::positionLabel(1234567, ms), QStringLiteral("1234567"));
    EXPECT_EQ(player::positionLabel(1500, seconds), QStringLiteral("1.5"));
    const struct {
        double ms;
        int cut, rounded, barMs, barSeconds;
    } cases[] = {
        {0, 0, 0, 0, 0}, {400, 0, 0, 1, 0}, {600, 0, 1, 1, 1}, {1999, 1, 2, 1, 2}, {3000, 3, 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(player::wholeSeconds(c.ms, ms), c.cut);
        EXPECT_EQ(player::wholeSeconds(c.ms, seconds), c.rounded);
        EXPECT_EQ(player::barSeconds(c.ms, ms), c.barMs);
        EXPECT_EQ(player::barSeconds(c.ms, seconds), c.barSeconds);
    }
}

}  // namespace pagesoundtest
