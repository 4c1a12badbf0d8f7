/*
 * Turns the position of a recognised word into an action of the window that registered it. The
 * table holds, for a window, its words and a list of steps, a step being an action name and a
 * control index; runVoiceCommand finds the row and calls the action of that name in the window's
 * binding with the index. Words that depend on what the window shows, such as tab captions and
 * role names, are matched against what the binding reports. The table and the settings tabs are
 * built once, on first use, and are only read after that.
 */
#include "speech/voicecommand/voicecommandtable.h"

#include <QWidget>
#include <array>

#include "speech/logging.h"

namespace speech {

namespace {

using Steps = std::vector<std::optional<VoiceStep>>;

// Builds a row's steps in position order.
class StepList {
public:
    // `count` positions, the control index counting up from `first`.
    StepList& each(const char* action, int first, int count) {
        // With first 0 and count 3 the indexes are 0, 1 and 2, at three positions in a row.
        for (int i = 0; i < count; ++i)
            steps_.push_back(VoiceStep{QString::fromLatin1(action), first + i});
        return *this;
    }
    // `count` positions with the same control index.
    StepList& same(const char* action, int index, int count = 1) {
        for (int i = 0; i < count; ++i)
            steps_.push_back(VoiceStep{QString::fromLatin1(action), index});
        return *this;
    }
    // An empty step holds the place of a word without an action, so that the words after it keep
    // their positions.
    StepList& none(int count = 1) {
        steps_.insert(steps_.end(), std::size_t(count), std::nullopt);
        return *this;
    }
    // Moves the steps out, so the list is used up after this call.
    Steps take() { return std::move(steps_); }

private:
    Steps steps_;
};

const char* const Close = "close";

// The order of the steps is the contract: a step belongs to the word at the same position in the
// list the window registered. Adding or dropping a word without its step shifts the action of each
// word after it.
std::vector<VoiceCommandRow> makeTable() {
    std::vector<VoiceCommandRow> rows;
    // The returned reference points into the vector and may dangle after the next row is added, so
    // further fields must be set before that.
    auto row = [&rows](int id, const char* words, StepList steps) -> VoiceCommandRow& {
        rows.push_back({id, QString::fromLatin1(words), steps.take()});
        return rows.back();
    };
    // Seventeen words and seventeen steps. "maximize", at position 9, has its own action in the
    // middle of the button run, which is why the run is split; index 9 is used by the four closing
    // words at the end instead.
    row(voiceform::SelectBook,
        "Part One/Part Two/Part Three/Part Four/About Us/Help/Website/Products/minimize/maximize/Select User/"
        "Calendar/Settings/Close Window/Exit Window/Exit/Close/",
        StepList()
            .each("click ButtonClickCorvelle3Relvano", 0, 9)
            .same("restore", 0)
            .each("click ButtonClickCorvelle3Relvano", 10, 2)
            .same("click CmdSettings", 0)
            .same("click ButtonClickCorvelle3Relvano", 9, 4))
        .logPhraseAfter = true;
    // Four words that all close the window, each with index 0.
    row(voiceform::AboutUs, "Exit Window/Close window/Close/Exit/", StepList().same(Close, 0, 4));
    row(voiceform::Products, "Exit/Close", StepList().same(Close, 0, 2));
    row(voiceform::HelpMovie, "Play/Pause/Stop/Exit/Close",
        StepList().each("click MyAudioButtons", 0, 3).same(Close, 0, 2));
    // The first two words press buttons 0 and 1; both closing words press button 2.
    row(voiceform::User, "Set Current User/Ceate a New Account/Close Windows/Exit/",
        StepList().each("click MyButtons", 0, 2).same("click MyButtons", 2, 2));
    row(voiceform::UserAdd, "OK/Cancel/Close/Exit",
        StepList().each("click MyButtons", 0, 2).same("click MyButtons", 2, 2));
    // The list has 33 steps against the 24 words written here. The first nine steps match none of
    // these words: "Previous Unit" fits step 9 and "Close" step 32. The positions are thus those
    // of a list with nine words in front of "Previous Unit".
    VoiceCommandRow& page =
        row(voiceform::MainForm,
            "Previous Unit/Next Unit/Unit Page/Backward/Forward/Home Page/Translate/"
            "Translator Inactive/Check Answers/Check Answers Inactive/Progress Report/"
            "Exit Windows/Close Window/Minimize Window/maximize window/Dictionary/Stop Audio/"
            "Play Audio/Pause Audio/Fast Forward/Fast Rewind/Send Info/Exit/Close/",
            StepList()
                .each("click ButtonTools", 0, 7)
                .same("click ButtonPrint", 0)
                .same("click ButtonControl", 3)
                .same("click ButtonUnitnavigator", 0)
                .same("click ButtonUnitnavigator", 2)
                .same("click ButtonUnitnavigator", 1)
                .same("click ButtonNavigate", 2)
                .same("click ButtonNavigate", 0)
                .same("click ButtonNavigate", 1)
                .same("down ButtonTranslate", 0)
                .same("up ButtonTranslate", 0)
                .same("down CheckCorrectAnswer", 0)
                .same("up CheckCorrectAnswer", 0)
                .same("click ButtonControl", 5)
                .same("click ButtonControl", 0, 2)
                .same("click ButtonControl", 1)
                .none()
                .same("show FormVelmoraDic", 0)
                .same("audio ButtonAudio", 2)
                .same("audio ButtonAudio", 0)
                .same("audio ButtonAudio", 1)
                .none(2)
                .same("click ButtonControl", 4)
                .same("click ButtonControl", 0, 2));
    // Phrases beginning with "Tab " or "Page " are looked up among the captions the page reports,
    // as their number is not fixed.
    page.second = VoiceSecondStep::PageTabs;
    // While free dictation is on, the heard text goes to the window's dictation handler and the
    // steps are not used.
    page.freeDictation = true;
    row(voiceform::VelmoraDic, "Exit Window/Close window/Close/Exit/", StepList().same(Close, 0, 4))
        .freeDictation = true;
    row(voiceform::Backup, "Backup/Exit Window/Close window/Close/Exit/",
        StepList().same("click CmdBackup", 0).same(Close, 0, 4));
    row(voiceform::Restore, "Restore/Exit Window/Close window/Close/Exit/",
        StepList().same("click CmdRestore", 0).same(Close, 0, 4));
    // The closing words press button 3, the same one as "Cancel" at position 3. The two background
    // words work one check button, down for active and up for inactive.
    row(voiceform::CheckMark,
        "Fore Color/back Color/Ok/Cancel/Delete/Small/Medium/Large/Background Transparent Active/"
        "Background Transparent DeActive/Exit Window/Close window/Close/Exit/",
        StepList()
            .each("click MyButtons", 0, 5)
            .each("pick MyOptionButtons", 0, 3)
            .same("down MyCheckButton", 0)
            .same("up MyCheckButton", 0)
            .same("click MyButtons", 3, 4));
    // Eleven words: three buttons, four icons picked by index, then four closing words that share
    // button 3.
    row(voiceform::Memo, "Ok/Cancel/Delete/Blue/Red/Yellow/Green/Exit Window/Close window/Close/Exit/",
        StepList()
            .each("click MyButtons", 0, 3)
            .each("pick ButtonMyIcon", 0, 4)
            .same("click MyButtons", 3, 4))
        .freeDictation = true;
    // The closing words press button 4, which is also the button of "Cancel".
    row(voiceform::Text, "Fore Color/back Color/Font/Ok/Cancel/Delete/Exit Window/Close window/Close/Exit/",
        StepList().each("click MyButtons", 0, 6).same("click MyButtons", 4, 4))
        .freeDictation = true;
    // "Yes" shares button 0 with "Ok", while "No" has button 2 of its own and not that of
    // "Cancel".
    row(voiceform::Message, "Ok/Cancel/Yes/No/Close window/Close/Exit/",
        StepList()
            .same("click MyButtons", 0)
            .same("click MyButtons", 1)
            .same("click MyButtons", 0)
            .same("click MyButtons", 2)
            .same("click MyButtons", 3, 3));
    // The six unit words have empty steps, because they name tabs; the tab captions are searched
    // for them afterwards. Only the four closing words, at positions 6 to 9, press a button.
    VoiceCommandRow& progress = row(voiceform::ProgressCheck,
                                    "Unit 1/Unit 2/Unit 3/Unit 4/Unit 1 To 4/Unit 1 To 4 Progress Bar/Close "
                                    "Window/Exit Window/Close/Exit/",
                                    StepList().none(6).same("click MyButtons", 0, 4));
    progress.second = VoiceSecondStep::ProgressTabs;
    // A closing word ends the command after its step, so the tab search does not follow it.
    progress.endAfterClose = true;
    row(voiceform::RecordVoice,
        "Ok/Cancel/Delete/Play/Pause/Stop/Record/Backward/Blue/Green/Red/Yellow/Exit Window/Close "
        "window/Close/"
        "Exit/",
        StepList()
            .each("click MyButtons", 0, 3)
            .each("audio AudioButtons", 0, 5)
            .each("pick ButtonMyIcon", 0, 4)
            .same("click MyButtons", 1, 2)
            .none(2));
    // The button indexes do not follow the order of the words: "Start" is button 2, "Exit" 1 and
    // "Delete" 0. Phrases that are role names are found in the window's list in the second step.
    row(voiceform::RolePlayStart, "Start/Exit/Delete/Play/Record/Exit Window/Close window/Close/Exit/",
        StepList()
            .same("click MyButtons", 2)
            .same("click MyButtons", 1)
            .same("click MyButtons", 0)
            .each("pick MyButtonMedia", 0, 2)
            .same("click MyButtons", 1, 4))
        .second = VoiceSecondStep::RoleNames;
    row(voiceform::ShowMsg, "Close Window/Exit Window/Exit Page/Exit/Close",
        StepList().same(Close, 0, 4).none());
    row(voiceform::ShowMsgText, "Close Window/Exit Window/Exit Page/Exit/Close",
        StepList().same(Close, 0, 4).none());
    // Opposite words can share a control: mute is one button set down or up, and "Farsi" and
    // "English" are the down and up states of another. Both zoom words click the same button.
    row(voiceform::MediaPlayer,
        "Play/Pause/Stop/Previous Subtitle/Next Subtitle/Mute Active/Mute Deactive/Zoom in/Zoom Out/Video "
        "Script/"
        "Farsi/English/Close Video Script/Close/Exit/Close Windows/Close Page/",
        StepList()
            .each("audio MyAudioButtons", 0, 3)
            .same("click MyButtons", 0)
            .same("click MyButtons", 2)
            .same("down MyButtons", 4)
            .same("up MyButtons", 4)
            .same("click MyButtons", 1, 2)
            .same("click Cmdhide", 0)
            .same("down CmdEnglishRelvano", 0)
            .same("up CmdEnglishRelvano", 0)
            .same("click HideSubtitleRelvano", 0)
            .same("click MyButtons", 3, 4));
    // Its seven steps must agree with SettingsFixedWords, since the tab captions are counted from
    // there.
    row(voiceform::Settings, "Ok/Cancel/Help/Close Windows/Exit Window/Close/Exit/",
        StepList()
            .same("click CmdOk", 0)
            .same("click CmdCancel", 0)
            .same("click CmdHelp", 0)
            .same(Close, 0, 4))
        .second = VoiceSecondStep::SettingsTab;
    return rows;
}

// The settings dialog's fixed words before its tab captions.
constexpr int SettingsFixedWords = 7;

// The words of each settings tab and what they do, by tab (1 to 5).
struct SettingsTab {
    const char* words;
    // In the order of the words above, one step for each word.
    std::vector<VoiceStep> steps;
};

// Indexed directly by tab number; the empty entry 0 only fills the place before tab 1.
const std::array<SettingsTab, 6>& settingsTabs() {
    static const std::array<SettingsTab, 6> tabs{{
        {"", {}},
        {"Using Sound Control 1/Using Sound Control 2/",
         {{"select OptionSoundControl", 0}, {"select OptionSoundControl", 1}}},
        {"Transition On/Transition Off/Black Background On/Black Background Off/Page Preview On/Page Preview "
         "Off/"
         "Internet On Startup On/Internet On Startup Off/",
         {{"select OptionTransition", 0},
          {"select OptionTransition", 1},
          {"select OptionBlackback", 0},
          {"select OptionBlackback", 1},
          {"select OptionPagePreview", 0},
          {"select OptionPagePreview", 1},
          {"select OptionInternetOnStartup", 0},
          {"select OptionInternetOnStartup", 1}}},
        {"Backup/restore/", {{"click CmdBackup", 0}, {"click CmdRestore", 0}}},
        {"Check Writing Rules On/Check Writing Rules Off/Case Sensetive On/Case Sensetive Off/",
         {{"check CheckCheckAnswerWritingRule", 0},
          {"uncheck CheckCheckAnswerWritingRule", 0},
          {"check CheckCaseSensitive", 0},
          {"uncheck CheckCaseSensitive", 0}}},
        {"Level 1/Level 2/Level 3/Play Audio in Role Play On/Play Audio In Role Play Off/Train Profile/",
         {{"select OptionRolePLay", 0},
          {"select OptionRolePLay", 1},
          {"select OptionRolePLay", 2},
          {"check CheckRolePlayAudio", 0},
          {"uncheck CheckRolePlayAudio", 0},
          {"click CmdTrainProfile", 0}}},
    }};
    return tabs;
}

void run(const contracts::VoiceCommandBinding& binding, const VoiceStep& step) {
    const auto action = binding.actions.find(step.action);
    // A window may bind only some of the actions; a missing or empty one is logged and nothing
    // runs.
    if (action == binding.actions.end() || !action->second) {
        qCInfo(lcSpeech) << "voice command: the window has no action" << step.action << step.index;
        return;
    }
    action->second(step.index);
}

// The window is still open: it exists and, when it is a window, is shown.
bool stillOpen(const contracts::VoiceCommandBinding& binding) {
    if (binding.window.isNull())
        return false;
    // An object that is not a widget has no visibility to ask for, so its existence is enough.
    const auto* widget = qobject_cast<const QWidget*>(binding.window.data());
    return widget == nullptr || widget->isVisible();
}

// Does nothing when the window has no such row of tabs or no caption matches. The captions are
// asked for at this moment, so they are those shown now.
void pickTab(const contracts::VoiceCommandBinding& binding, const QString& rowName, const QString& phrase) {
    const auto row = binding.tabRows.find(rowName);
    if (row == binding.tabRows.end() || !row->second.captions || !row->second.press)
        return;
    const int index = matchTabCaption(row->second.captions(), phrase);
    if (index >= 0)
        row->second.press(index);
}

void selectRoleName(const contracts::VoiceCommandBinding& binding, const QString& phrase) {
    const auto row = binding.tabRows.find(QStringLiteral("ListChars"));
    if (row == binding.tabRows.end() || !row->second.captions || !row->second.press)
        return;
    // Role names must match exactly, letter case and spaces included, unlike tab captions.
    const int index = int(row->second.captions().indexOf(phrase));
    if (index >= 0)
        row->second.press(index);
}

// Splits the position into three ranges: fixed words, tab captions, and the current tab's words.
// With five tabs these are 0 to 6, 7 to 11, and 12 upwards. Position 9 opens tab 3; position 14 on
// tab 2 is word 2 of that tab, "Black Background On".
void runSettings(const contracts::VoiceCommandBinding& binding, const VoiceCommandRow& row, int position) {
    if (position < 0)
        return;
    if (position < int(row.steps.size())) {
        // A position within the fixed words ends here, with or without a step.
        if (row.steps[std::size_t(position)])
            run(binding, *row.steps[std::size_t(position)]);
        return;
    }
    // The tab captions follow the fixed words, as many as the dialog shows; the current tab's
    // words follow them.
    const int tabs = binding.tabCount ? binding.tabCount() : 5;
    if (position < SettingsFixedWords + tabs) {
        run(binding, {QStringLiteral("tab TabButton1"), position - SettingsFixedWords + 1});
        return;
    }
    // The tab's words mean something only in an open dialog that can tell its current tab.
    if (!stillOpen(binding) || !binding.currentTab)
        return;
    const int tab = binding.currentTab();
    if (tab < 1 || tab >= int(settingsTabs().size()))
        return;
    const std::vector<VoiceStep>& steps = settingsTabs()[std::size_t(tab)].steps;
    // The offset depends on the number of tabs shown, so the registered list must hold as many
    // captions as tabCount reports.
    const int word = position - SettingsFixedWords - tabs;
    if (word < int(steps.size()))
        run(binding, steps[std::size_t(word)]);
}

}  // namespace

// The name serves the log lines. Index 0 is a filler, so ids count from 1 to 22; other ids give an
// empty string.
QString getFormnameByID(int formId) {
    static const std::array<const char*, 23> names{"",
                                                   "SelectBook",
                                                   "AboutUs",
                                                   "Products",
                                                   "HelpMovie",
                                                   "User",
                                                   "Useradd",
                                                   "Mainform",
                                                   "VelmoraDic",
                                                   "Backup",
                                                   "restore",
                                                   "CheckMark",
                                                   "Memo",
                                                   "text",
                                                   "Message",
                                                   "ProgressCheck",
                                                   "RecordVoice",
                                                   "RolePlayStart",
                                                   "SentencePronounce",
                                                   "Showmsg",
                                                   "ShowMsgText",
                                                   "MediaPlayer",
                                                   "settings"};
    if (formId < 1 || formId >= int(names.size()))
        return {};
    return QString::fromLatin1(names[std::size_t(formId)]);
}

// The table is built at the first call and never changed, so the returned pointer stays valid.
// Null means that the window has no row, and callers must test for it.
const VoiceCommandRow* findVoiceCommandRow(int formId) {
    static const std::vector<VoiceCommandRow> table = makeTable();
    for (const VoiceCommandRow& row : table)
        if (row.formId == formId)
            return &row;
    return nullptr;
}

// These words must be registered after the fixed words and the tab captions for runSettings to
// find their steps. A tab outside 1 to 5 gives an empty string.
QString settingsTabWords(int tab) {
    if (tab < 1 || tab >= int(settingsTabs().size()))
        return {};
    return QString::fromLatin1(settingsTabs()[std::size_t(tab)].words);
}

// "Exit/Close" and "Exit/Close/" both give two words. Empty entries between slashes are kept, so
// that positions do not shift, and an empty list gives a single empty word.
QStringList splitVoiceWords(QString list) {
    // Without the closing slash, the removal below would drop the last real word.
    if (!list.endsWith(u'/'))
        list += u'/';
    QStringList words = list.split(u'/');
    words.removeLast();  // what follows the final "/"
    return words;
}

// Outer spaces and letter case do not matter, so " Unit 1 " answers to "unit 1". The first match
// wins; -1 means none.
int matchTabCaption(const QStringList& captions, const QString& phrase) {
    const QString wanted = phrase.trimmed().toUpper();
    for (int i = 0; i < captions.size(); ++i)
        if (captions[i].trimmed().toUpper() == wanted)
            return i;
    return -1;
}

// Dictation comes first, then the settings dialog with its own layout, then the step at the
// position, and last the search by phrase. A position of -1 skips the step but still allows that
// search.
void runVoiceCommand(int formId, const contracts::VoiceCommandBinding& binding, const QString& phrase,
                     int position, bool freeDictation) {
    const VoiceCommandRow* row = findVoiceCommandRow(formId);
    if (row == nullptr)
        return;
    // In a row that takes dictation the phrase never runs a step, even when the window has set no
    // handler.
    if (freeDictation && row->freeDictation) {
        if (binding.dictation)
            binding.dictation(phrase);
        return;
    }
    if (row->second == VoiceSecondStep::SettingsTab) {
        runSettings(binding, *row, position);
        return;
    }
    // Captions spoken on a page have positions past the steps or an empty step, and go straight on
    // to the switch.
    if (position >= 0 && position < int(row->steps.size()) && row->steps[std::size_t(position)]) {
        run(binding, *row->steps[std::size_t(position)]);
        if (row->endAfterClose)
            return;
    }
    switch (row->second) {
        // "Tab 3" looks for the caption "3" in CmdTab and "Page 12" for "12" in CmdPageNumber. The
        // prefixes are case-sensitive.
        case VoiceSecondStep::PageTabs:
            if (phrase.startsWith(QStringLiteral("Tab ")))
                pickTab(binding, QStringLiteral("CmdTab"), phrase.mid(4));
            else if (phrase.startsWith(QStringLiteral("Page ")))
                pickTab(binding, QStringLiteral("CmdPageNumber"), phrase.mid(5));
            break;
        case VoiceSecondStep::ProgressTabs:
            if (stillOpen(binding)) {
                // The phrase does not tell which of the two rows it belongs to, so both are
                // searched.
                pickTab(binding, QStringLiteral("CmdTabMain"), phrase);
                pickTab(binding, QStringLiteral("CmdTab"), phrase);
            }
            break;
        case VoiceSecondStep::RoleNames: selectRoleName(binding, phrase); break;
        case VoiceSecondStep::None:
        case VoiceSecondStep::SettingsTab: break;
    }
}

}  // namespace speech
