#pragma once
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace platform {
class ProgramFonts;
}

namespace core {

class ComponentChecks;
class CourseDisc;
class LauncherService;
class LearnerFolders;
class MessageBoxes;
class PathManager;
class ProgramExit;
class SettingsStores;

// The services the start-up calls; the application wires them.
struct StartupServices {
    MessageBoxes& messages;
    SettingsStores& settings;
    PathManager& paths;
    ProgramExit& exit;
    LearnerFolders& learnerFolders;
    platform::ProgramFonts& fonts;
    LauncherService& launcher;
    CourseDisc& disc;
    ComponentChecks& checks;
    // True when another instance runs the given edition already.
    std::function<bool(qint32 editionId)> isOtherInstanceRunning;
    // Loads the Persian shaping table; empty until the shaping module is wired in.
    std::function<void()> loadPersianCharTable;
    // Takes a file out of the course text archive ("index.COX" + "Joined.COD") to the output
    // path; the output path, or empty when the archive has no such entry. Empty: no archive.
    std::function<QString(const QString& entryName, const QString& outputPath)> extractContentFile;
    // True when a system library of that file name can be loaded. Empty: asks the loader.
    std::function<bool(const QString& fileName)> systemLibraryExists;
    // Loads the voice-command hub (hidden); empty: no hub.
    std::function<void()> loadVoiceCommandHub;
};

// What the host knows of this machine and run.
struct StartupEnvironment {
    QString programFolder;  // the executable's folder
    QString tempFolder;     // this run's private temp folder
    QString appDataFolder;  // the program's per-user application-data folder
    qint32 editionId = 1;   // the build's edition, or the one chosen at run time
    qint16 packNumber = 6;  // the build's pack of the multi-pack edition 10
    // A run of another pack (chosen on the command line): the edition's pack code in place of
    // the one its start routine sets (edition 10's build pack among them); for an edition
    // without a pack code, the PackNumber its routine starts with (the partner versions).
    std::optional<qint16> pack;
    QSize screenSize;       // in pixels
    bool displayAt96Dpi = true;
    bool designMode = false;  // the edition starts as the page editor (design mode)
    // Voice commands available in this run (`VoiceCommandAvailable`): the Windows builds had
    // them off in every edition; a run asked for them keeps them on in every edition and pack.
    // The learner then turns them on in the settings (level 2 or 3, "Voice Command").
    bool voiceCommandAvailable = false;
};

// Start-up: Main prepares the values that do not depend on the edition, runs the edition's
// start routine (which ends with the start page open) and finishes with the sound-control
// choice, the learner folders (and the leftovers of saves killed in them) and the Persian
// shaping table.
class Startup {
public:
    explicit Startup(StartupServices services);

    void main(const StartupEnvironment& environment);

    // The values Main sets before any start routine: the run's folders, the archive names, the
    // screen size, the built-in learner and the edition. The developer program list runs it
    // once, then a start routine per button.
    void prepareRun(const StartupEnvironment& environment);

    // The start routine of appState().edition.editionId, as Main calls it or, with
    // DeveloperMode on, the developer program list. False when the program ended in it (a
    // second instance, a missing resource library, a cancelled disc prompt, a failed check)
    // or when the edition has no such routine.
    bool startEdition(const StartupEnvironment& environment);

private:
    StartupServices s_;
};

}  // namespace core
