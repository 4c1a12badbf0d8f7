// The recorder window of a Record object, offscreen, on a scripted wave-audio device that
// notes every command: the icon choice, the audio buttons' gate and mode table, the page's
// stop, Delete and the refusal of object texts that name files outside the learner's folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "platform/files/winpath.h"
#include "platform/media/waveaudio.h"
#include "scriptedwaveaudio.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "speech/recording/formrec.h"
#include "speech/recording/recorderwindows.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/programstatefixture.h"

namespace speech {
namespace {

namespace mci = platform::mci;

// Three plain functions are checked through tables, with no window open. Icon numbers count from
// 0, so " mic3_up " gives 2: spaces around the name and its letter case do not matter. The "_Up"
// ending does, since "MIC2_Down" gives -1 just as an empty or foreign name does.
TEST(RecorderWindowTablesTest, IconsModesAndNames) {
    const struct {
        const char* picID;
        int icon;
    } icons[] = {{"MIC1_Up", 0},    {" mic3_up ", 2}, {"MIC4_UP", 3},
                 {"MIC2_Down", -1}, {"", -1},         {"Speaker", -1}};
    for (const auto& c : icons) {
        SCOPED_TRACE(c.picID);
        EXPECT_EQ(recorderIconForPicId(QString::fromLatin1(c.picID)), c.icon);
    }
    // A mode without a button of its own gives -1, as seeking and open do. Not open is different:
    // it shows Stop, the same as a stopped device.
    const struct {
        int mode;
        int button;
    } modes[] = {{mci::ModeNotOpen, AudioStop},
                 {mci::ModeStopped, AudioStop},
                 {mci::ModePlaying, AudioPlay},
                 {mci::ModeRecording, AudioRecord},
                 {mci::ModePaused, AudioPause},
                 {mci::ModeSeeking, -1},
                 {mci::ModeOpen, -1}};
    for (const auto& c : modes) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(audioButtonForMode(c.mode), c.button);
    }
    // An empty name stands for a refusal. An accepted text is trimmed and gets ".wav"; refused
    // here are both kinds of slash, a drive colon, control characters (a tab inside the text too)
    // and a bare "..".
    const struct {
        QString text;
        const char* name;
    } names[] = {
        {QStringLiteral(" STU0L1R003 "), "STU0L1R003.wav"},
        {QStringLiteral("..\\..\\Windows\\chimes"), ""},
        {QStringLiteral("../other/voice"), ""},
        {QStringLiteral("sub\\voice"), ""},
        {QStringLiteral("C:voice"), ""},
        {QStringLiteral("voice\x01"), ""},
        {QStringLiteral("vo\tice"), ""},
        {QStringLiteral(".."), ""},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(recordObjectFileName(c.text), QString::fromLatin1(c.name));
    }
}

// Gives each test a learner's folder with two recordings and a device that notes its commands. Two
// integers stand in for the slider of the page behind the window, so a test can tell the window's
// own slider from the page's.
class RecorderWindowFixture : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        core::appState().currentUser = QStringLiteral("learner");
        core::appState().paths.programFolder = platform::folderText(workspace.path());
        // The files hold plain text rather than sound, because the device is scripted and the
        // slider's length comes from it. Distinct texts let a test see by content whether a file
        // was replaced.
        recording = workspace.writeFile("Res/learner/STU0L1R003.wav", "the learner's voice");
        other = workspace.writeFile("Res/learner/STU0L1R004.wav", "another recording");
    }

    // The default picture, MIC2_Up, selects icon 1; tests that rely on the chosen icon count on
    // this.
    coursedata::PageObject recordObject(const QString& text,
                                        const QString& picID = QStringLiteral("MIC2_Up")) {
        coursedata::PageObject object;
        object.type = static_cast<quint8>(coursedata::PageObjectType::Record);
        object.text = text;
        object.picID = picID;
        return object;
    }
    // The two callbacks write into the fixture through `this`, so the result must not be used
    // after the test that made it.
    contracts::RecorderPageAudio pageAudio() {
        return {device, [this](int max) { pageSliderMax = max; },
                [this](int value) { pageSliderValue = value; }};
    }
    RecorderWindowServices services() { return {*paths, messages, neighbours}; }
    // Opens the window on the object through the recorder windows and runs `steps` inside it.
    coursedata::PageObject openAndRun(coursedata::PageObject object,
                                      const std::function<void(FormRec&)>& steps) {
        // `object` is the helper's own copy: the window changes it and it is returned, so a caller
        // can compare it with the object passed in. The callback takes the place of the dialog's
        // event loop, which is why the steps run to their end without anyone at the screen.
        RecorderWindows windows(services());
        windows.formRec(object, pageAudio(), [&](QDialog& dialog) {
            auto& window = static_cast<FormRec&>(dialog);
            window.show();
            EXPECT_TRUE(windows.recordFormActive());
            steps(window);
            return 0;
        });
        EXPECT_FALSE(windows.recordFormActive());
        return object;
    }
    // A real mouse click on the widget sends press and release, so it passes the gate of the audio
    // buttons. Calling the controller's audioButtonsClick directly skips the press.
    static void press(skins::Button* button, Qt::MouseButton mouse = Qt::LeftButton) {
        QTest::mouseClick(button, mouse, Qt::NoModifier, QPoint(2, 2));
    }

    ScriptedWaveAudio device;
    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    QString recording;
    QString other;
    // -1 is no slider position, so a value of 0 or more shows that the callback was called.
    int pageSliderMax = -1;
    int pageSliderValue = -1;
};

