#pragma once
#include <QString>
#include <QStringList>

namespace core {
class SettingsStores;
}

namespace learners {

// The entries of the page-preview size list, in list order; stored without the "%".
inline const QStringList PagePreviewSizes{QStringLiteral("100%"), QStringLiteral("75%"),
                                          QStringLiteral("50%"), QStringLiteral("25%")};

// `PlayerOptions`: the player options as the settings dialog shows them, read from the program
// settings when the dialog opens and written back only by "Ok". Five flags are stored inverted
// (True means the feature is off); the fields here hold what the controls show.
struct PlayerOptions {
    bool soundControl2 = false;       // "WMP"
    bool transitionOn = true;         // "Transition", inverted
    bool blackBackOn = true;          // "OptionBlackBack", inverted
    bool pagePreviewOn = true;        // "OptionPagePreview", inverted
    bool internetOnStartupOn = true;  // "InternetOnStartup", inverted
    int pagePreviewSize = 0;          // index into PagePreviewSizes; -1 none chosen
    bool checkWritingRules = false;   // "CheckAnswerWritingRule"
    bool caseSensitive = false;       // "CheckCaseSensitive"
    int rolePlayLevel = 0;            // "OptionRolePLay" less one: 0 … 2; -1 none chosen
    bool playRolePlayAudio = true;    // "PlayRolePlayAudio", inverted
    bool voiceCommand = false;        // "VoiceCommand"
    QString engine;                   // "SRVErsion"; empty: none chosen (the stored name stays)

    bool operator==(const PlayerOptions&) const = default;
};

// The engine named when "SRVErsion" is empty.
QString storedEngineName(const core::SettingsStores& settings);

// A stored text read as a number: its leading numeric part rounded to a whole number; no
// number reads as 0.
int leadingNumber(const QString& text);

// The page-preview entry a stored text selects: 0 and 100 the first, 75, 50 and 25 theirs,
// -1 for any other number.
int pagePreviewIndex(const QString& stored);

// Every option from the stores (the engine is the stored name; the dialog keeps it only when
// the list holds it).
PlayerOptions readPlayerOptions(const core::SettingsStores& settings);

// Writes the options as "Ok" does, in its order: the flags ("PlayVoiceCommands" True after
// "VoiceCommand" False), "PagePrevPrecent", "OptionRolePLay" when a level is chosen, and
// "SRVErsion" when engines are chosen by name and one is selected. They are one save of the
// store: all of them land, or (false) none does and the store keeps the options it had.
bool writePlayerOptions(core::SettingsStores& settings, const PlayerOptions& options,
                        bool chooseEngineByName);

// The options "Ok" stores when the stores may have changed since the dialog read them (another
// program's settings dialog, say): each option the learner changed in the dialog (`shown`
// differs from `read`) as shown, every other one as the store holds it now (`stored`), so that
// "Ok" never writes back a value the dialog only read before another program changed it.
PlayerOptions mergePlayerOptions(const PlayerOptions& read, const PlayerOptions& shown, const PlayerOptions& stored);

// What the dialog says when "Ok" could not store the options: what and where.
QString optionsNotSavedText(const QString& storeFile);

// `VoiceCommandOn` after "Ok": the stored "VoiceCommand" flag when the stored level is "2" or
// "3", else False.
bool voiceCommandOnAfterOk(const core::SettingsStores& settings);

}  // namespace learners
