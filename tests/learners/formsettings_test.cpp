/*
 * Drives the settings dialog from opening to "Ok" or "Cancel" and checks what ends up in the
 * settings store, in the program-wide modes and in the recorded message boxes. A test first puts
 * texts into the store and switches into core::appState(), then opens the dialog, works its
 * controls, and reads the results back through the store or through a second dialog. The fixture
 * stands in for the speech class's services, so the engine list does not depend on the machine.
 * Options travel as text under fixed keys, and several tests rest on how such a text is mapped to
 * a control and back.
 */
#include "learners/settings/formsettings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "learnerwindowfixture.h"
#include "skins/tabstrip/tabbutton.h"
#include "skins/tabstrip/tabstripdrawing.h"
#include "skins/tabstrip/tabstripstate.h"
#include "speech/recognition/srlistener.h"
#include "support/modulefolder.h"

using learners::FormSettings;

namespace {

// Turns on both edition switches, so a dialog opened without further setup has all five tabs;
// TabCountFollowsTheEdition sets them itself to get three or four.
class FormSettingsTest : public LearnerWindowFixture {
protected:
    // The base class goes first, so whatever it puts into the shared state and the services is
    // overridden here and not the other way round.
    void SetUp() override {
        LearnerWindowFixture::SetUp();
        auto& s = core::appState();
        s.edition.checkAnswerEnabled = true;
        s.edition.speechRecoEnabled = true;
        s.modes.chooseEngineByName = true;
        // The folder text is joined by plain concatenation, so the closing slash is needed: the
        // help test expects its page at "temp/Settings.htm" under the same folder.
        s.paths.tempFolder = workspace.folderText() + QStringLiteral("temp/");
        workspace.makeFolder(QStringLiteral("temp"));
        // The second name ends in a space on purpose: a stored "Engine B" must still find it,
        // which holds only while the dialog compares trimmed texts.
        speechServices.engines = [] {
            return std::vector<platform::SpeechEngine>{
                {QStringLiteral("Engine A"), QStringLiteral("1"), {}},
                {QStringLiteral("Engine B "), QStringLiteral("2"), {}}};
        };
        speechServices.makeRecognizer = {};
        // Sends the speech class's plain texts through the same message interface as the dialog's
        // own, so a test can count and read both in one place.
        speechServices.plainBox = [this](const QString& text) { services->messages.msgBox(text); };
        // The factory gets a function and not a finished set of services: it reads the member when
        // it is called, so a test may still change speechServices after SetUp, as the microphone
        // test does.
        services->speech = speech::srListenerFactory([this] { return speechServices; });
        services->webLinks = &neighbours;
        services->setPageSoundDevice = [this](bool waveDevice) { pageSoundDevices.push_back(waveDevice); };
    }

    // Loads before activating, the order in which a test gets a dialog filled from the store. Each
    // call builds a new dialog, so opening again after "Ok" shows what was really stored and not
    // what the old controls still hold.
    std::unique_ptr<FormSettings> open() {
        auto form = std::make_unique<FormSettings>(*services);
        form->load();
        form->activate();
        return form;
    }
    // The speech class's services behind the dialog's listeners.
    speech::SrServices speechServices;
    // The device choices the dialog set on the page sounds (true: the wave device).
    std::vector<bool> pageSoundDevices;

