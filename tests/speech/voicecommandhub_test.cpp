/*
 * These tests cover the path from a spoken word to what a window does. A window binds named
 * actions to a form number, the hub is given that form's words, and `doCommand` turns a phrase
 * into a call of one of the actions. The first tests use the hub alone, with a character that
 * speaks only when told or with none. The last two run the whole set of voice command windows over
 * program flags kept in memory. In the hub tests that run commands, `bind` and `setVoiceCommand`
 * come before the first `doCommand`.
 */
#include "speech/voicecommand/voicecommandhub.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "core/state/appstate.h"
#include "fakerecognizer.h"
#include "skins/button/button.h"
#include "speech/voicecommand/agentcharacter.h"
#include "speech/voicecommand/voicecommandtable.h"
#include "speech/voicecommand/voicecommandwindows.h"
#include "support/waiting.h"

namespace speech {
namespace {

// A character that makes no sound and never finishes by itself. `speak` announces the start at
// once, and the speech lasts until the test calls `finish`, so the state in between can be checked
// without waiting.
class FakeAgent : public AgentCharacter {
public:
    void speak(const QString& text) override {
        said << text;
        speaking = true;
        emit speechStarted();
    }
    void play(const QString& animation) override { played << animation; }
    // Does nothing, so `speaking` stays true until `finish`, even if the hub asks for silence.
    void stop() override {}
    bool isSpeaking() const override { return speaking; }
    void finish() {
        speaking = false;
        emit speechFinished();
    }
    QStringList said, played;
    bool speaking = false;
};

// A window that notes what each of its bound actions did.
struct RecordingWindow {
    // The binding points at this member and its actions capture `this`, so the struct must stay
    // where it is for as long as the hub may run them.
    QObject window;
    QStringList done;
    contracts::VoiceCommandBinding binding(const QStringList& names) {
        contracts::VoiceCommandBinding b;
        b.window = &window;
        // Each action has its own copy of its name and notes it with the index, as in
        // "restore(0)". One list therefore shows which action ran, with what index, and in what
        // order.
        for (const QString& name : names)
            b.actions[name] = [this, name](int index) {
                done << QStringLiteral("%1(%2)").arg(name).arg(index);
            };
        return b;
    }
};

// The table runs from 1 to 22, so the numbers just outside it, 0 and 23, are tried and give an
// empty name.
TEST(VoiceCommandHubTest, FormNamesOutsideTheTableAreEmpty) {
    EXPECT_EQ(getFormnameByID(1), QStringLiteral("SelectBook"));
    EXPECT_EQ(getFormnameByID(22), QStringLiteral("settings"));
    EXPECT_EQ(getFormnameByID(0), QString());
    EXPECT_EQ(getFormnameByID(23), QString());
}

// Walks one hub through a fixed sequence, in which each call depends on the state left by those
// before it. Some texts are switches and not word lists: they change the microphone or the enabled
// state and leave the current form alone.
TEST(VoiceCommandHubTest, SwitchTextsAndWordLists) {
    Harness harness;
    FakeAgent agent;
    VoiceCommandHub hub(harness.services(), &agent);
    // Before anything is set the list isn't empty but holds one empty word, which is what
    // splitting an empty text gives.
    EXPECT_EQ(hub.voiceCommandWords(), QStringList{QString()});

    // The last argument and the text act separately: `true` leaves recognition enabled while the
    // text shuts the microphone.
    hub.setVoiceCommand(QStringLiteral("VoiceCommandDeactive"), 18, true);
    EXPECT_TRUE(hub.sr().enabled());
    EXPECT_TRUE(hub.sr().disableMic());
    hub.setVoiceCommand(QStringLiteral("Exit/Close"), 3, true);
    EXPECT_EQ(hub.voiceCommandWords(), QStringList({"Exit", "Close"}));
    EXPECT_EQ(hub.voiceCommandForm(), 3);

    // With `false` recognition goes off altogether. The form stays 3, since a switch text sent for
    // form 22 doesn't make 22 the current form.
    hub.setVoiceCommand(QStringLiteral("VoiceCommandDeactive"), 22, false);
    EXPECT_FALSE(hub.sr().enabled());
    hub.setVoiceCommand(QStringLiteral("Ok/"), 14, true);  // not taken
    EXPECT_EQ(hub.voiceCommandForm(), 3);
    hub.setVoiceCommand(QStringLiteral("VoiceCommandActive"), 18, false);  // still off
    // This is what ends the off state. Only after it does the next `VoiceCommandActive` open the
    // microphone, and only then is a word list taken again.
    hub.setVoiceCommand(QStringLiteral("VoiceCommandEnabled"), 18, true);
    hub.setVoiceCommand(QStringLiteral("VoiceCommandActive"), 18, true);
    EXPECT_FALSE(hub.sr().disableMic());
    hub.setVoiceCommand(QStringLiteral("a//b"), 14, true);
    // The empty word between the slashes is kept, so the words after it don't move to another
    // position.
    EXPECT_EQ(hub.voiceCommandWords(), QStringList({"a", "", "b"}));

    // Eight calls leave five lines. The list sent while recognition was off, `VoiceCommandEnabled`
    // and one of the two `VoiceCommandActive` calls leave none.
    EXPECT_EQ(hub.log(), QStringList({"SentencePronounce SRWordCommands: VoiceCommandDeactive Mic Disabled",
                                      "Products SRWordCommands: Exit/Close......",
                                      "settings SRWordCommands: VoiceCommandDeactive Mic Disabled",
                                      "SentencePronounce SRWordCommands: VoiceCommandActive Mic Enabled",
                                      "Message SRWordCommands: a//b......"}));
    // The engine check ran once for all the lists.
    EXPECT_EQ(harness.checks, 1);
}

// The microphone is shut while the character speaks. Whether it opens afterwards depends on the
// menu's tick, so the same speech is run once with the tick and once without.
TEST(VoiceCommandHubTest, ListeningComesBackAfterSpeechOnlyWhenChecked) {
    Harness harness;
    FakeAgent agent;
    VoiceCommandHub hub(harness.services(), &agent);
    hub.setVoiceCommand(QStringLiteral("Ok/"), 14, true);
    agent.speak(QStringLiteral("Ok"));
    EXPECT_TRUE(hub.sr().disableMic());
    agent.finish();
    EXPECT_FALSE(hub.sr().disableMic());

    hub.setVoiceCommandMenuChecked(false);
    EXPECT_EQ(agent.played.last(), QStringLiteral("StopListening"));
    // The end of a speech must not undo the user's choice: with the tick gone, `finish` leaves the
    // microphone shut until the menu is ticked again.
    agent.speak(QStringLiteral("Ok"));
    agent.finish();
    EXPECT_TRUE(hub.sr().disableMic());
    hub.setVoiceCommandMenuChecked(true);
    EXPECT_EQ(agent.played.last(), QStringLiteral("Startlistening"));
    EXPECT_FALSE(hub.sr().disableMic());
}

TEST(VoiceCommandHubTest, DoCommandTable) {
    // An empty `expected` means that no action may run at all.
    struct Case {
        int formId;
        const char* words;
        const char* phrase;
        QStringList expected;
    };
    const QString message = QStringLiteral("click MyButtons");
    // The index passed on isn't the word's place in the list: on form 14 "Yes" is the third word
    // and gives 0, "No" the fourth and gives 2. A listed word may also do nothing, as "Close" on
    // form 16, while "Close window" there clicks button 1.
    const Case cases[] = {
        {1,
         "Part One/Part Two/Part Three/Part Four/About Us/Help/Website/Products/minimize/maximize/Select "
         "User/"
         "Calendar/Settings/Close Window/Exit Window/Exit/Close/",
         "Exit",
         {"click ButtonClickCorvelle3Relvano(9)"}},
        {1,
         "Part One/Part Two/Part Three/Part Four/About Us/Help/Website/Products/minimize/maximize/",
         "maximize",
         {"restore(0)"}},
        {14, "Ok/Cancel/Yes/No/Close window/Close/Exit/", "Yes", {"click MyButtons(0)"}},
        {14, "Ok/Cancel/Yes/No/Close window/Close/Exit/", "No", {"click MyButtons(2)"}},
        {14, "Ok/Cancel/Yes/No/Close window/Close/Exit/", "yes", {}},  // letter case counts
        {16,
         "Ok/Cancel/Delete/Play/Pause/Stop/Record/Backward/Blue/Green/Red/Yellow/Exit Window/Close window/"
         "Close/Exit/",
         "Close",
         {}},
        {16,
         "Ok/Cancel/Delete/Play/Pause/Stop/Record/Backward/Blue/Green/Red/Yellow/Exit Window/Close window/",
         "Close window",
         {"click MyButtons(1)"}},
        {7,
         "Tools A/Tools B/Tools C/Tools D/Tools E/Tools F/Tools G/Tools Print/Tools Erase/Previous Unit/",
         "Tools Erase",
         {"click ButtonControl(3)"}},
        {21,
         "Play/Pause/Stop/Previous Subtitle/Next Subtitle/Mute Active/",
         "Mute Active",
         {"down MyButtons(4)"}},
    };
    for (const Case& c : cases) {
        Harness harness;
        // There is no character here, so commands have to work without one.
        VoiceCommandHub hub(harness.services(), nullptr);
        RecordingWindow window;
        // Every form gets all five actions, including those it shouldn't use, so a command sent to
        // the wrong one is noted and fails the comparison.
        hub.bind(c.formId, window.binding({message, "click ButtonClickCorvelle3Relvano", "restore",
                                           "click ButtonControl", "down MyButtons"}));
        hub.setVoiceCommand(QString::fromLatin1(c.words), c.formId, true);
        hub.doCommand(QString::fromLatin1(c.phrase), c.formId);
        EXPECT_EQ(window.done, c.expected) << c.formId << " " << c.phrase;
    }
}

// Some words aren't settled by the fixed table alone: they are looked up in rows of captions that
// the window supplies, or depend on the tab that is open.
TEST(VoiceCommandHubTest, SecondSteps) {
    Harness harness;
    VoiceCommandHub hub(harness.services(), nullptr);
    RecordingWindow window;
    QStringList picked;
    // Builds a row from two functions, one giving the captions and one noting the pick. The
    // captions and the name are copied in, while `picked` is shared by all rows and must outlive
    // them.
    auto row = [&picked](QStringList captions, QString name) {
        return contracts::VoiceCommandTabRow{[captions] { return captions; },
                                             [&picked, name](int i) { picked << name + QString::number(i); }};
    };
    // A tab captioned with a blank on each side answers "Tab Reading".
    contracts::VoiceCommandBinding page = window.binding({});
    page.tabRows[QStringLiteral("CmdTab")] = row({" Listening ", " Reading "}, "tab");
    hub.bind(7, page);
    hub.setVoiceCommand(QStringLiteral("Exit/Close/Tab  Reading /"), 7, true);
    hub.doCommand(QStringLiteral("Tab  Reading "), 7);
    // The caption " Reading " after "Tab " makes "Tab  Reading " with two blanks, which is the
    // phrase spoken. It is the second caption and picks 1, so rows count from 0.
    EXPECT_EQ(picked, QStringList{"tab1"});

    // A role name equal to a command word does both.
    picked.clear();
    contracts::VoiceCommandBinding rolePlay = window.binding({"click MyButtons"});
    rolePlay.tabRows[QStringLiteral("ListChars")] = row({"Anna", "Play"}, "role");
    hub.bind(17, rolePlay);
    hub.setVoiceCommand(
        QStringLiteral("Start/Exit/Delete/Play/Record/Exit Window/Close window/Close/Exit/Anna/Play/"), 17,
        true);
    window.done.clear();
    // Notes the bare index, so its entry can't be mistaken for one from `click MyButtons`, which
    // would carry its name.
    rolePlay.actions[QStringLiteral("pick MyButtonMedia")] = [&window](int i) {
        window.done << QString::number(i);
    };
    // Binds form 17 again, now with the added action. The words set before still serve, so they
    // aren't sent a second time.
    hub.bind(17, rolePlay);
    // "Play" is in the list twice, as the fourth word, a command, and as the eleventh, a role. One
    // phrase must run the media action with 0 and also pick role 1.
    hub.doCommand(QStringLiteral("Play"), 17);
    EXPECT_EQ(window.done, QStringList{"0"});
    EXPECT_EQ(picked, QStringList{"role1"});

    // The settings dialog on its "Effects" tab, with five tabs and with three.
    for (const int tabs : {5, 3}) {
        // Lives for one round only, so the next round binds a new dialog to form 22 before it
        // sends any command.
        QWidget dialog;
        dialog.show();
        QStringList selected;
        contracts::VoiceCommandBinding settings;
        settings.window = &dialog;
        settings.tabCount = [tabs] { return tabs; };
        settings.currentTab = [] { return 2; };
        settings.actions[QStringLiteral("select OptionPagePreview")] = [&selected](int i) {
            selected << QStringLiteral("OptionPagePreview(%1)").arg(i);
        };
        hub.bind(22, settings);
        QString words = QStringLiteral("Ok/Cancel/Help/Close Windows/Exit Window/Close/Exit/");
        // The first entry is empty because the tabs are counted from 1 here, which lets
        // `captions[tab]` be used directly.
        const char* captions[] = {"",           "Sound", "Effects", "Backup and Restore", "Check Answer",
                                  "Speech Reco"};
        for (int tab = 1; tab <= tabs; ++tab)
            words += QString::fromLatin1(captions[tab]) + u'/';
        // The words of the open tab follow the tab captions, so their place depends on the number
        // of tabs: after 12 words with five tabs and after 10 with three. "Page Preview Off" must
        // reach the same option in both cases.
        hub.setVoiceCommand(words + settingsTabWords(2), 22, true);
        hub.doCommand(QStringLiteral("Page Preview Off"), 22);
        EXPECT_EQ(selected, QStringList{"OptionPagePreview(1)"}) << tabs;
    }
}

// "Close" is a word of the form and the window has a close action, yet with free dictation on the
// phrase goes to the dictation function as text and the action stays unused.
TEST(VoiceCommandHubTest, FreeDictationGoesToTheWindowsThatTakeIt) {
    Harness harness;
    VoiceCommandHub hub(harness.services(), nullptr);
    RecordingWindow window;
    QString dictated;
    contracts::VoiceCommandBinding dictionary = window.binding({"close"});
    dictionary.dictation = [&dictated](const QString& phrase) { dictated = phrase; };
    hub.bind(8, dictionary);
    hub.setVoiceCommand(QStringLiteral("Exit Window/Close window/Close/Exit/"), 8, true);
    hub.freeDictationStatus(true);
    hub.doCommand(QStringLiteral("Close"), 8);
    EXPECT_EQ(dictated, QStringLiteral("Close"));
    EXPECT_TRUE(window.done.isEmpty());
}

// The program's hub with its own character, whose voice is espeak-ng played on the media
// layer (no sound card needed), over a fake recogniser and a settings store in memory.
class VoiceCommandWindowsTest : public ::testing::Test {
protected:
    // The application state is shared by the whole process, so `TearDown` puts back a default one
    // and no later test sees this mode.
    void SetUp() override { core::appState().modes.voiceCommandAvailable = true; }
    void TearDown() override { core::appState() = core::AppState(); }

