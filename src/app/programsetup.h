#pragma once
#include <memory>

#include "app/afterfirstpaint.h"
#include "app/moviedialogs.h"
#include "app/pageroleplaylink.h"
#include "app/speechobjectdialogs.h"
#include "app/voicecommandmenu.h"
#include "core/checks/componentchecks.h"
#include "core/checks/componentprobe.h"
#include "core/checks/displaymodes.h"
#include "core/disc/coursedisc.h"
#include "core/learners/learnerfolders.h"
#include "core/messages/messagetexts.h"
#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/startup/programexit.h"
#include "core/startup/startup.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianchartableloader.h"
#include "coursedata/persian/persianshaper.h"
#include "desktop/dialogs/qtcommondialogs.h"
#include "desktop/messages/systemmessageboxes.h"
#include "desktop/windows/windowowners.h"
#include "dictionary/window/dictionarywindows.h"
#include "dictionary/wordsounds.h"
#include "editor/dialogs/objectdialogs.h"
#include "editor/pageeditorservice.h"
#include "launcher/developer/formselectprogram.h"
#include "launcher/partner/grammarprogram.h"
#include "launcher/startpage/formselectbook.h"
#include "launcher/windows/startpagewindows.h"
#include "learners/window/learnerwindows.h"
#include "movies/moviewindows.h"
#include "movies/roleplay/movierolelines.h"
#include "movies/roleplay/roleplaywindows.h"
#include "movies/viewers/mediaviewerwindows.h"
#include "platform/drives/mountedvolumes.h"
#include "platform/fonts/programfonts.h"
#include "platform/media/clipplayer.h"
#include "platform/media/waveoutvolume.h"
#include "platform/registry/registry.h"
#include "platform/runtime/privatetempfolder.h"
#include "platform/runtime/singleinstance.h"
#include "player/pagewindowopener.h"
#include "skins/messageform/programmessageboxes.h"
#include "speech/pronunciation/pronunciationwindows.h"
#include "speech/recognition/sr.h"
#include "speech/recognition/srlistener.h"
#include "speech/sentence/sentencewindows.h"
#include "speech/voicecommand/voicecommandwindows.h"

namespace app {

// Builds the program's services on this machine's folders and wires them together:
// the settings stores under the user's config folder, learner data under the user's data
// folder, a private temp folder for the run, the single-instance lock of the edition.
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
    skins::ProgramMessageBoxes& messageBoxes() { return messages_; }
    // The learner windows, for scripted runs that answer them (setShownHook).
    learners::LearnerWindows& learnerWindows() { return learnerWindows_; }
    // The movie players, for scripted runs that answer them (setShownHook).
    movies::MovieWindows& movieWindows() { return movieWindows_; }
    // The role-play windows, for scripted runs that answer them (setShownHook).
    movies::RolePlayWindows& rolePlayWindows() { return rolePlayWindows_; }
    // The help viewers, for scripted runs that answer them (setShownHook).
    movies::MediaViewerWindows& mediaViewers() { return mediaViewers_; }
    // The dictionary windows, for scripted runs that answer them (setShownHook).
    dictionary::DictionaryWindows& dictionaryWindows() { return dictionaryWindows_; }
    // The start page's own windows and the folder chooser, for scripted runs (setShownHook).
    launcher::StartPageWindows& startPageWindows() { return startPageWindows_; }
    // The pronunciation windows, for scripted runs that answer them (setShownHook).
    speech::PronunciationWindows& pronunciationWindows() { return pronunciationWindows_; }
    // The voice-command hub, loaded only while both voice-command switches are on.
    speech::VoiceCommandWindows& voiceCommands() { return voiceCommands_; }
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
    // What the speech recogniser needs of the program: the sentence window's and the settings
    // dialog's (its engine list and engine dialogs).
    speech::SrServices srServices();
    speech::SentenceWindowServices sentenceWindowServices();
    movies::MovieRoleLinks movieRoleLinks();
    // The pronunciation windows' recogniser and wave-audio devices (at the program's output level).
    speech::PronunciationServices pronunciationServices();
    speech::VoiceComparisonServices voiceComparisonServices();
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
    platform::Registry registry_;
    core::RegistryAccess registryAccess_;
    core::SettingsStores settings_;
    core::PathManager paths_;
    desktop::SystemMessageBoxes plainBoxes_;  // the plain system box
    skins::ProgramMessageBoxes messages_;  // the program's own box over it
    platform::ProgramFonts fonts_;
    core::ProgramExit exit_;
    core::LearnerFolders learnerFolders_;
    platform::MountedVolumes volumes_;
    core::CourseDisc disc_;
    desktop::QtCommonDialogs dialogs_;
    core::SystemComponentProbe componentProbe_;
    core::ComponentChecks componentChecks_;
    core::ScreenDisplaySettings displaySettings_;
    core::DisplayModes displayModes_;
    coursedata::PersianCharTable persianTable_;
    coursedata::PersianCharTableLoader persianLoader_;
    coursedata::PersianShaper persianShaper_;
    platform::WaveOutVolume waveOutVolume_;  // the program's output level
    platform::ClipPlayer clips_;             // the program's clip player
    dictionary::DictionaryWordSounds wordSounds_;
    coursedata::Bookmarks bookmarks_;  // the learner's bookmark files
    speech::SpeechEngineCheckOnce speechEngineCheck_;  // the core's engine check, once per run
    speech::VoiceCommandWindows voiceCommands_;        // the voice-command hub
    VoiceCommandMenuLink voiceCommandMenu_{voiceCommands_};  // its popup menu's ticks
    core::MessageTexts messageTexts_;  // the numbered texts of "msg.bin" and the string resources
    learners::LearnerWindows learnerWindows_;
    movies::MovieWindows movieWindows_;
    PageRolePlayLink pageRolePlay_;            // the page window's role play, for the windows
    movies::RolePlayWindows rolePlayWindows_;  // the role-play start and test windows
    movies::MediaViewerWindows mediaViewers_;  // the help viewers and the web-link opener
    dictionary::DictionaryWindows dictionaryWindows_;
    launcher::StartPageWindows startPageWindows_;
    editor::EditorObjectDialogs objectDialogs_;         // the page editor's object dialogs
    speech::RecorderWindows recorderWindows_;           // `FormRec` of a Record object
    SpeechObjectDialogs speechDialogs_;                 // the speech dialogs the page editor opens
    MovieObjectDialogs movieDialogs_;                   // the film's and the role play's
    editor::PageEditorService editor_;                  // the page editor in the page window
    speech::SentenceWindows sentenceWindows_;
    speech::PronunciationWindows pronunciationWindows_;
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