TEST_F(RecorderWindowFixture, OpensTheRecordingOnThePageAudioWithBothSliders) {
    openAndRun(recordObject(QStringLiteral("STU0L1R003")), [&](FormRec& window) {
        // The window shares the page's device, so whatever the page had open is closed before the
        // recording is opened. The order of the two commands is part of the check.
        EXPECT_EQ(device.commands, (QStringList{QStringLiteral("Close"), QStringLiteral("Open")}));
        EXPECT_EQ(platform::resolvePath(device.fileName()), recording);
        EXPECT_EQ(pageSliderMax, 4);  // 4.5 s in whole seconds
        EXPECT_EQ(window.hScroll1()->max(), 4);
        EXPECT_TRUE(window.hScroll1()->isEnabled());
        EXPECT_EQ(window.controller().chosenIcon(), 1);
        EXPECT_EQ(window.buttonMyIcon()[1]->value(), 1);
        // The icons work as one group: choosing icon 3 must also release icon 1, which the
        // object's MIC2_Up had pressed.
        press(window.buttonMyIcon()[3]);
        EXPECT_EQ(window.controller().chosenIcon(), 3);
        EXPECT_EQ(window.buttonMyIcon()[1]->value(), 0);
        EXPECT_EQ(window.buttonMyIcon()[3]->value(), 1);
    });
}