    // The functions capture the fixture. Its harness and flags outlive the windows, which are
    // local to the test body.
    VoiceCommandServices services() {
        VoiceCommandServices s;
        s.sr = [this] { return harness.services(); };
        // A flag that was never stored reads as false, the default that `QHash::value` gives for a
        // missing key.
        s.programFlag = [this](const QString& key) { return flags.value(key); };
        s.setProgramFlag = [this](const QString& key, bool value) { flags[key] = value; };
        return s;
    }
    // Waits until the character has nothing left to say.
    static bool quiet(AgentCharacter& agent) {
        return testsupport::waitFor([&] { return !agent.isSpeaking(); });
    }

    Harness harness;
    QHash<QString, bool> flags{{QStringLiteral("PlayVoiceCommands"), true}};
};

// Hovering a picture button makes the character say the button's word and shows it in the
// label; leaving the button empties the label.
TEST_F(VoiceCommandWindowsTest, HoveringAPictureButtonSpeaksItsWord) {
    VoiceCommandWindows windows(services());
    windows.load();
    ASSERT_NE(windows.agent(), nullptr);
    // The greeting has to be over before the spies are made, or its signals would be counted with
    // the button's.
    ASSERT_TRUE(quiet(*windows.agent()));  // "Hello"

    QWidget page;
    page.setGeometry(400, 300, 200, 100);  // away from the character at the screen's top left
    // Owned by `page`. It also keeps a pointer to `windows`, which was declared earlier and so is
    // destroyed after the page and the button.
    auto* button = new skins::Button(&page);
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    button->move(20, 20);
    button->setPicture(picture);
    button->setVoiceCommand(QStringLiteral("Tools Print"));
    button->setVoiceCommandWindow(&windows);
    page.show();
    // Mouse moves count on a page that is really on screen, so the test stops here if it never
    // appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QSignalSpy started(windows.agent(), &AgentCharacter::speechStarted);
    QSignalSpy finished(windows.agent(), &AgentCharacter::speechFinished);

    // The first move enters the button and the second stays inside it, which must not start the
    // word again.
    QTest::mouseMove(button, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(6, 6));
    EXPECT_EQ(windows.labelPhrase(), QStringLiteral("Tools Print"));
    EXPECT_EQ(started.count(), 1);  // said once while the pointer stays
    // espeak-ng gave a sound, and its playing ends on the silent device.
    EXPECT_TRUE(windows.agent()->isSpeaking());
    // Waits because the speech is really played and ends some time later. The hub opens the
    // microphone again on that ending, which the next check relies on.
    EXPECT_TRUE(testsupport::waitFor([&] { return finished.count() > 0; }));
    EXPECT_FALSE(windows.hub()->sr().disableMic());  // listening again after the speech

    QSignalSpy out(button, &skins::Button::mouseMoveOut);
    QTest::mouseMove(&page, QPoint(150, 80));
    // The real pointer is put on the same spot as the simulated move, so both say that the button
    // was left.
    QCursor::setPos(page.mapToGlobal(QPoint(150, 80)));
    EXPECT_TRUE(testsupport::waitFor([&] { return out.count() > 0; }));
    EXPECT_TRUE(windows.labelPhrase().isEmpty());

    // Without the setting, hovering says nothing.
    flags[QStringLiteral("PlayVoiceCommands")] = false;
    QTest::mouseMove(button, QPoint(5, 5));
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(windows.labelPhrase().isEmpty());
}

// The popup holder's "VoiceCommand" menu hands its ticks to the hub: listening, the character's
// words, the stored setting and free dictation.
TEST_F(VoiceCommandWindowsTest, MenuEntriesSwitchListeningAndTheSetting) {
    // Only a view of the character: it is filled in when `makeAgent` runs, and the returned
    // pointer hands the ownership to the windows.
    FakeAgent* agent = nullptr;
    VoiceCommandServices s = services();
    s.makeAgent = [&agent](const FacePictures&) {
        auto made = std::make_unique<FakeAgent>();
        agent = made.get();
        return made;
    };
    VoiceCommandWindows withFakeAgent(std::move(s));
    // There is no call of `load` here: the first word list is enough to have the character made,
    // as the next check shows.
    withFakeAgent.setVoiceCommand(QStringLiteral("Ok/Cancel/"), 14, true);
    ASSERT_NE(agent, nullptr);
    // The greeting is still being spoken, as the fake never ends by itself. Until it ends the
    // microphone stays shut, and the steps below would start from the wrong state.
    agent->finish();  // "Hello"
    EXPECT_FALSE(withFakeAgent.hub()->sr().disableMic());
    // From here on the calls go through the interface that the menu knows, while the results are
    // read from the hub.
    contracts::VoiceCommandMenuTarget& menu = withFakeAgent;

    struct Step {
        const char* entry;
        bool tick;
        bool micDisabled;
        const char* played;
    };
    // Off comes before on, since listening is already on at the start and a first tick would
    // change nothing.
    const Step steps[] = {{"Voice Command", false, true, "StopListening"},
                          {"Voice Command", true, false, "Startlistening"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.played);
        menu.voiceCommandChecked(step.tick);
        EXPECT_EQ(withFakeAgent.hub()->sr().disableMic(), step.micDisabled);
        EXPECT_EQ(agent->played.last(), QString::fromLatin1(step.played));
    }

    EXPECT_TRUE(menu.playVoiceCommandsSetting());
    menu.playVoiceCommandChecked(false);
    // Looks into the store itself, as the menu's own answer on the next line could also come from
    // a copy.
    EXPECT_FALSE(flags.value(QStringLiteral("PlayVoiceCommands")));
    EXPECT_FALSE(menu.playVoiceCommandsSetting());

    menu.freeDictationStatus(true);
    EXPECT_TRUE(withFakeAgent.hub()->sr().freeDictation());
    menu.freeDictationStatus(false);
    EXPECT_FALSE(withFakeAgent.hub()->sr().freeDictation());
}

}  // namespace
}  // namespace speech