    // A key that was never written compares equal to QString(), and so does one holding an empty
    // text; an expectation of QString() cannot tell the two apart.
    QString stored(const char* key) const { return settings->getProgramSetting(QString::fromLatin1(key)); }
    void store(const char* key, const char* text) const {
        settings->setProgramSetting(QString::fromLatin1(key), QString::fromLatin1(text));
    }
};

// With nothing stored, each pair of option buttons falls back to index 0, the page preview to 100%
// and the role play to its first level, where the training button is disabled.
TEST_F(FormSettingsTest, AFreshStoreShowsTheDefaults) {
    const auto form = open();
    EXPECT_TRUE(form->optionSoundControl(0)->isChecked());
    for (QRadioButton* on : {form->optionTransition(0), form->optionBlackback(0), form->optionPagePreview(0),
                             form->optionInternetOnStartup(0)})
        EXPECT_TRUE(on->isChecked()) << on->objectName().toStdString();
    EXPECT_EQ(form->comboPrevPrecent()->currentText(), QStringLiteral("100%"));
    EXPECT_FALSE(form->checkWritingRule()->isChecked());
    EXPECT_FALSE(form->checkCaseSensitive()->isChecked());
    EXPECT_TRUE(form->optionRolePlay(0)->isChecked());
    EXPECT_FALSE(form->cmdTrainProfile()->isEnabled());
    EXPECT_TRUE(form->checkPlayRolePlayAudio()->isChecked());
    EXPECT_EQ(form->visibleFrame(), 1);
    // Outside the product-line packs the row stays hidden.
    EXPECT_TRUE(form->optionInternetOnStartup(0)->isHidden());
}

// The same untouched dialog is closed both ways. "Cancel" must leave the keys unwritten, while
// "Ok" fills a fresh store with the defaults even though no control was touched.
TEST_F(FormSettingsTest, OkAtOnceWritesEveryOptionAndCancelNothing) {
    open()->cmdCancelClick();
    EXPECT_EQ(stored("WMP"), QString());
    EXPECT_TRUE(pageSoundDevices.empty());
    EXPECT_EQ(stored("PagePrevPrecent"), QString());

    // Starts from the opposite of what "Ok" should set; otherwise the later check on this switch
    // would pass without the dialog doing anything.
    core::appState().modes.useSoundControl1 = false;
    open()->cmdOkClick();
    // The texts are not all the plain state of a control: the role play level is stored counting
    // from 1, so button 0 gives "1", and the checked audio box gives "False".
    const struct {
        const char* key;
        const char* text;
    } writes[] = {{"WMP", "False"},
                  {"Transition", "False"},
                  {"OptionBlackBack", "False"},
                  {"OptionPagePreview", "False"},
                  {"InternetOnStartup", "False"},
                  {"PlayRolePlayAudio", "False"},
                  {"CheckAnswerWritingRule", "False"},
                  {"CheckCaseSensitive", "False"},
                  {"VoiceCommand", "False"},
                  {"PlayVoiceCommands", "True"},
                  {"PagePrevPrecent", "100"},
                  {"OptionRolePLay", "1"}};
    // Each failure names its key, since many of the expected texts are the same.
    for (const auto& w : writes)
        EXPECT_EQ(stored(w.key), QString::fromLatin1(w.text)) << w.key;
    // The switch runs against the stored text: "WMP" as "False" means the first sound control is
    // used, and "True" turns it off.
    EXPECT_TRUE(core::appState().modes.useSoundControl1);
    EXPECT_EQ(pageSoundDevices, std::vector<bool>{true});  // "WMP" off: the wave device serves the page
}

TEST_F(FormSettingsTest, ChangedOptionsAreStoredOnOkAndShownAgain) {
    {
        // The block ends the first dialog before the store is read, so the second one below cannot
        // borrow anything from it.
        const auto form = open();
        form->optionSoundControl(1)->setChecked(true);
        form->optionTransition(1)->setChecked(true);
        form->checkCaseSensitive()->setChecked(true);
        // Index 2 is the 50% entry: the store gets the percentage "50", while the dialog works
        // with the index.
        form->comboPrevPrecent()->setCurrentIndex(2);
        // click() emits clicked() and setChecked() does not, so whatever the dialog ties to a real
        // press of a level runs here too.
        form->optionRolePlay(2)->click();
        // This box is stored inverted: unchecked becomes "True" under "PlayRolePlayAudio", and the
        // checked default becomes "False".
        form->checkPlayRolePlayAudio()->setChecked(false);
        form->cmdOkClick();
    }
    EXPECT_EQ(stored("WMP"), QStringLiteral("True"));
    EXPECT_EQ(stored("Transition"), QStringLiteral("True"));
    EXPECT_EQ(stored("PagePrevPrecent"), QStringLiteral("50"));
    EXPECT_EQ(stored("OptionRolePLay"), QStringLiteral("3"));
    EXPECT_EQ(stored("PlayRolePlayAudio"), QStringLiteral("True"));
    EXPECT_FALSE(core::appState().modes.useSoundControl1);
    EXPECT_EQ(pageSoundDevices, std::vector<bool>{false});  // "WMP" on: the media player
    const auto again = open();
    // The shown options hold the position in the list, not the percentage: "50" in the store comes
    // back as 2.
    EXPECT_EQ(again->shownOptions().pagePreviewSize, 2);
    EXPECT_TRUE(again->optionRolePlay(2)->isChecked());
    EXPECT_TRUE(again->cmdTrainProfile()->isEnabled());
    EXPECT_TRUE(again->checkCaseSensitive()->isChecked());
    EXPECT_TRUE(again->optionSoundControl(1)->isChecked());
}

// Another program's settings dialog stores options while this one is open: "Ok" here stores what
// the learner changed here, and leaves every other option as the other program stored it.
TEST_F(FormSettingsTest, OkKeepsWhatAnotherProgramStoredMeanwhile) {
    store("Transition", "False");
    store("PagePrevPrecent", "100");
    // The dialog must read its starting values before the stores below change them. Transition is
    // "False" at opening, "True" in the store afterwards and untouched here, so "True" stays. The
    // preview goes from 100 to 25 outside and to 50 here, so the learner's 50 wins.
    const auto form = open();
    store("Transition", "True");     // the other program turned transitions off
    store("PagePrevPrecent", "25");  // and chose another page preview
    // This key did not exist when the dialog opened, so the untouched, unchecked box must not
    // count as a change to "False".
    store("CheckCaseSensitive", "True");
    form->optionSoundControl(1)->setChecked(true);  // this learner changes the sound control
    form->comboPrevPrecent()->setCurrentIndex(2);   // and the page preview too
    form->cmdOkClick();
    EXPECT_EQ(stored("WMP"), QStringLiteral("True"));
    EXPECT_EQ(stored("PagePrevPrecent"), QStringLiteral("50"));
    EXPECT_EQ(stored("Transition"), QStringLiteral("True"));
    EXPECT_EQ(stored("CheckCaseSensitive"), QStringLiteral("True"));
}

// "Ok" on a store that cannot be written, in the registry or in the portable INI file: the
// program's box says once that the settings were not saved and where, and the dialog stays
// open with the program-wide switches as they were; once the store can be written "Ok" goes
// through.
TEST_F(FormSettingsTest, OkOnAStoreThatCannotBeWrittenSaysWhereAndStaysOpen) {
    const struct {
        const char* what;
        bool iniMode;
    } stores[] = {{"registry", false}, {"portable INI file", true}};
    // Inside the loop the name store means the table row and hides the fixture's helper of the
    // same name.
    for (const auto& store : stores) {
        SCOPED_TRACE(store.what);
        auto& modes = core::appState().modes;
        modes.iniMode = store.iniMode;
        modes.iniFileName = workspace.filePath(QStringLiteral("Relvano.ini"));
        // Set again in each round, because the successful "Ok" at the end of the first round turns
        // it off.
        modes.useSoundControl1 = true;
        // Asked for after the mode and the INI name are set, so that it names the file of this
        // round's store.
        const QString file = settings->storeFile();
        // mkpath() fails where a plain file already has the name, so a file left by the setup has
        // to go first.
        QFile::remove(file);
        // A folder where the store's file should be: it can be neither read nor replaced.
        ASSERT_TRUE(QDir().mkpath(file));
        // Both rounds share one record of boxes, and the count of exactly one below is meant for
        // this round alone.
        boxes.shown.clear();
        const auto form = open();
        form->optionSoundControl(1)->setChecked(true);
        form->cmdOkClick();
        // Must stop the test on failure, because the next lines index the first entry.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_FALSE(boxes.shown[0].plain);
        EXPECT_EQ(boxes.shown[0].text, learners::optionsNotSavedText(file));
        EXPECT_TRUE(boxes.shown[0].text.contains(file));
        // A dialog that was never finished has the result Rejected, so this proves that "Ok" did
        // not accept, not that the learner cancelled.
        EXPECT_NE(form->result(), QDialog::Accepted);
        // The learner chose the other sound control, so this would be false if the modes were
        // changed before the store had been written.
        EXPECT_TRUE(modes.useSoundControl1);

        // The obstacle is a folder, which QFile::remove could not take away. The same dialog then
        // gets its second "Ok", so it must still hold the learner's choice.
        ASSERT_TRUE(QDir(file).removeRecursively());
        form->cmdOkClick();
        // Still the one box from the failed attempt: a successful "Ok" says nothing.
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_FALSE(modes.useSoundControl1);
        EXPECT_EQ(stored("WMP"), QStringLiteral("True"));
    }
}

TEST_F(FormSettingsTest, PagePreviewSizeIsReadAsANumber) {
    // Reading is lenient: 49.6 is shown as 50%, leading spaces and trailing letters are skipped so
    // " 25abc" gives 25%, and a text without a number behaves like "0" and gives 100%. A proper
    // number without an entry in the list, such as 30, leaves the box empty.
    const struct {
        const char* stored;
        const char* shown;  // "" none
    } cases[] = {{"0", "100%"},   {"100", "100%"},   {"30", ""},      {"75", "75%"},
                 {"49.6", "50%"}, {" 25abc", "25%"}, {"abc", "100%"}, {"", "100%"}};
    for (const auto& c : cases) {
        store("PagePrevPrecent", c.stored);
        EXPECT_EQ(open()->comboPrevPrecent()->currentText(), QString::fromLatin1(c.shown)) << c.stored;
    }
    // With no entry chosen, "Ok" leaves an empty text in place of "30"; an unknown role play
    // level, in contrast, is kept as it stands.
    store("PagePrevPrecent", "30");
    open()->cmdOkClick();
    EXPECT_EQ(stored("PagePrevPrecent"), QString());
}

TEST_F(FormSettingsTest, RolePlayLevelsAndAnUnknownTextThatSurvivesOk) {
    store("OptionRolePLay", "2");
    auto form = open();
    EXPECT_TRUE(form->optionRolePlay(1)->isChecked());
    EXPECT_TRUE(form->cmdTrainProfile()->isEnabled());

    // One above the highest level the three buttons can express. None may be checked, and "Ok"
    // must not replace the text with a level the learner never picked.
    store("OptionRolePLay", "4");
    // The new dialog is built before the assignment destroys the old one, so two exist for a
    // moment; the old one is not told "Ok" and stores nothing.
    form = open();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(form->optionRolePlay(i)->isChecked()) << i;
    form->cmdOkClick();
    EXPECT_EQ(stored("OptionRolePLay"), QStringLiteral("4"));
}

TEST_F(FormSettingsTest, TabCountFollowsTheEdition) {
    // Three tabs are there in any case; check answer adds the fourth and speech recognition the
    // fifth.
    const struct {
        bool checkAnswer;
        bool speechReco;
        int tabs;
    } cases[] = {{false, false, 3}, {true, false, 4}, {true, true, 5}};
    for (const auto& c : cases) {
        core::appState().edition.checkAnswerEnabled = c.checkAnswer;
        core::appState().edition.speechRecoEnabled = c.speechReco;
        const auto form = open();
        EXPECT_EQ(form->tabCount(), c.tabs);
        // The voice words end with the caption of the last tab and a slash, so the ending shows
        // that the spoken list grows with the tabs.
        EXPECT_TRUE(form->commonVoiceWords().endsWith(c.tabs == 3   ? QStringLiteral("Backup and Restore/")
                                                      : c.tabs == 4 ? QStringLiteral("Check Answer/")
                                                                    : QStringLiteral("Speech Reco/")));
        form->tabClick(c.tabs);
        EXPECT_EQ(form->visibleFrame(), c.tabs);
        // A tab number past the end is ignored: with three tabs, a click on 4 leaves frame 3 in
        // view.
        form->tabClick(c.tabs + 1);
        EXPECT_EQ(form->visibleFrame(), c.tabs);
    }
}

// Every tab's caption, "Backup and" over "Restore" the longest, fits its tab whole in the
// dialog's own font, the chosen (bold) tab's too.
TEST_F(FormSettingsTest, EveryTabCaptionFitsItsTab) {
    const auto form = open();
    // Tabs are counted from 1, so the last number is included.
    for (int tab = 1; tab <= form->tabCount(); ++tab) {
        // Bold text is wider, so a caption that fits while its tab is unchosen could still
        // overflow once chosen.
        for (const bool chosen : {false, true}) {
            QFont font = form->tabButton1()->font();
            font.setBold(chosen);
            const QString caption = form->tabButton1()->caption(tab);
            const skins::TabCaption laid = skins::layTabCaption(font, caption);
            EXPECT_LE(laid.size.width(), skins::TabCaptionRoom.width()) << caption.toStdString();
            EXPECT_LE(laid.size.height(), skins::TabCaptionRoom.height()) << caption.toStdString();
            // Captions break at a carriage return and line feed. Each line is measured in the font
            // the layout returned, since the laid size belongs to that font and not necessarily to
            // the one passed in.
            for (const QString& line : caption.split(QStringLiteral("\r\n")))
                EXPECT_LE(QFontMetrics(laid.font).horizontalAdvance(line), skins::TabStripState::CellWidth)
                    << line.toStdString();
        }
    }
}

TEST_F(FormSettingsTest, EngineListIsFilledOnceAndTheStoredEngineIsOneKeyWithTheSpeechClass) {
    store("SRVersion", "Engine B");
    auto form = open();
    // Leaves the speech tab and comes back: a list filled on each visit would hold four rows after
    // the second, not two.
    form->tabClick(5);
    form->tabClick(1);
    form->tabClick(5);
    ASSERT_EQ(form->listEngines()->count(), 2);
    EXPECT_EQ(form->listEngines()->currentRow(), 1);  // trimmed texts compared

    form->listEngines()->setCurrentRow(0);
    form->cmdOkClick();
    EXPECT_EQ(stored("SRVersion"), QStringLiteral("Engine A"));

    // The key differs from "SRVersion" only in the case of one letter. Reading it back below under
    // the other spelling shows that the store treats both as one key.
    store("SRVErsion", "Not Installed");
    form = open();
    form->tabClick(5);
    // No engine has this name, so no row is chosen, and "Ok" then keeps the stored text instead of
    // clearing it.
    EXPECT_EQ(form->listEngines()->currentRow(), -1);
    form->cmdOkClick();
    EXPECT_EQ(stored("SRVersion"), QStringLiteral("Not Installed"));
}

// No microphone window is set in the services here, so the request ends in a box; the next test
// sets one and gets the window instead.
TEST_F(FormSettingsTest, EngineDialogsAnswerThatTheyAreNotSupported) {
    const auto form = open();
    form->cmdMicTrainClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("UI Not Supported"));
}

