#pragma once
#include <memory>

#include "app/dictionarywordsounds.h"
#include "app/interimpagewindowlinks.h"
#include "launcher/services/pagewindowservice.h"
#include "player/actions/interimlinks.h"
#include "player/audio/interimscriptwindows.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/formmain.h"
#include "player/pagewindowservices.h"
#include "player/skins/editionskin.h"

namespace coursedata {
class PersianShaper;
class WaveOutVolume;
}  // namespace coursedata
namespace launcher {
class FormSelectBook;
}

namespace app {

// Joins the start page and the page window, which may not know each other: a book button
// opens the page window for the book layout it filled; the page window unloads the start
// page once it shows, and brings it back when it is closed.
class PageWindowBridge : public launcher::PageWindowService, public player::StartPageLink {
public:
    explicit PageWindowBridge(player::FormMainServices services);
    ~PageWindowBridge() override;

    void setStartPage(launcher::FormSelectBook* startPage) { startPage_ = startPage; }
    // Shapes the meanings the page's objects show (no meanings without it).
    void setPersianShaper(const coursedata::PersianShaper* shaper) { shaper_ = shaper; }
    // The program's output level, which the page audio's volume sliders set.
    void setWaveOutVolume(coursedata::WaveOutVolume* volume) { waveOutVolume_ = volume; }

    void showPageWindow() override;
    void unloadFormSelectBook() override;
    void pageWindowClosed() override;

private:
    void wireObjectActions();
    void wireAudio();

    player::FormMainServices services_;
    player::PageWindowEditionSkin skin_;
    InterimPageWindowLinks links_;     // the tool bar's windows of later issues
    player::InterimMovieLink movies_;  // the film, Flash and role-play windows of later issues
    const coursedata::PersianShaper* shaper_ = nullptr;
    launcher::FormSelectBook* startPage_ = nullptr;
    std::unique_ptr<player::FormMain> window_;
    player::InterimScriptWindows scriptWindows_;  // the speech windows of later issues
    DictionaryWordSounds wordSounds_;  // plays through the page audio's clip player
    coursedata::WaveOutVolume* waveOutVolume_ = nullptr;
    std::unique_ptr<player::PageAudioController> audio_;  // goes before the window it plays for
};

}  // namespace app