TEST_F(RecorderWindowFixture, DialogButtons) {
    // The test's own list of ways to leave the window, since F4 is a key and has no index among
    // the window's buttons. The switch below maps the others to those indexes.
    enum Press { SaveExit, CancelPress, DeletePress, ExitPress, F4Key };
    const struct {
        const char* name;
        const char* picID;
        Press press;
        const char* icon;  // the pictures' stem after the window; "" the object's own
        bool lock;
        bool recordingKept;
        bool saved;
    } cases[] = {
        {"save with the icon of the object", "MIC2_Up", SaveExit, "MIC2_", false, true, true},
        {"save with an unknown icon", "Speaker", SaveExit, "MIC1_", false, true, true},
        {"cancel", "MIC2_Up", CancelPress, "", false, true, false},
        {"exit", "MIC2_Up", ExitPress, "", false, true, false},
        {"F4", "MIC2_Up", F4Key, "", false, true, false},
        {"delete", "MIC2_Up", DeletePress, "", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because the delete case removes the file and a case added
        // after it would start without one.
        recording = workspace.writeFile("Res/learner/STU0L1R003.wav", "the learner's voice");
        device.commands.clear();
        const coursedata::PageObject before =
            recordObject(QStringLiteral("STU0L1R003"), QString::fromLatin1(c.picID));
        const coursedata::PageObject after = openAndRun(before, [&](FormRec& window) {
            switch (c.press) {
                case SaveExit: press(window.myButtons()[SaveAndExit]); break;
                case CancelPress: press(window.myButtons()[Cancel]); break;
                case DeletePress: press(window.myButtons()[Delete]); break;
                case ExitPress: press(window.myButtons()[Exit]); break;
                case F4Key: QTest::keyClick(&window, Qt::Key_F4); break;
            }
            EXPECT_TRUE(window.controller().closed());
        });
        // `lock` is the mark that Delete leaves on the object; the other ways out must leave it
        // false.
        EXPECT_EQ(after.lock, c.lock);
        EXPECT_EQ(device.commands.contains(QStringLiteral("Save")), c.saved);
        EXPECT_EQ(QFile::exists(recording), c.recordingKept);
        EXPECT_TRUE(QFile::exists(other));
        // An empty stem means the window was left without saving, so the picture must be the one
        // the object came with, not the icon selected in the window.
        if (*c.icon == '\0') {
            EXPECT_EQ(after.picID, before.picID);
        } else {
            // Saving rewrites all the picture names from one stem: MIC2_ gives MIC2_Up, MIC2_Down
            // and MIC2_Move. "Speaker" matches no icon and is saved as the first one, MIC1_. The
            // mask name is the same for both.
            const QString icon = QString::fromLatin1(c.icon);
            EXPECT_EQ(after.picID, icon + QStringLiteral("Up"));
            EXPECT_EQ(after.picDown, icon + QStringLiteral("Down"));
            EXPECT_EQ(after.picMove, icon + QStringLiteral("Move"));
            EXPECT_EQ(after.picmask, QStringLiteral("MIC_TRABSPARENT"));
        }
    }
}

TEST_F(RecorderWindowFixture, DeleteOfAMissingFileOnlyMarksTheObject) {
    const coursedata::PageObject after =
        openAndRun(recordObject(QStringLiteral("STU0L1R009")), [&](FormRec& window) {
            EXPECT_FALSE(window.hScroll1()->isEnabled());  // nothing opened: no length
            press(window.myButtons()[Delete]);
        });
    EXPECT_TRUE(after.lock);
    EXPECT_TRUE(QFile::exists(recording));
    EXPECT_TRUE(QFile::exists(other));
}

// A Record object of the course whose recording the learner has not made yet: Record starts the
// recording as a copy of the Record tool's template from the course data and records into it;
// without the template there is nothing to record into, and nothing else is touched.
TEST_F(RecorderWindowFixture, RecordOnAnObjectWithoutItsRecordingStartsItFromTheTemplate) {
    core::appState().paths.dataRoot = platform::folderText(workspace.filePath(QStringLiteral("course")));
    const QString fresh = workspace.filePath(QStringLiteral("Res/learner/U01myvoice.wav"));
    // The pass without the template has to come first: the second pass writes the template into
    // the workspace and leaves the new recording there, and either would spoil the check for
    // absence.
    for (const bool withTemplate : {false, true}) {
        SCOPED_TRACE(withTemplate ? "with the template" : "without the template");
        if (withTemplate)
            workspace.writeFile("course/123.tzh/Wav/STU0L0R000.WAV", "the template");
        device.commands.clear();
        openAndRun(recordObject(QStringLiteral("U01myvoice")), [&](FormRec& window) {
            EXPECT_FALSE(window.hScroll1()->isEnabled());  // nothing to open yet
            press(window.audioButtons()[AudioRecord]);
            // The pressed button follows the device's mode, not the click. Without a file the
            // Record command is still sent, as the check after the window shows, but Stop stays
            // pressed.
            EXPECT_EQ(window.controller().pressedAudioButton(), withTemplate ? AudioRecord : AudioStop);
            press(window.myButtons()[Cancel]);
        });
        EXPECT_TRUE(device.commands.contains(QStringLiteral("Record")));
        EXPECT_EQ(QFile::exists(fresh), withTemplate);
        if (withTemplate) {
            // The scripted device writes no sound, so the file still equals the template. It is
            // also there after Cancel: leaving the window does not take the started recording
            // away.
            EXPECT_EQ(workspace.readFile(QStringLiteral("Res/learner/U01myvoice.wav")), "the template");
        }
        EXPECT_EQ(workspace.readFile(QStringLiteral("Res/learner/STU0L1R003.wav")), "the learner's voice");
    }
    // A recording that is there is recorded into as it is, never replaced by the template.
    device.commands.clear();
    // The template now exists with a different text, so a wrong copy over this recording would
    // show in the content check below.
    openAndRun(recordObject(QStringLiteral("STU0L1R003")), [&](FormRec& window) {
        press(window.audioButtons()[AudioRecord]);
        press(window.myButtons()[Cancel]);
    });
    EXPECT_EQ(workspace.readFile(QStringLiteral("Res/learner/STU0L1R003.wav")), "the learner's voice");
}

TEST_F(RecorderWindowFixture, AudioButtonsActOnlyAfterALeftPressAndShowTheDevicesMode) {
    openAndRun(recordObject(QStringLiteral("STU0L1R003")), [&](FormRec& window) {
        const std::vector<skins::Button*>& audio = window.audioButtons();
        // Drops the Close and Open of the window's opening, so that the right click is judged on
        // its own.
        device.commands.clear();
        press(audio[AudioPlay], Qt::RightButton);
        EXPECT_TRUE(device.commands.isEmpty());
        EXPECT_EQ(window.controller().pressedAudioButton(), -1);
        // The steps run in one window and each starts from the state the last one left, so their
        // order matters. Record reopens the file before recording, Stop also rewinds, and Rewind
        // leaves Stop pressed because it does not change the device's mode.
        const struct {
            int button;
            QStringList commands;
            int pressed;
        } steps[] = {
            {AudioPlay, {QStringLiteral("Play")}, AudioPlay},
            {AudioPause, {QStringLiteral("Pause")}, AudioPause},
            {AudioRecord,
             {QStringLiteral("Close"), QStringLiteral("Open"), QStringLiteral("Record")},
             AudioRecord},
            {AudioStop, {QStringLiteral("Stop"), QStringLiteral("Prev")}, AudioStop},
            {AudioRewind, {QStringLiteral("Prev")}, AudioStop},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.button);
            device.commands.clear();
            press(audio[step.button]);
            EXPECT_EQ(device.commands, step.commands);
            EXPECT_EQ(window.controller().pressedAudioButton(), step.pressed);
            for (int i = 0; i < RecorderAudioButtonCount; ++i)
                EXPECT_EQ(audio[i]->value(), i == step.pressed ? 1 : 0) << i;
        }
        // A click from code without a press (the voice-command hub presses first) does nothing.
        device.commands.clear();
        // The presses in the loop must not leave the gate open: each is used up by its own click,
        // so this click finds no press waiting.
        window.controller().audioButtonsClick(AudioPlay);
        EXPECT_TRUE(device.commands.isEmpty());
    });
}