TEST_F(FormSettingsTest, MicVolumeOpensTheMicrophoneWindowAndTrainProfileIsStillNotSupported) {
    // Records the titles it is asked to show. It is declared before the dialog and so outlives it,
    // as the services keep only its address.
    struct MicrophoneWindow : contracts::MicrophoneSetup {
        QStringList titles;
        void showMicrophoneSetup(const QString& title) override { titles.append(title); }
    } window;
    speechServices.microphoneSetup = &window;
    store("OptionRolePLay", "2");  // "Train Profile..." is enabled from level 2 on
    const auto form = open();
    form->tabClick(5);
    form->cmdMicTrain()->click();
    EXPECT_EQ(window.titles, QStringList{QStringLiteral("My App's Additional Training")});
    EXPECT_TRUE(boxes.shown.empty());

    ASSERT_TRUE(form->cmdTrainProfile()->isEnabled());
    form->cmdTrainProfile()->click();
    // Still one title: the profile button must not fall back on the microphone window.
    EXPECT_EQ(window.titles.size(), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("UI Not Supported"));
}

// The page is written into the temp folder made in SetUp and then handed to the web links as a
// file URL.
TEST_F(FormSettingsTest, HelpWritesThePageAndOpensIt) {
    open()->cmdHelpClick();
    const QString page = workspace.folderText() + QStringLiteral("temp/Settings.htm");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("dir=\"rtl\"")));
    for (const char* heading : {"Sound", "Effect", "Transition", "Check Answer", "Check writing rule",
                                "Case Sensitive", "Speech Reco(gnition)", "RolePlay"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(heading))) << heading;
    // The expected address is built with fromLocalFile() so that drive letters and special
    // characters are written as in a real file URL.
    EXPECT_TRUE(
        neighbours.calls.contains(QStringLiteral("navigateToUrl ") + QUrl::fromLocalFile(page).toString()));
}

