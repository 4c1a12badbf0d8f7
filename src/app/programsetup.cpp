/*
 * Builds the program's subsystems as members, wires them to each other and runs either the
 * edition's start-up or the developer's program list. Construction only links the parts: some take
 * references to members that are built later, so none may call across before the constructor is
 * done. A start first checks the temp folder and clears settings leftovers, then gives
 * core::Startup a bundle of services whose callbacks lead back into these members. Pack, design
 * mode and voice availability are read when a start runs, so they must be chosen before it. Unless
 * the caller passes its own end, core_ gets terminate(), which leaves the process without running
 * this object's destructor.
 */
#include "app/programsetup.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "app/userfolders.h"
#include "core/startup/startup.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/extractors.h"
#include "launcher/developer/formselectprogram.h"
#include "platform/files/atomicsave.h"
#include "platform/media/mediawarmup.h"
#include "platform/runtime/singleinstance.h"
#include "skins/button/button.h"

namespace app {

// Members are built in the order the header declares them, whatever the order here. speech_
// receives learners_, and movies_ receives pageWindow_, before those exist, so they may keep the
// reference but not use it yet. Moving a member in the header changes what is ready when:
// pageWindow_ and startPage_, for example, need neighbours_ built before them.
ProgramSetup::ProgramSetup(int editionId, QString programFolder, Terminate onTerminate)
    : editionId_(editionId),
      programFolder_(std::move(programFolder)),
      core_(QString::fromUtf16(ProgramTitle),
            onTerminate ? std::move(onTerminate) : Terminate([this] { terminate(); })),
      persian_(core_.paths),
      bookmarks_(core_.paths,
                 [] {
                     // Read at each call, so the file names follow the edition that the
                     // application state holds at that moment, not the one at construction.
                     const core::EditionSetup& edition = core::appState().edition;
                     return coursedata::BookmarkFileNames{edition.tagFileName, edition.tagDatesFileName};
                 }),
      speech_(editionId, core_, sound_, learners_),
      movies_(core_, persian_.shaper, sound_, speech_, pageWindow_),
      learners_(core_, speech_, movies_.mediaViewers, pageWindow_),
      dictionary_(core_, persian_.shaper, sound_, speech_, movies_.mediaViewers),
      startPageWindows_({core_.settings,
                         core_.messages,
                         movies_.mediaViewers,
                         core_.volumes,
                         &core_.paths,
                         {},
                         {},
                         &speech_.voiceCommands}),
      editor_(core_, speech_, dictionary_.windows),
      neighbours_{.startPage = startPage_,
                  .pageWindow = pageWindow_,
                  .launcherWindows = startPageWindows_,
                  .learners = learners_.windows,
                  .dictionary = dictionary_.windows,
                  .wordSounds = dictionary_.wordSounds,
                  .movies = movies_.movieWindows,
                  .mediaViewers = movies_.mediaViewers,
                  .rolePlay = movies_.rolePlayWindows,
                  .sentenceWindow = speech_.sentenceWindows,
                  .pronunciationWindow = speech_.pronunciationWindows,
                  .recorder = speech_.recorderWindows,
                  .folderChooser = startPageWindows_,
                  .voiceCommands = speech_.voiceCommands,
                  .editor = editor_.editor},
      pageWindow_(pageWindowServices(), neighbours_),
      startPage_(core_.settings, launchServices()),
      grammarProgram_(core_.disc, core_.messages, core_.registryAccess, processStarter_),
      mediaWarmUp_([this](const QWidget& window) { return pageWindow_.isPageWindow(window); },
                   &platform::startMediaWarmUp) {
    // Handed over here and not in startPage_'s constructor call, because grammarProgram_ is built
    // after the start page.
    startPage_.setGrammarProgram([this] { grammarProgram_.start(); });
    core_.messages.setVoiceCommandHub(&speech_.voiceCommands);
    // This pointer is static to the button class and points into this object, so the destructor
    // has to take it back.
    skins::Button::setProgramVoiceCommandWindow(&speech_.voiceCommands);
    // A right click on the hub pops the popup holder's "VoiceCommand" menu.
    speech_.voiceCommands.setPopupMenu(
        [this](QPoint at) { startPage_.popupVoiceCommandMenu(&speech_.voiceCommandMenu, at); });
}

// Runs while pageWindow_ is still being constructed, as its argument. The members read here are
// built earlier; of pageWindow_ itself only the address may be taken.
player::FormMainServices ProgramSetup::pageWindowServices() {
    player::FormMainServices services(core_.paths, core_.settings, core_.messages, sound_.clips);
    services.ensureCourseDisc = [this](int style) { return core_.disc.ensureCourseDisc(style); };
    services.waveOutVolume = &sound_.waveOutVolume;
    services.dialogs = &core_.dialogs;
    services.shaper = &persian_.shaper;
    services.bookmarks = &bookmarks_;
    // The bookmark list goes to its page through the page window's opener, built with these.
    services.bookmarkListHost = &pageWindow_;
    return services;
}

// Runs as an argument of startPage_'s constructor, when core_, persian_ and neighbours_ are
// already built. The two callbacks capture this and do their work only when called.
launcher::LaunchServices ProgramSetup::launchServices() {
    return {core_.messages,     core_.disc,
            core_.displayModes, core_.exit,
            neighbours_,        [this] { loadPersianCharTable(); },
            &persian_.shaper,   [this](int number) { return core_.messageTexts.getMessageText(number); }};
}

void ProgramSetup::loadVoiceCommandHub(bool load) {
    speech_.loadVoiceCommandHub(load);
}

// The one way to load the table for the start page, the start-up and the developer list, so that
// each of them reports through the same message boxes.
void ProgramSetup::loadPersianCharTable() {
    persian_.load(core_.messages);
}

ProgramSetup::~ProgramSetup() {
    // Buttons can outlive this object, and a later one must not reach the destroyed voice-command
    // hub through the static pointer.
    skins::Button::setProgramVoiceCommandWindow(nullptr);
}

void ProgramSetup::terminate() {
    // End at once, as the program always did: no window gets its closing events. What the
    // run leaves behind goes first: its temp folder and its instance lock.
    temp_.remove();
    // The lock is held by a unique_ptr whose destructor will not run after _Exit, so it is
    // released by hand.
    instance_.reset();
    // _Exit need not flush the C streams, so output still buffered would be lost without this.
    std::fflush(nullptr);
    std::_Exit(0);
}

// True tells only that the preparation succeeded and the start-up was run; how the start-up itself
// went is not reported here.
bool ProgramSetup::start() {
    if (!prepareStart())
        return false;
    core::Startup(startupServices()).main(startupEnvironment());
    return true;
}

bool ProgramSetup::startDeveloperSelection() {
    if (!prepareStart())
        return false;
    // Prepares the run without starting an edition; that waits until the list's callback calls
    // startEdition.
    core::Startup(startupServices()).prepareRun(startupEnvironment());
    developerWindow_ = std::make_unique<launcher::FormSelectProgram>(
        launcher::DeveloperPrograms::Services{
            core_.settings,
            // A start that ends (a missing library, a cancelled disc prompt, learners' data that
            // another program keeps) returns to the list.
            [this] {
                core_.exit.runReturningOnEnd([this] {
                    // Services and environment are built anew for each start from the list.
                    // Learner data is claimed only when startEdition reports success, so a start
                    // that fails claims nothing.
                    if (core::Startup(startupServices()).startEdition(startupEnvironment()))
                        core_.learnerFolders.claimLearnerData();
                });
            },
            [this] { loadPersianCharTable(); },
            [this](bool waveDevice) { pageWindow_.setWaveDeviceServes(waveDevice); }},
        [this] { core_.exit.exitProgram(); });
    developerWindow_->formLoad();
    developerWindow_->show();
    return true;
}

// What every start needs first: the run's private temp folder (none: the run does not start)
// and no settings-store leftovers.
bool ProgramSetup::prepareStart() {
    // Checked before anything else, because the temp folder's path goes into the start-up
    // environment.
    if (!temp_.isValid()) {
        std::fprintf(stderr, "courseplayer: cannot create a private temp folder\n");
        return false;
    }
    removeSettingsLeftovers();
    return true;
}

// A save of the settings store killed half-way can leave a full copy beside it, password
// hashes included.
void ProgramSetup::removeSettingsLeftovers() {
    // The leftovers are looked for in the store's own folder and under its file name alone, so
    // other files there are not named for removal.
    const QFileInfo settingsStore(registryFile());
    platform::removeAtomicSaveLeftovers(settingsStore.absolutePath(), {settingsStore.fileName()});
}

// Takes a snapshot of the choices made so far. An empty pack_ is passed on as empty, which leaves
// the build's pack in force.
core::StartupEnvironment ProgramSetup::startupEnvironment() const {
    core::StartupEnvironment environment;
    environment.programFolder = programFolder_;
    environment.tempFolder = temp_.path();
    environment.appDataFolder = dataFolder();
    environment.editionId = editionId_;
    environment.pack = pack_;
    environment.designMode = designMode_;
    environment.voiceCommandAvailable = voiceCommandsAvailable_;
    // Without a primary screen, the size and the 96 dpi flag keep the defaults of
    // StartupEnvironment.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        environment.screenSize = screen->geometry().size();
        // Both axes must round to 96: 96.4 by 95.8 counts as 96 dpi, while 120 by 120 does not.
        environment.displayAt96Dpi =
            qRound(screen->logicalDotsPerInchX()) == 96 && qRound(screen->logicalDotsPerInchY()) == 96;
    }
    return environment;
}