TEST_F(RecorderWindowFixture, PagesStopRewindsBothSlidersAndFollowsThePageAudio) {
    // Built here rather than through openAndRun, because the test calls the recorder windows
    // themselves, as the page does, while the window is open and after it has closed.
    RecorderWindows windows(services());
    coursedata::PageObject object = recordObject(QStringLiteral("STU0L1R003"));
    windows.formRec(object, pageAudio(), [&](QDialog& dialog) {
        auto& window = static_cast<FormRec&>(dialog);
        window.controller().audioButtonsMouseDown(Qt::LeftButton);
        window.controller().audioButtonsClick(AudioPlay);
        windows.setSliderValue(3, true);
        windows.setTimeLabel(QStringLiteral("00:00:03:00"));
        EXPECT_EQ(window.hScroll1()->value(), 3);
        EXPECT_EQ(window.label1()->text(), QStringLiteral("00:00:03:00"));
        // Set by hand to a value other than 0, so that the 0 expected below can only come from the
        // stop's call to the page's slider.
        pageSliderValue = 3;
        device.commands.clear();
        windows.audioButtonsClick(AudioStop);  // the page's stop acts without a press
        EXPECT_EQ(device.commands, (QStringList{QStringLiteral("Stop"), QStringLiteral("Prev")}));
        EXPECT_EQ(pageSliderValue, 0);
        EXPECT_EQ(window.hScroll1()->value(), 0);
        EXPECT_EQ(window.controller().pressedAudioButton(), AudioStop);
        return 0;
    });
    // Closed, the window no longer takes the page audio's steps.
    EXPECT_FALSE(windows.recordFormActive());
    // No expectation follows these calls: what counts is that they return normally when there is
    // no open window to pass them to.
    windows.setSliderValue(2, true);
    windows.audioButtonsClick(AudioStop);
}

