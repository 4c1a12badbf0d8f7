#pragma once
#include <QString>
#include <optional>

namespace core {
class SettingsStores;
}

// What the media path dialog `FormCDPath` decides, apart from its window: whether a folder holds
// a copy of a course disc, what the stored choice is, and the checks and stores of its OK.
namespace launcher {

// True when at least one of the disc-copy markers "autorun.exe", "123.tzh\setup.exe" and
// "123.tzh\wav\STU0L0R000.wav" can be opened for reading below the folder (names matched
// without regard to case).
bool holdsDiscCopy(const QString& folder);

// A folder the chooser gave for a disc's box: its text with a trailing separator when it holds
// a disc copy; none when it does not.
std::optional<QString> acceptChosenFolder(const QString& chosenFolder);

// The choice as stored for the edition.
struct MediaPathSettings {
    bool runFromHard = false;  // "RunFromHard"
    QString hardPath1;         // "HardPath1"
    QString hardPath2;         // "HardPath2"
};
MediaPathSettings readMediaPathSettings(core::SettingsStores& settings, qint32 editionId);

// The dialog's state when OK is pressed.
struct MediaPathRequest {
    bool runFromHard = false;  // the box is ticked
    QString textPath1;
    QString textPath2;
    bool twoDiscs = false;  // the second folder row is shown
};

struct MediaPathOutcome {
    bool stored = false;  // the dialog closes
    QString message;      // what the program's box says when nothing was stored
    // The folder boxes' texts afterwards: the first always, the second when it was checked,
    // gets its trailing separator.
    QString textPath1;
    QString textPath2;
};

// `CmdOk_Click` without the window: checks the folders, stores "RunFromHard" and the folders
// (or "RunFromHard" "False" alone when the box is not ticked) and sets `RunFromCD` for the run.
// An empty folder box is refused like a folder without a disc copy, instead of standing for
// the file system's root. Nothing is stored and `RunFromCD` keeps its value when a folder is
// refused; when the store cannot be written, what was written is put back and the old settings
// stay in force.
MediaPathOutcome applyMediaPath(core::SettingsStores& settings, qint32 editionId,
                                const MediaPathRequest& request);

}  // namespace launcher