// The fields are filled by position, so the order must match StartupServices. The callbacks
// capture this, so the bundle must not be used after this object is gone.
core::StartupServices ProgramSetup::startupServices() {
    return core::StartupServices{core_.messages,
                                   core_.settings,
                                   core_.paths,
                                   core_.exit,
                                   core_.learnerFolders,
                                   core_.fonts,
                                   startPage_,
                                   core_.disc,
                                   core_.componentChecks,
                                   [this](qint32 edition) {
                                       // The run's own lock: the developer's list starts the
                                       // edition once more.
                                       if (instance_ && instance_->isFirst() && instanceEdition_ == edition)
                                           return false;
                                       // The new lock is made before the assignment destroys the
                                       // old one. Without the check above, starting edition 3
                                       // twice from the list would set the second lock against the
                                       // run's own first one. Going from edition 3 to 5 makes the
                                       // lock of 5, then releases that of 3.
                                       instance_ = std::make_unique<platform::SingleInstance>(
                                           QStringLiteral("courseplayer-edition-%1").arg(edition));
                                       // Kept beside the lock so that the next call can tell
                                       // whether instance_ belongs to the edition it asks for.
                                       instanceEdition_ = edition;
                                       // True means that another instance already holds this
                                       // edition's lock.
                                       return !instance_->isFirst();
                                   },
                                   [this] { loadPersianCharTable(); },
                                   [this](const QString& entry, const QString& output) {
                                       // Whether the archive is inverted is read at each
                                       // extraction, from the edition that is current then.
                                       return coursedata::extractContentFile(
                                           core_.paths, entry, output,
                                           QLatin1String(coursedata::ContentIndexName),
                                           QLatin1String(coursedata::ContentDataName),
                                           core::appState().edition.invertedArchive);
                                   },
                                   {},
                                   [this] { loadVoiceCommandHub(true); }};
}

}  // namespace app
