#include "app/programsetup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "app/userfolders.h"
#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/extractors.h"
#include "launcher/allpacks/formpopup.h"
#include "platform/files/atomicsave.h"
#include "platform/media/mediaplayerdevice.h"
#include "platform/media/mediawarmup.h"
#include "platform/media/waveaudiodevice.h"
#include "speech/audio/recordingtemplate.h"
#include "skins/button/button.h"

namespace app {

ProgramSetup::ProgramSetup(int editionId, QString programFolder, Terminate onTerminate)
    : editionId_(editionId),
      programFolder_(std::move(programFolder)),
      registry_(registryFile(), machineKeysFile()),
      registryAccess_(registry_),
      settings_(registryAccess_),
      paths_(settings_),
      plainBoxes_(QString::fromUtf16(ProgramTitle)),
      messages_(plainBoxes_, settings_),
      exit_(messages_, paths_, fonts_,
            onTerminate ? std::move(onTerminate) : Terminate([this] { terminate(); })),
      learnerFolders_(settings_, messages_, exit_),
      disc_(volumes_, messages_, settings_, exit_),
      componentChecks_(messages_, exit_, componentProbe_),
      displayModes_(displaySettings_),
      persianLoader_(persianTable_, paths_),
      persianShaper_(persianTable_),
      clips_(std::make_unique<platform::WaveAudioDevice>()),
      wordSounds_(paths_, clips_),
      bookmarks_(paths_),
      speechEngineCheck_([this] { componentChecks_.checkSpeechEngine(); }),
      voiceCommands_({[this] { return srServices(); },
                      [this](const QString& key) { return settings_.getProgramFlag(key); },
                      [this](const QString& key, bool value) { settings_.setProgramFlag(key, value); },
                      [] { return core::appState().edition.resourceDllHandle.get(); },
                      {}}),
      messageTexts_(disc_, paths_),
      learnerWindows_({settings_,
                       paths_,
                       messages_,
                       [this](int number) { return messageTexts_.getMessageText(number); },
                       voiceCommands_,
                       {},
                       &dialogs_,
                       speech::srListenerFactory([this] { return srServices(); }),
                       &mediaViewers_,
                       [this](bool load) { loadVoiceCommandHub(load); }}),
      movieWindows_({paths_,
                     messages_,
                     persianShaper_,
                     rolePlayWindows_,
                     voiceCommands_,
                     [] { return std::make_unique<platform::MediaPlayerDevice>(); },
                     {},
                     [this](const QString& moviePath) { movieWindows_.showMovieGame(moviePath); },
                     {},
                     movieRoleLinks()}),
      pageRolePlay_(pageWindow_),
      rolePlayWindows_({paths_,
                        messages_,
                        settings_,
                        clips_,
                        voiceCommands_,
                        [this] { return pageRolePlay_.current(); },
                        speech::srListenerFactory([this] { return srServices(); }),
                        {},
                        {}}),
      mediaViewers_({paths_,
                     messages_,
                     waveOutVolume_,
                     clips_,
                     voiceCommands_,
                     [] { return std::make_unique<platform::MediaPlayerDevice>(); },
                     {},
                     {}}),
      dictionaryWindows_({paths_, persianShaper_, clips_, mediaViewers_, voiceCommands_, {}}),
      startPageWindows_({settings_, messages_, mediaViewers_, volumes_, &paths_, {}, {}, &voiceCommands_}),
      objectDialogs_(messages_, &voiceCommands_, &dialogs_),
      recorderWindows_({paths_, messages_, voiceCommands_}),
      speechDialogs_(recorderWindows_, {paths_, messages_, dialogs_, dictionaryWindows_,
                                        [] { return std::make_unique<platform::WaveAudioDevice>(); }}),
      movieDialogs_(messages_, dialogs_),
      editor_({.paths = paths_,
               .messages = messages_,
               .newObjectDialogs = objectDialogs_,
               .getMessageText = [this](int number) { return messageTexts_.getMessageText(number); },
               .objectDialogs = &objectDialogs_,
               .speechDialogs = &speechDialogs_,
               .movieDialogs = &movieDialogs_,
               .voice = &voiceCommands_,
               // The program setting "SpellDictionaryFolder" names another folder than the
               // dictionary package's.
               .spellingFiles =
                   [this] {
                       return editor::SpellingFiles{
                           settings_.getProgramSetting(QStringLiteral("SpellDictionaryFolder")),
                           userDictionaryFile()};
                   },
               .commonDialogs = &dialogs_}),
      sentenceWindows_([this] { return sentenceWindowServices(); }),
      pronunciationWindows_([this] { return pronunciationServices(); },
                            [this] { return voiceComparisonServices(); }),
      neighbours_{.startPage = startPage_,
                  .pageWindow = pageWindow_,
                  .launcherWindows = startPageWindows_,
                  .learners = learnerWindows_,
                  .dictionary = dictionaryWindows_,
                  .wordSounds = wordSounds_,
                  .movies = movieWindows_,
                  .mediaViewers = mediaViewers_,
                  .rolePlay = rolePlayWindows_,
                  .sentenceWindow = sentenceWindows_,
                  .pronunciationWindow = pronunciationWindows_,
                  .recorder = recorderWindows_,
                  .folderChooser = startPageWindows_,
                  .voiceCommands = voiceCommands_,
                  .editor = editor_},
      pageWindow_(pageWindowServices(), neighbours_),
      startPage_(settings_, launchServices()),
      grammarProgram_(disc_, messages_, registryAccess_, processStarter_),
      mediaWarmUp_([this](const QWidget& window) { return &window == pageWindow_.pageWindow(); },
                   &platform::startMediaWarmUp) {
    clips_.setOutputLevel(waveOutVolume_.outputLevel());
    startPage_.setGrammarProgram([this] { grammarProgram_.start(); });
    messages_.setVoiceCommandHub(&voiceCommands_);
    skins::Button::setProgramVoiceCommandWindow(&voiceCommands_);
    // A right click on the hub pops the popup holder's "VoiceCommand" menu.
    voiceCommands_.setPopupMenu([this](QPoint at) {
        launcher::FormPopUp& popUp = startPage_.formPopUp();
        popUp.setVoiceCommandChoices(&voiceCommandMenu_);
        popUp.popup(popUp.voiceCommandMenu(), at);
    });
    QObject::connect(&waveOutVolume_, &platform::WaveOutVolume::volumeChanged, &clips_,
                     &platform::ClipPlayer::setOutputLevel);
}

player::FormMainServices ProgramSetup::pageWindowServices() {
    player::FormMainServices services(paths_, settings_, messages_, clips_);
    services.ensureCourseDisc = [this](int style) { return disc_.ensureCourseDisc(style); };
    services.waveOutVolume = &waveOutVolume_;
    services.dialogs = &dialogs_;
    services.shaper = &persianShaper_;
    services.bookmarks = &bookmarks_;
    // The bookmark list goes to its page through the page window's opener, built with these.
    services.bookmarkListHost = &pageWindow_;
    return services;
}

speech::SrServices ProgramSetup::srServices() {
    speech::SrServices services;
    services.programSetting = [this](const QString& key) { return settings_.getProgramSetting(key); };
    services.engineCheck = &speechEngineCheck_;
    services.plainBox = [this](const QString& text) {
        messages_.msgBox(text, core::msgbox::OkOnly, QString());
    };
    core::EditionSetup build;
    build.editionId = editionId_;
    services.edition = core::editionBehaviour(build);
    services.microphoneSetup = &learnerWindows_;
    return services;
}

// The sentence window plays a page's model line on the program's clip player and waits for it.
speech::SentenceWindowServices ProgramSetup::sentenceWindowServices() {
    speech::SentenceWindowServices services{srServices(), messages_, pronunciationWindows_, voiceCommands_, {}};
    services.hooks.playModel = [this](const contracts::SentenceRequest& request) {
        clips_.playaFile(request.modelWaveFile, request.audioFrom, request.audioTo, true);
    };
    services.hooks.makeRecordDevice = [] { return std::make_unique<platform::WaveAudioDevice>(); };
    services.hooks.recordingTemplate =
        speech::recordingTemplatePath(paths_, QString::fromLatin1(speech::SentenceRecordingTemplate));
    return services;
}

// Movie role play in the newer player: the role-play start window with the movie kind, the
// sentence window with the film's own replay and dictionary steps, the program's clip player.
movies::MovieRoleLinks ProgramSetup::movieRoleLinks() {
    movies::MovieRoleLinks links;
    links.chooseRole = [this](const QString& definition) -> std::optional<movies::MovieRoleChoice> {
        contracts::RolePlayRequest request;
        request.rolePlayType = 2;
        request.definition = definition;
        request.selectedRole = 1;
        neighbours_.rolePlay.closeStartWindow();
        const contracts::RolePlayChoice choice = neighbours_.rolePlay.startRolePlay(request);
        if (!choice.chosen)
            return std::nullopt;
        // "All" makes every line the learner's.
        const bool all = choice.entry.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0;
        return movies::MovieRoleChoice{all ? QStringView(movies::kAllRoles).toString() : choice.entry, choice.rolePlayMode};
    };
    links.showSentenceWindow = [this](const contracts::SentenceRequest& request,
                                      const movies::MovieSentenceHooks& filmHooks) {
        speech::SentenceWindows window([this, filmHooks] {
            speech::SentenceWindowServices services = sentenceWindowServices();
            services.hooks.playModel = [filmHooks](const contracts::SentenceRequest&) {
                filmHooks.playLine();
            };
            services.hooks.addSelectedToDic = filmHooks.addSelectedToDic;
            return services;
        });
        return window.showSentenceWindow(request);
    };
    links.clips = &clips_;
    return links;
}

speech::PronunciationServices ProgramSetup::pronunciationServices() {
    return {srServices(), messages_, voiceCommands_, [this]() -> std::unique_ptr<platform::WaveAudio> {
                auto device = std::make_unique<platform::WaveAudioDevice>();
                device->setOutputLevel(waveOutVolume_.outputLevel());
                return device;
            }};
}

// The voice comparison takes the word's sound out of the book's word-sound archive.
speech::VoiceComparisonServices ProgramSetup::voiceComparisonServices() {
    speech::VoiceComparisonServices services{paths_, pronunciationServices().makeDevice, {}};
    services.extractWordSound = [](const QString& word, const QString& outputPath) {
        const core::AppState& state = core::appState();
        return coursedata::extractWordSound(word, outputPath, state.paths.archiveIndexName,
                                            state.paths.archiveDataName);
    };
    return services;
}

launcher::LaunchServices ProgramSetup::launchServices() {
    return {messages_,       disc_,
            displayModes_,   exit_,
            neighbours_,     [this] { loadPersianCharTable(); },
            &persianShaper_, [this](int number) { return messageTexts_.getMessageText(number); }};
}

void ProgramSetup::loadVoiceCommandHub(bool load) {
    if (load)
        voiceCommands_.load();
    else
        voiceCommands_.unload();
}

void ProgramSetup::loadPersianCharTable() {
    core::showPlainMessages(messages_, persianLoader_.loadPersianCharTable().messages);
}

ProgramSetup::~ProgramSetup() {
    skins::Button::setProgramVoiceCommandWindow(nullptr);
}

void ProgramSetup::terminate() {
    // End at once, as the program always did: no window gets its closing events. What the
    // run leaves behind goes first: its temp folder and its instance lock.
    temp_.remove();
    instance_.reset();
    std::fflush(nullptr);
    std::_Exit(0);
}

bool ProgramSetup::start() {
    if (!prepareStart())
        return false;
    core::Startup(startupServices()).main(startupEnvironment());
    return true;
}

bool ProgramSetup::startDeveloperSelection() {
    if (!prepareStart())
        return false;
    core::Startup(startupServices()).prepareRun(startupEnvironment());
    developerWindow_ = std::make_unique<launcher::FormSelectProgram>(
        launcher::DeveloperPrograms::Services{
            settings_,
            // A start that ends (a missing library, a cancelled disc prompt, learners' data that
            // another program keeps) returns to the list.
            [this] {
                exit_.runReturningOnEnd([this] {
                    if (core::Startup(startupServices()).startEdition(startupEnvironment()))
                        learnerFolders_.claimLearnerData();
                });
            },
            [this] { loadPersianCharTable(); }},
        [this] { exit_.exitProgram(); });
    developerWindow_->formLoad();
    developerWindow_->show();
    return true;
}

// What every start needs first: the run's private temp folder (none: the run does not start)
// and no settings-store leftovers.
bool ProgramSetup::prepareStart() {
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
    const QFileInfo settingsStore(registryFile());
    platform::removeAtomicSaveLeftovers(settingsStore.absolutePath(), {settingsStore.fileName()});
}

core::StartupEnvironment ProgramSetup::startupEnvironment() const {
    core::StartupEnvironment environment;
    environment.programFolder = programFolder_;
    environment.tempFolder = temp_.path();
    environment.appDataFolder = dataFolder();
    environment.editionId = editionId_;
    environment.pack = pack_;
    environment.designMode = designMode_;
    environment.voiceCommandAvailable = voiceCommandsAvailable_;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        environment.screenSize = screen->geometry().size();
        environment.displayAt96Dpi =
            qRound(screen->logicalDotsPerInchX()) == 96 && qRound(screen->logicalDotsPerInchY()) == 96;
    }
    return environment;
}

core::StartupServices ProgramSetup::startupServices() {
    return core::StartupServices{messages_,
                                   settings_,
                                   paths_,
                                   exit_,
                                   learnerFolders_,
                                   fonts_,
                                   startPage_,
                                   disc_,
                                   componentChecks_,
                                   [this](qint32 edition) {
                                       // The run's own lock: the developer's list starts the
                                       // edition once more.
                                       if (instance_ && instance_->isFirst() && instanceEdition_ == edition)
                                           return false;
                                       instance_ = std::make_unique<platform::SingleInstance>(
                                           QStringLiteral("courseplayer-edition-%1").arg(edition));
                                       instanceEdition_ = edition;
                                       return !instance_->isFirst();
                                   },
                                   [this] { loadPersianCharTable(); },
                                   [this](const QString& entry, const QString& output) {
                                       return coursedata::extractContentFile(
                                           paths_, entry, output,
                                           QLatin1String(coursedata::ContentIndexName),
                                           QLatin1String(coursedata::ContentDataName));
                                   },
                                   {},
                                   [this] { loadVoiceCommandHub(true); }};
}

}  // namespace app
