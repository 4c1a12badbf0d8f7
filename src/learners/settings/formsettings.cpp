/*
 * Runs the settings dialog: the constructor builds the controls, load reads the stored options
 * into them, and Ok writes the merged result back. load must come first, since it sets the tab
 * count and keeps the options that cmdOkClick later merges with the shown and the stored ones.
 * activate then builds the spoken words shared by the tabs, while tabClick swaps the frame on show
 * and registers that tab's own words. The tab number, counted from 1, is the common index of
 * frames, captions and words. The running program's switches change only after a successful write.
 */
#include "learners/settings/formsettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QUrl>

#include "contracts/mediaviewers.h"
#include "contracts/voicecommandhub.h"
#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "learners/settings/settingshelppage.h"
#include "learners/window/learnerwindowservices.h"
#include "platform/speech/speechengines.h"
#include "skins/tabstrip/tabbutton.h"

namespace learners {

namespace {

const QString CaptionBreak = QStringLiteral("\r\n");
// Slot 0 is empty because tabs count from 1. The initialisers use CaptionBreak, which therefore
// has to stand above them.
const std::array<QString, 6> TabCaptions{
    QString(),
    QStringLiteral("Sound"),
    QStringLiteral("Effects"),
    QStringLiteral("Backup and") + CaptionBreak + QStringLiteral("Restore"),
    QStringLiteral("Check") + CaptionBreak + QStringLiteral("Answer"),
    QStringLiteral("Speech") + CaptionBreak + QStringLiteral("Reco")};
// Each phrase ends in "/", so a tab's string can be joined straight after the common words.
const std::array<QString, 6> TabWords{
    QString(),
    QStringLiteral("Using Sound Control 1/Using Sound Control 2/"),
    QStringLiteral(
        "Transition On/Transition Off/Black Background On/Black Background Off/Page Preview On/Page "
        "Preview Off/Internet On Startup On/Internet On Startup Off/"),
    QStringLiteral("Backup/restore/"),
    QStringLiteral("Check Writing Rules On/Check Writing Rules Off/Case Sensetive On/Case Sensetive Off/"),
    QStringLiteral(
        "Level 1/Level 2/Level 3/Play Audio in Role Play On/Play Audio In Role Play Off/Train Profile/")};

constexpr QRect FrameArea(14, 40, 438, 130);

// Checks the option of the index, or none for an index outside the group.
template <std::size_t N>
void checkOption(const std::array<QRadioButton*, N>& options, int index) {
    // An exclusive group refuses to uncheck its checked button, so the rule is lifted while the
    // buttons are set; otherwise an index such as -1 could not clear the group. The buttons must
    // already belong to a group.
    QButtonGroup* group = options[0]->group();
    group->setExclusive(false);
    for (std::size_t i = 0; i < N; ++i)
        options[i]->setChecked(static_cast<int>(i) == index);
    group->setExclusive(true);
}

// The reverse of checkOption: the index of the checked button, or -1 when none is checked.
template <std::size_t N>
int checkedOption(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

}  // namespace

FormSettings::FormSettings(LearnerWindowServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(466, 219);
    // Created before the frames because later siblings lie on top: the frames sit within this
    // control's area and would otherwise be covered by it.
    tabButton1_ = new skins::TabButton(this);
    tabButton1_->setObjectName(QStringLiteral("TabButton1"));
    tabButton1_->setGeometry(6, 4, 454, 172);
    connect(tabButton1_, &skins::TabButton::tabClick, this, [this](quint8 tab) { tabClick(tab); });

    QFrame* sound = makeFrame(QStringLiteral("FrameSound"), QStringLiteral("Sound Control"));
    frames_[1] = sound;
    for (int i = 0; i < 2; ++i) {
        soundControl_[i] = new QRadioButton(i == 0 ? QStringLiteral("Using Sound Control 1 (Default)")
                                                   : QStringLiteral("Using Sound Control 2"),
                                            sound);
        soundControl_[i]->setObjectName(QStringLiteral("OptionSoundControl%1").arg(i));
        soundControl_[i]->setGeometry(16, 28 + 26 * i, 300, 22);
    }
    (new QButtonGroup(this))->addButton(soundControl_[0]);
    soundControl_[0]->group()->addButton(soundControl_[1]);

    QFrame* effects = makeFrame(QStringLiteral("FrameEffects"), QStringLiteral("Effects"));
    frames_[2] = effects;
    transition_ = makeOnOff(effects, QStringLiteral("OptionTransition"), QStringLiteral("Transition:"), 20);
    blackBack_ =
        makeOnOff(effects, QStringLiteral("OptionBlackback"), QStringLiteral("Black Background:"), 44);
    pagePreview_ =
        makeOnOff(effects, QStringLiteral("OptionPagePreview"), QStringLiteral("Page Preview:"), 68);
    // The label is handed back for this row because load shows or hides it together with its two
    // buttons.
    internet_ = makeOnOff(effects, QStringLiteral("OptionInternetOnStartup"),
                          QStringLiteral("Internet on Startup:"), 92, &labelInternet_);
    comboPrevPrecent_ = new QComboBox(effects);
    comboPrevPrecent_->setObjectName(QStringLiteral("ComboPrevPrecent"));
    comboPrevPrecent_->setGeometry(290, 68, 70, 22);

    QFrame* backup = makeFrame(QStringLiteral("FrameBackup"), QStringLiteral("Backup and Restore"));
    frames_[3] = backup;
    cmdBackup_ =
        makeButton(backup, QStringLiteral("CmdBackup"), QStringLiteral("Backup ..."), {24, 40, 120, 26});
    cmdRestore_ =
        makeButton(backup, QStringLiteral("CmdRestore"), QStringLiteral("Restore ..."), {24, 76, 120, 26});
    connect(cmdBackup_, &QPushButton::clicked, this, [this] { cmdBackupClick(); });
    connect(cmdRestore_, &QPushButton::clicked, this, [this] { cmdRestoreClick(); });

    QFrame* check = makeFrame(QStringLiteral("FrameCheckAnswers"), QStringLiteral("Check Answers"));
    frames_[4] = check;
    checkWritingRule_ = new QCheckBox(QStringLiteral("Check writing rules"), check);
    checkWritingRule_->setObjectName(QStringLiteral("CheckWritingRule"));
    checkWritingRule_->setGeometry(16, 32, 250, 22);
    checkCaseSensitive_ = new QCheckBox(QStringLiteral("Case Sensitive"), check);
    checkCaseSensitive_->setObjectName(QStringLiteral("CheckCaseSensitive"));
    checkCaseSensitive_->setGeometry(16, 60, 250, 22);

    QFrame* speech = makeFrame(QStringLiteral("FrameSpeech"), QStringLiteral("Speech Recognition"));
    frames_[5] = speech;
    // The ids 0 to 2 are the level indexes, so idClicked can pass its id straight to
    // optionRolePlayClick.
    auto* levels = new QButtonGroup(this);
    const QStringList levelCaptions{QStringLiteral("Level 1  (Easy)"), QStringLiteral("Level 2 (Default)"),
                                    QStringLiteral("Level 3 (Hard)")};
    for (int i = 0; i < 3; ++i) {
        rolePlay_[i] = new QRadioButton(levelCaptions[i], speech);
        rolePlay_[i]->setObjectName(QStringLiteral("OptionRolePLay%1").arg(i));
        rolePlay_[i]->setGeometry(10, 18 + 20 * i, 130, 20);
        levels->addButton(rolePlay_[i], i);
    }
    connect(levels, &QButtonGroup::idClicked, this, [this](int id) { optionRolePlayClick(id); });
    checkVoiceCommand_ = new QCheckBox(QStringLiteral("Voice Command"), speech);
    checkVoiceCommand_->setObjectName(QStringLiteral("CheckVoiceCommand"));
    checkVoiceCommand_->setGeometry(10, 80, 130, 20);
    checkRolePlayAudio_ = new QCheckBox(QStringLiteral("Play Audio In Role Play"), speech);
    checkRolePlayAudio_->setObjectName(QStringLiteral("CheckPlayRolePlayAudio"));
    checkRolePlayAudio_->setGeometry(10, 102, 160, 20);
    cmdTrainProfile_ = makeButton(speech, QStringLiteral("CmdTrainProfile"),
                                  QStringLiteral("Train Profile..."), {150, 20, 100, 24});
    cmdMicTrain_ =
        makeButton(speech, QStringLiteral("CmdMicTrain"), QStringLiteral("Mic Volume"), {150, 50, 100, 24});
    connect(cmdTrainProfile_, &QPushButton::clicked, this, [this] { cmdTrainProfileClick(); });
    connect(cmdMicTrain_, &QPushButton::clicked, this, [this] { cmdMicTrainClick(); });
    labelEngines_ = new QLabel(QStringLiteral("Select one of these engines:"), speech);
    labelEngines_->setGeometry(262, 14, 170, 18);
    listEngines_ = new QListWidget(speech);
    listEngines_->setObjectName(QStringLiteral("ListEngines"));
    listEngines_->setGeometry(262, 34, 170, 88);

    cmdOk_ = makeButton(this, QStringLiteral("CmdOK"), QStringLiteral("Ok"), {8, 184, 76, 26});
    cmdCancel_ = makeButton(this, QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), {90, 184, 76, 26});
    cmdHelp_ = makeButton(this, QStringLiteral("CmdHelp"), QStringLiteral("Help"), {172, 184, 76, 26});
    connect(cmdOk_, &QPushButton::clicked, this, [this] { cmdOkClick(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { cmdHelpClick(); });
}

FormSettings::~FormSettings() = default;

// The frame starts hidden and without a place: load sets its geometry and tabClick its visibility.
QFrame* FormSettings::makeFrame(const QString& name, const QString& title) {
    auto* frame = new QFrame(this);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    auto* caption = new QLabel(title, frame);
    caption->setGeometry(6, 0, 300, 16);
    frame->hide();
    return frame;
}

// Index 0 is On and index 1 is Off, in the returned pair as in the object names: OptionTransition0
// and OptionTransition1.
FormSettings::OptionPair FormSettings::makeOnOff(QFrame* frame, const QString& name, const QString& label,
                                                 int top, QLabel** labelOut) {
    auto* caption = new QLabel(label, frame);
    caption->setGeometry(16, top, 120, 20);
    if (labelOut)
        *labelOut = caption;
    OptionPair pair{};
    // Each pair needs its own group: the four pairs share one frame, and radio buttons with a
    // common parent would otherwise exclude one another, leaving one choice for all four rows.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        pair[i] = new QRadioButton(i == 0 ? QStringLiteral("On") : QStringLiteral("Off"), frame);
        pair[i]->setObjectName(name + QString::number(i));
        pair[i]->setGeometry(140 + 60 * i, top, 56, 20);
        group->addButton(pair[i]);
    }
    return pair;
}

// The on/off pairs hold On at index 0, so true selects 0; the sound control goes the other way,
// with true selecting 1.
void FormSettings::selectOptions(const PlayerOptions& o) {
    checkOption(soundControl_, o.soundControl2 ? 1 : 0);
    checkOption(transition_, o.transitionOn ? 0 : 1);
    checkOption(blackBack_, o.blackBackOn ? 0 : 1);
    checkOption(pagePreview_, o.pagePreviewOn ? 0 : 1);
    checkOption(internet_, o.internetOnStartupOn ? 0 : 1);
    checkOption(rolePlay_, o.rolePlayLevel);
    // Checking a button in code sends no idClicked, so the controls that depend on the level are
    // brought in line by a direct call.
    optionRolePlayClick(o.rolePlayLevel);
    // Emptied first, so that a second load does not list the sizes twice.
    comboPrevPrecent_->clear();
    comboPrevPrecent_->addItems(PagePreviewSizes);
    comboPrevPrecent_->setCurrentIndex(o.pagePreviewSize);
    checkWritingRule_->setChecked(o.checkWritingRules);
    checkCaseSensitive_->setChecked(o.caseSensitive);
    // Set even while the box is hidden: shownOptions reads the check mark whether or not it can be
    // seen, so a hidden option keeps its stored value.
    checkVoiceCommand_->setChecked(o.voiceCommand);
    checkRolePlayAudio_->setChecked(o.playRolePlayAudio);
}

void FormSettings::load() {
    const core::EditionSetup& edition = core::appState().edition;
    const bool relvano = core::isRelvanoEdition();
    labelInternet_->setVisible(relvano);
    internet_[0]->setVisible(relvano);
    internet_[1]->setVisible(relvano);
    // The baseline for Ok: held against the shown options, it tells what the learner changed since
    // the dialog was loaded.
    optionsAtLoad_ = readPlayerOptions(services_.settings);
    selectOptions(optionsAtLoad_);
    // Tabs are numbered without gaps, so the highest enabled one sets the count: speech
    // recognition gives 5 whatever checkAnswerEnabled says.
    int tabs = 3;
    if (edition.checkAnswerEnabled)
        tabs = 4;
    if (edition.speechRecoEnabled)
        tabs = 5;
    tabButton1_->setTabTotal(static_cast<quint8>(tabs));
    for (int tab = 1; tab <= tabs; ++tab)
        tabButton1_->setCaption(static_cast<quint8>(tab), TabCaptions[tab]);
    for (std::size_t tab = 1; tab < frames_.size(); ++tab)
        frames_[tab]->setGeometry(FrameArea);
    tabButton1_->setTabCurrent(1);
    // Has to follow setTabTotal, because tabClick ignores numbers above the tab count.
    tabClick(1);
    // Subtracting the dialog's own centre gives its top left corner: on a free area of 1920 x 1040
    // at 0,0 the centre is 959,519, less 232,109 gives 727,410.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FormSettings::activate() {
    commonWords_ = QStringLiteral("Ok/Cancel/Help/Close Windows/Exit Window/Close/Exit/");
    // Captions are registered without their line break, so the two lines of tab 3 become "Backup
    // and Restore/". The copy is needed because replace changes a string in place.
    for (int tab = 1; tab <= tabCount(); ++tab)
        commonWords_ += QString(TabCaptions[tab]).replace(CaptionBreak, QStringLiteral(" ")) + u'/';
    registerWords();
}

// Runs whenever either half of the list changes: activate renews the common words, tabClick the
// tab's own. On tab 3 the list ends in "Backup/restore/".
void FormSettings::registerWords() {
    registerVoiceWords(services_, commonWords_ + tabWords_, SettingsVoiceFormId, voiceBinding());
}

int FormSettings::tabCount() const {
    return tabButton1_->tabTotal();
}

// isHidden asks for the frame's own state; isVisible would be false for every frame while the
// dialog itself is not on screen. Gives 0 when no frame is shown.
int FormSettings::visibleFrame() const {
    for (std::size_t tab = 1; tab < frames_.size(); ++tab)
        if (!frames_[tab]->isHidden())
            return static_cast<int>(tab);
    return 0;
}

// A number outside the tabs changes nothing, which also keeps the lookup in TabWords within its
// array.
void FormSettings::tabClick(int tabNumber) {
    if (tabNumber < 1 || tabNumber > tabCount())
        return;
    for (std::size_t tab = 1; tab < frames_.size(); ++tab)
        frames_[tab]->setVisible(static_cast<int>(tab) == tabNumber);
    tabWords_ = TabWords[tabNumber];
    // The engine list is filled when this tab opens, not by load itself, and only where engines
    // are chosen by name.
    if (tabNumber == 5) {
        const bool byName = core::appState().modes.chooseEngineByName;
        labelEngines_->setVisible(byName);
        listEngines_->setVisible(byName);
        if (byName)
            fillEngineList();
    }
    registerWords();
}

void FormSettings::fillEngineList() {
    // Listing the engines needs no recogniser: the list is filled without starting one.
    const QStringList items = services_.speech ? services_.speech({})->engineDescriptions() : QStringList();
    listEngines_->clear();
    listEngines_->addItems(items);
    // Both names are trimmed, so blanks around them do not prevent a match. Without a match no row
    // is current, and shownOptions gives an empty engine name.
    const QString wanted = storedEngineName(services_.settings).trimmed();
    for (int row = 0; row < listEngines_->count(); ++row) {
        if (listEngines_->item(row)->text().trimmed() == wanted) {
            listEngines_->setCurrentRow(row);
            return;
        }
    }
    listEngines_->setCurrentRow(-1);
}

// Index 0 is Level 1: it disables profile training and hides the voice command box. Where voice
// commands are unavailable the box stays hidden at the other levels too. Its check mark is not
// touched.
void FormSettings::optionRolePlayClick(int index) {
    const bool above1 = index != 0;
    cmdTrainProfile_->setEnabled(above1);
    if (core::appState().modes.voiceCommandAvailable)
        checkVoiceCommand_->setVisible(above1);
    else
        checkVoiceCommand_->setVisible(false);
}

// The on/off pairs are read through their Off button, so a pair with nothing checked counts as on.
// With no level checked, rolePlayLevel is -1.
PlayerOptions FormSettings::shownOptions() const {
    PlayerOptions o;
    o.soundControl2 = soundControl_[1]->isChecked();
    o.transitionOn = !transition_[1]->isChecked();
    o.blackBackOn = !blackBack_[1]->isChecked();
    o.pagePreviewOn = !pagePreview_[1]->isChecked();
    o.internetOnStartupOn = !internet_[1]->isChecked();
    o.pagePreviewSize = comboPrevPrecent_->currentIndex();
    o.checkWritingRules = checkWritingRule_->isChecked();
    o.caseSensitive = checkCaseSensitive_->isChecked();
    o.rolePlayLevel = checkedOption(rolePlay_);
    o.playRolePlayAudio = checkRolePlayAudio_->isChecked();
    o.voiceCommand = checkVoiceCommand_->isChecked();
    // A row can be current without being selected, so both are asked; a deselected engine counts
    // as none.
    const QListWidgetItem* engine = listEngines_->currentItem();
    o.engine = engine && listEngines_->currentRow() >= 0 && engine->isSelected() ? engine->text() : QString();
    return o;
}

void FormSettings::cmdOkClick() {
    core::ModeSwitches& modes = core::appState().modes;
    // What the learner changed lands; what another program stored meanwhile stays.
    const PlayerOptions options =
        mergePlayerOptions(optionsAtLoad_, shownOptions(), readPlayerOptions(services_.settings));
    if (!writePlayerOptions(services_.settings, options, modes.chooseEngineByName)) {
        // Nothing was stored: the switches stay as the stored options have them, and the dialog
        // stays open so the learner can try again or cancel.
        core::showSaveFailure(services_.messages, optionsNotSavedText(services_.settings.storeFile()));
        return;
    }
    // The switch has the opposite sense of the option: choosing control 2 makes it false.
    modes.useSoundControl1 = !options.soundControl2;
    if (services_.setPageSoundDevice)
        services_.setPageSoundDevice(modes.useSoundControl1);
    if (modes.voiceCommandAvailable) {
        // Asked after the write, so that the answer rests on the settings as they are now stored.
        modes.voiceCommandOn = voiceCommandOnAfterOk(services_.settings);
        // The hub changes only where wish and state differ: on but not loaded starts it, off but
        // loaded stops it, and the other two cases leave it alone. When stopping, the deactivate
        // command goes out before the seam is called with false.
        const bool loaded = services_.voiceCommands.voiceCommandLoaded();
        if (modes.voiceCommandOn && !loaded && services_.voiceCommandHubSeam) {
            services_.voiceCommandHubSeam(true);
        } else if (!modes.voiceCommandOn && loaded) {
            services_.voiceCommands.setVoiceCommand(QStringLiteral("VoiceCommandDeactive"),
                                                    SettingsVoiceFormId, true);
            if (services_.voiceCommandHubSeam)
                services_.voiceCommandHubSeam(false);
        }
        // The commands are heard through the speech engines: where their module does not load,
        // the learner who turned them on is told why instead of speaking to nothing.
        QString error;
        if (modes.voiceCommandOn && platform::programSpeechEngines(error) == nullptr)
            core::showFailure(
                services_.messages,
                QStringLiteral("Voice commands cannot be heard: the speech engines' module does "
                               "not load: ") +
                    error);
    }
    // Also reached after the speech engine message, since the options are stored by then.
    accept();
}

// Option changes sit in the widgets until Ok, so there is nothing to take back here.
void FormSettings::cmdCancelClick() {
    reject();
}

void FormSettings::cmdHelpClick() {
    // An empty path opens nothing. A local path is first turned into a file URL, because
    // navigateToUrl is given its target as URL text.
    const QString page = writeSettingsHelpPage(core::appState().paths.tempFolder);
    if (!page.isEmpty() && services_.webLinks)
        services_.webLinks->navigateToUrl(QUrl::fromLocalFile(page).toString());
}

void FormSettings::cmdBackupClick() {
    if (showBackup)
        showBackup();
}

void FormSettings::cmdRestoreClick() {
    if (showRestore)
        showRestore();
    // Runs after the restore callback has returned, and also when no callback is set.
    tabButton1_->refresh();
}

// Without a speech service the two training buttons do nothing. uiType names the wanted dialog and
// is passed on unchanged.
void FormSettings::showEngineDialog(const QString& uiType) {
    if (services_.speech)
        services_.speech({})->showEngineDialog(uiType);
}

void FormSettings::cmdTrainProfileClick() {
    showEngineDialog(QStringLiteral("UserTraining"));
}

void FormSettings::cmdMicTrainClick() {
    showEngineDialog(QStringLiteral("MicTraining"));
}

}  // namespace learners
