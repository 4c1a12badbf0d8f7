/*
 * Builds the page window on first showing, connects it to its links, object actions and audio, and
 * carries calls between it and the start page. The window calls back through the start page link,
 * which is this object. The window and its audio are kept in members, so later showings reuse
 * them.
 */
#include "app/pagewindowbridge.h"

#include "launcher/startpage/formselectbook.h"
#include "player/actions/pagewindowactions.h"
#include "player/toolbar/toolbar.h"

namespace app {

// The parameter is moved from first, so the other members are built from services_, never from
// services.
PageWindowBridge::PageWindowBridge(player::FormMainServices services)
    : services_(std::move(services)),
      skin_(services_.paths, services_.settings, services_.waveOutVolume),
      links_(services_.messages),
      movies_(services_.messages),
      scriptWindows_(services_.messages),
      wordSounds_(services_.paths, [this](const QString& wave) {
          // audio_ is looked up when a wave is to play, not when this is built: it stays null
          // until wireAudio has run, and until then the answer is false.
          return audio_ != nullptr && audio_->playaFile(wave, 0, 0, false);
      }) {}

PageWindowBridge::~PageWindowBridge() = default;

void PageWindowBridge::showPageWindow() {
    // Wiring happens once, before the window is first shown; later calls go straight to
    // showForCurrentBook.
    if (!window_) {
        window_ = std::make_unique<player::FormMain>(services_);
        window_->setStartPageLink(this);
        window_->setSkin(&skin_);
        window_->setDictionaryLink(&links_);
        window_->setLearnerLink(&links_);
        window_->toolBar().setWebLinkOpener(&links_);
        window_->setMovieLink(&movies_);
        wireObjectActions();
        wireAudio();
    }
    window_->showForCurrentBook();
}

// The page audio: sounds, the audio bar, script lines, role play and the script-line menu.
void PageWindowBridge::wireAudio() {
    // The controls, context and display come from window_, which must therefore exist before this
    // runs.
    audio_ = std::make_unique<player::PageAudioController>(
        player::PageAudioParts{window_->controls(), window_->context(), window_->display(), services_.paths,
                               services_.settings, services_.messages},
        player::SoundDevices::onQtMultimedia(), waveOutVolume_);
    player::PageAudioLinks links;
    links.sentence = &scriptWindows_;
    links.pronunciation = &scriptWindows_;
    links.folders = &scriptWindows_;
    links.dictionary = &links_;
    links.words = &wordSounds_;
    audio_->setLinks(links);
    // The window gets a plain pointer; audio_ keeps the ownership.
    window_->setAudio(audio_.get());
}

// Clicks, hover and answers on the page's objects; the actions belong to the window.
void PageWindowBridge::wireObjectActions() {
    player::PageActionServices services(services_.paths, services_.settings, services_.messages);
    services.ensureCourseDisc = services_.ensureCourseDisc;
    services.shaper = shaper_;
    services.wordPronunciation = &wordSounds_;
    auto* actions = new player::PageWindowActions(*window_, services);
    window_->setObjectActions(actions);
    // The rules are part of actions, so this pointer is good only as long as that object lives.
    window_->setAnswerFileRules(&actions->answerFileRules());
}

void PageWindowBridge::unloadFormSelectBook() {
    if (startPage_ != nullptr)
        startPage_->unloadForm();
}

// Without a start page there is nothing to return to, and the call does nothing.
void PageWindowBridge::pageWindowClosed() {
    if (startPage_ != nullptr)
        startPage_->showFormSelectBook();
}

}  // namespace app
