#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "app/afterfirstpaint.h"
#include "app/setup/dictionarysetup.h"
#include "app/setup/editorsetup.h"
#include "app/setup/learnersetup.h"
#include "app/setup/moviesetup.h"
#include "app/setup/persiantext.h"
#include "app/setup/programcore.h"
#include "app/setup/programsound.h"
#include "app/setup/speechsetup.h"
#include "contracts/neighbours.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "desktop/windows/windowowners.h"
#include "launcher/partner/grammarprogram.h"
#include "launcher/startpage/formselectbook.h"
#include "launcher/windows/startpagewindows.h"
#include "platform/runtime/privatetempfolder.h"
#include "player/pagewindowopener.h"

namespace core {
struct StartupEnvironment;
struct StartupServices;
}  // namespace core
namespace launcher {
class FormSelectProgram;
}
namespace platform {
class SingleInstance;
}

namespace app {

// Builds the program's services on this machine's folders and wires them together:
// the settings stores under the user's config folder, learner data under the user's data
// folder, a private temp folder for the run, the single-instance lock of the edition. Each
// subsystem's part is set up in app/setup/; this class holds them, the neighbours they reach
// each other through, the start page and the page window.
class ProgramSetup {
public:
    // The title of a plain message box that names none.
    static constexpr const char16_t* ProgramTitle = u"Course Player";

    // How the program ends once its exit has freed what it holds. The program's own ends the
    // process at once; a test passes one that records the end and returns.
    using Terminate = core::ProgramExit::Terminate;

    // `programFolder`: the folder the program runs from (its "Res" folder lies there).
    // `onTerminate`: empty for the program's own end.
    ProgramSetup(int editionId, QString programFolder, Terminate onTerminate = {});
    ~ProgramSetup();

    // Starts the edition as this pack instead of its build's (the command line's choice).
    void choosePack(qint16 pack) { pack_ = pack; }
    // Runs the start-up; false when the temp folder cannot be made.
    bool start();
    // The edition starts as the page editor, reading the course from the program folder, as
    // the developer list's "Design" box starts it. Before start().
    void startInDesignMode() { designMode_ = true; }
    // The developer's program list instead of the edition's start-up: any edition starts from
    // it, and closing it ends the program. False when the temp folder cannot be made.
    bool startDeveloperSelection();
    launcher::FormSelectProgram* developerWindow() const { return developerWindow_.get(); }

    // The program's message boxes, for scripted runs that answer them (setAnswerHook).
    skins::ProgramMessageBoxes& messageBoxes() { return core_.messages; }
    // The learner windows, for scripted runs that answer them (setShownHook).
    learners::LearnerWindows& learnerWindows() { return learners_.windows; }
    // The movie players, for scripted runs that answer them (setShownHook).
    movies::MovieWindows& movieWindows() { return movies_.movieWindows; }
    // The role-play windows, for scripted runs that answer them (setShownHook).
    movies::RolePlayWindows& rolePlayWindows() { return movies_.rolePlayWindows; }
    // The help viewers, for scripted runs that answer them (setShownHook).
    movies::MediaViewerWindows& mediaViewers() { return movies_.mediaViewers; }
    // The dictionary windows, for scripted runs that answer them (setShownHook).
    dictionary::DictionaryWindows& dictionaryWindows() { return dictionary_.windows; }
    // The start page's own windows and the folder chooser, for scripted runs (setShownHook).
    launcher::StartPageWindows& startPageWindows() { return startPageWindows_; }
    // The pronunciation windows, for scripted runs that answer them (setShownHook).
    speech::PronunciationWindows& pronunciationWindows() { return speech_.pronunciationWindows; }
    // The voice-command hub, loaded only while both voice-command switches are on.
    speech::VoiceCommandWindows& voiceCommands() { return speech_.voiceCommands; }
    // The hub's load as the start routine and the settings dialog's "Ok" ask for it.
    void loadVoiceCommandHub(bool load);
    // Voice commands available in this run (before start()); the learner turns them on in the
    // settings.
    void setVoiceCommandsAvailable(bool available) { voiceCommandsAvailable_ = available; }

private:
    [[noreturn]] void terminate();
    bool prepareStart();
    void removeSettingsLeftovers();
    core::StartupEnvironment startupEnvironment() const;
    core::StartupServices startupServices();
    player::FormMainServices pageWindowServices();
    launcher::LaunchServices launchServices();
    // `Module3.LoadPersianCharTable`, with what it reports shown in the program's message box.
    void loadPersianCharTable();

    int editionId_;
    std::optional<qint16> pack_;  // none: the build's pack
    QString programFolder_;
    bool designMode_ = false;
    bool voiceCommandsAvailable_ = false;
    desktop::ModalWindowOwners windowOwners_;  // every modal window stands above its owner
    platform::PrivateTempFolder temp_;
    std::unique_ptr<platform::SingleInstance> instance_;
    qint32 instanceEdition_ = 0;  // the edition whose lock instance_ is
    ProgramCore core_;
    PersianText persian_;
    ProgramSound sound_;
    coursedata::Bookmarks bookmarks_;  // the learner's bookmark files
    SpeechSetup speech_;
    MovieSetup movies_;
    LearnerSetup learners_;
    DictionarySetup dictionary_;
    launcher::StartPageWindows startPageWindows_;
    EditorSetup editor_;
    // Every window one subsystem opens in another. The page window and the start page are
    // built after it with it, and it names them before they are built: nothing calls a
    // neighbour while the program is being set up.
    contracts::Neighbours neighbours_;
    player::PageWindowOpener pageWindow_;
    launcher::FormSelectBook startPage_;
    launcher::ProcessStarter processStarter_;
    // The partner packs' grammar element.
    launcher::GrammarProgram grammarProgram_;
    std::unique_ptr<launcher::FormSelectProgram> developerWindow_;  // a developer run's first window
    // Qt Multimedia's backend starts on a thread of its own once the page window is on the
    // screen, so that the first film or sound of a page finds it ready. Not at the start page:
    // the backend's libraries, registry and plugins take some 45 MB that a learner who only
    // looks at the start page should not pay for.
    AfterFirstPaint mediaWarmUp_;
};

}  // namespace app
