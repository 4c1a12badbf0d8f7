#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "contracts/voicecommandhub.h"

namespace speech {

// `VoiceCommandFormId`: the ids under which the windows register their spoken words.
namespace voiceform {
constexpr int SelectBook = 1;
constexpr int AboutUs = 2;
constexpr int Products = 3;
constexpr int HelpMovie = 4;
constexpr int User = 5;
constexpr int UserAdd = 6;
constexpr int MainForm = 7;
constexpr int VelmoraDic = 8;
constexpr int Backup = 9;
constexpr int Restore = 10;
constexpr int CheckMark = 11;
constexpr int Memo = 12;
constexpr int Text = 13;
constexpr int Message = 14;
constexpr int ProgressCheck = 15;
constexpr int RecordVoice = 16;
constexpr int RolePlayStart = 17;
constexpr int SentencePronounce = 18;
constexpr int ShowMsg = 19;
constexpr int ShowMsgText = 20;
constexpr int MediaPlayer = 21;
constexpr int Settings = 22;
}  // namespace voiceform

// `GetFormnameByID`: the window's name in the hub's log; empty for any id but 1 to 22.
QString getFormnameByID(int formId);

// One action of a row: the name the window binds ("click MyButtons", "pick ButtonMyIcon",
// "down MyCheckButton", "audio AudioButtons", "close", "select OptionTransition", "check …",
// "uncheck …") and the control index it runs with.
struct VoiceStep {
    QString action;
    int index = 0;
};

// What a row does after its first step.
enum class VoiceSecondStep {
    None,
    PageTabs,      // "Tab " and "Page " words pick a lesson-part tab or a page button
    ProgressTabs,  // any other word picks a main tab, then a sub-tab, of the open report
    RoleNames,     // a word equal to a role name selects it in the role list
    SettingsTab,   // the current tab's words set its options while the dialog is open
};

// One row of the voice-command table: the window's id, its words (the fixed part, as the
// window registers it) and the action of each word position (none where the row has none).
struct VoiceCommandRow {
    int formId = 0;
    QString words;
    std::vector<std::optional<VoiceStep>> steps;
    VoiceSecondStep second = VoiceSecondStep::None;
    bool freeDictation = false;   // a dictated phrase goes to the window's text box
    bool logPhraseAfter = false;  // the phrase is logged again after the action
    bool endAfterClose = false;   // the report's closing words end the command
};

// The row of window `formId`; nullptr for an id without one (18, and ids outside 1 to 22).
const VoiceCommandRow* findVoiceCommandRow(int formId);

// The words of the settings dialog's tab `tab` (1 to 5), each followed by "/".
QString settingsTabWords(int tab);

// `VoiceCommandWords`: the list with a missing final "/" added, split at every "/", empty
// words kept.
QStringList splitVoiceWords(QString list);

// Tab matching: the first caption that, trimmed and upper-cased, equals the phrase trimmed
// and upper-cased; -1 when none does.
int matchTabCaption(const QStringList& captions, const QString& phrase);

// `DoCommand` after its log line: runs what the word at `position` (-1: no word of the list)
// of window `formId` does, through the window's binding. With free dictation the phrase goes
// to the four windows that take dictation instead. A step the window has not bound is skipped.
void runVoiceCommand(int formId, const contracts::VoiceCommandBinding& binding, const QString& phrase,
                     int position, bool freeDictation);

}  // namespace speech