TEST_F(RecorderWindowFixture, SliderSeeksTheDeviceAndThePagesBar) {
    openAndRun(recordObject(QStringLiteral("STU0L1R003")), [&](FormRec& window) {
        device.commands.clear();
        // One drag from second 2 to second 3: the device is paused, sought twice and played again
        // on release. The page's bar must end at the last position, 3.
        window.controller().sliderMouseDown(2);
        window.controller().sliderMouseMove(3);
        window.controller().sliderMouseUp();
        EXPECT_EQ(device.commands, (QStringList{QStringLiteral("Pause"), QStringLiteral("Seek"),
                                                QStringLiteral("Seek"), QStringLiteral("Play")}));
        EXPECT_EQ(pageSliderValue, 3);
    });
}

// An object's text names its recording in the learner's folder; a text that reaches out of it
// is refused: the learner hears why, and nothing is played, recorded, saved or deleted.
TEST_F(RecorderWindowFixture, HostileTextsAreRefused) {
    // The file lies one folder above the learner's, exactly where "../victim" with ".wav" added
    // would lead, so a text that got through would reach a real file.
    const QString victim = workspace.writeFile("Res/victim.wav", "not the learner's");
    const QString folderText = platform::folderText(workspace.path());
    const QString texts[] = {
        QStringLiteral("..\\victim"),
        QStringLiteral("../victim"),
        folderText + QStringLiteral("Res/victim"),
        QStringLiteral("C:\\victim"),
        QStringLiteral("STU0L1R003\x07"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        messages.shown.clear();
        device.commands.clear();
        // Each button gets a new window, which then also tries the slider and Save. The press is
        // given first so that the click is refused for its text and not for a closed gate.
        for (const int button : {AudioPlay, AudioRecord, AudioStop}) {
            const coursedata::PageObject after = openAndRun(recordObject(text), [&](FormRec& window) {
                window.controller().audioButtonsMouseDown(Qt::LeftButton);
                window.controller().audioButtonsClick(button);
                window.controller().sliderMouseDown(1);
                window.controller().sliderMouseUp();
                press(window.myButtons()[SaveAndExit]);
            });
            EXPECT_FALSE(after.lock);
        }
        // Delete is tried in a window of its own, since Save has already closed the earlier ones.
        // The messages are cleared once per text, so the check below covers all four windows.
        openAndRun(recordObject(text), [&](FormRec& window) { press(window.myButtons()[Delete]); });
        // An assertion rather than an expectation, because the next line reads the first message
        // and must not run on an empty list.
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("not a file of the learner's folder")));
        // The device is only ever closed: the page's sound is let go, no file is opened.
        EXPECT_EQ(device.commands.count(QStringLiteral("Close")), device.commands.size());
        EXPECT_TRUE(QFile::exists(victim));
        EXPECT_TRUE(QFile::exists(recording));
    }
}

}  // namespace
}  // namespace speech