TEST_F(FormSettingsTest, VoiceCommandSwitchFollowsTheStoredLevelOnOk) {
    auto& modes = core::appState().modes;
    modes.voiceCommandAvailable = true;
    modes.voiceCommandOn = false;
    // Declared before the dialog, because the function below keeps a reference to it.
    std::vector<bool> seam;
    services->voiceCommandHubSeam = [&seam](bool load) { seam.push_back(load); };
    auto form = open();
    EXPECT_TRUE(form->checkVoiceCommand()->isHidden());  // level 1
    // Level 2 makes the voice command box appear at once, before anything is stored.
    form->optionRolePlay(1)->click();
    EXPECT_FALSE(form->checkVoiceCommand()->isHidden());
    form->checkVoiceCommand()->setChecked(true);
    form->cmdOkClick();
    EXPECT_TRUE(modes.voiceCommandOn);
    // Exactly one call, with true: the commands are loaded once, on "Ok", and not already when the
    // box is checked.
    EXPECT_EQ(seam, std::vector<bool>{true});
    // "Ok" leaves this key unwritten here, though it stores "True" when voice commands are
    // unavailable and the role play is at level 1.
    EXPECT_EQ(stored("PlayVoiceCommands"), QString());
}

// The child side of the test below: voice commands turned on where the speech engines' module
// is missing. Skipped when the program runs on its own.
TEST_F(FormSettingsTest, ModuleFolderChildTurnsOnVoiceCommandsWithoutTheSpeechEngines) {
    // Must come before the dialog is opened, so that the module is looked for in the child's own
    // folder.
    if (!testsupport::enterModuleFolder())
        GTEST_SKIP() << "runs only as the child of another test";
    auto& modes = core::appState().modes;
    modes.voiceCommandAvailable = true;
    modes.voiceCommandOn = false;
    // No voiceCommandHubSeam is set here, unlike in the test above, so turning the commands on
    // takes the real path to the engines' module.
    auto form = open();
    form->optionRolePlay(1)->click();
    form->checkVoiceCommand()->setChecked(true);
    form->cmdOkClick();
    // The switch stays on although the module does not load; the box is the only sign the learner
    // gets.
    EXPECT_TRUE(modes.voiceCommandOn);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(boxes.shown[0].plain);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        QStringLiteral("Voice commands cannot be heard: the speech engines' module does not load: the module "
                       "cp_speechengines is in none of the folders ") +
        testsupport::childModuleFolder()))
        << boxes.shown[0].text.toStdString();
}

TEST_F(FormSettingsTest, VoiceCommandsWithoutTheSpeechEnginesSayWhyInTheProgramsBox) {
    testsupport::ModuleFolder folder;
    // The child is picked by its full test name in plain text, which the compiler cannot check:
    // renaming that test means changing this string too.
    EXPECT_TRUE(
        folder.runChild("FormSettingsTest.ModuleFolderChildTurnsOnVoiceCommandsWithoutTheSpeechEngines"));
}

}  // namespace
