#include "app/programsetup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "app/userfolders.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/extractors.h"
#include "platform/files/atomicsave.h"
#include "platform/media/mediaplayerdevice.h"
#include "platform/media/waveaudiodevice.h"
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
      displayModes_(displaySettings_, messages_),
      persianLoader_(persianTable_, paths_),
      persianShaper_(persianTable_),
      clips_(std::make_unique<platform::WaveAudioDevice>()),
      wordSounds_(paths_, clips_),
      bookmarks_(paths_),
      unbuilt_(messages_),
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
                       srServices(),
                       &mediaViewers_,
                       [this](bool load) { loadVoiceCommandHub(load); }}),
      movieWindows_({paths_,
                     messages_,
                     persianShaper_,
                     unbuilt_,
                     voiceCommands_,
                     [] { return std::make_unique<platform::MediaPlayerDevice>(); },
                     {},
                     [this](const QString& moviePath) { unbuilt_.showMovieGame(moviePath); },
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
      startPageWindows_(
          {settings_, messages_, mediaViewers_, volumes_, [this] { unbuilt_.loadFormInternet(); }, {}, {}}),
      objectDialogs_(messages_, &voiceCommands_),
      editor_({paths_, messages_, objectDialogs_, unbuilt_,
               [this](int number) { return messageTexts_.getMessageText(number); }, &objectDialogs_}),
      sentenceWindows_([this] { return sentenceWindowServices(); }),
      neighbours_{.startPage = startPage_,
                  .pageWindow = pageWindow_,
                  .launcherWindows = startPageWindows_,
                  .learners = learnerWindows_,
                  .dictionary = dictionaryWindows_,
                  .wordSounds = wordSounds_,
                  .movies = movieWindows_,
                  .mediaViewers = mediaViewers_,
                  .rolePlay = unbuilt_,
                  .sentenceWindow = sentenceWindows_,
                  .pronunciationWindow = unbuilt_,
                  .recorder = unbuilt_,
                  .folderChooser = startPageWindows_,
                  .voiceCommands = voiceCommands_,
                  .editor = editor_},
      pageWindow_(pageWindowServices(), neighbours_),
      startPage_(settings_, launchServices()) {
    clips_.setOutputLevel(waveOutVolume_.outputLevel());
    messages_.setVoiceCommandHub(&voiceCommands_);
    skins::Button::setProgramVoiceCommandWindow(&voiceCommands_);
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
    services.editorLink = &editor_;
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
    services.editionId = editionId_;
    return services;
}

// The sentence window plays a page's model line on the program's clip player and waits for it.
speech::SentenceWindowServices ProgramSetup::sentenceWindowServices() {
    speech::SentenceWindowServices services{srServices(), messages_, unbuilt_, voiceCommands_, {}};
    services.hooks.playModel = [this](const contracts::SentenceRequest& request) {
        clips_.playaFile(request.modelWaveFile, request.audioFrom, request.audioTo, true);
    };
    return services;
}

launcher::LaunchServices ProgramSetup::launchServices() {
    return {messages_, disc_, displayModes_, exit_, neighbours_, [this] { loadPersianCharTable(); },
            &persianShaper_};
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
    if (!temp_.isValid()) {
        std::fprintf(stderr, "courseplayer: cannot create a private temp folder\n");
        return false;
    }
    // A save of the settings store killed half-way can leave a full copy beside it, password
    // hashes included.
    const QFileInfo settingsStore(registryFile());
    platform::removeAtomicSaveLeftovers(settingsStore.absolutePath(), {settingsStore.fileName()});
    core::StartupEnvironment environment;
    environment.programFolder = programFolder_;
    environment.tempFolder = temp_.path();
    environment.appDataFolder = dataFolder();
    environment.editionId = editionId_;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        environment.screenSize = screen->geometry().size();
        environment.displayAt96Dpi =
            qRound(screen->logicalDotsPerInchX()) == 96 && qRound(screen->logicalDotsPerInchY()) == 96;
    }

    core::StartupServices services{messages_,
                                   settings_,
                                   paths_,
                                   exit_,
                                   learnerFolders_,
                                   fonts_,
                                   startPage_,
                                   disc_,
                                   componentChecks_,
                                   [this](qint32 edition) {
                                       instance_ = std::make_unique<platform::SingleInstance>(
                                           QStringLiteral("courseplayer-edition-%1").arg(edition));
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
    core::Startup(services).main(environment);
    return true;
}

}  // namespace app
