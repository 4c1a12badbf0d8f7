#pragma once
#include <functional>
#include <memory>

namespace core {
class CommonDialogs;
class MessageBoxes;
class PathManager;
class SettingsStores;
}  // namespace core
namespace coursedata {
class Bookmarks;
class PersianShaper;
}  // namespace coursedata
namespace platform {
class ClipPlayer;
class WaveOutVolume;
}  // namespace platform

namespace player {

class BookmarkListHost;
class FormMain;
class PageAudio;
class PageObjectActions;
class PageWindowSkin;

// The services the page window is built on.
struct FormMainServices {
    FormMainServices(core::PathManager& pathManager, core::SettingsStores& settingsStores,
                     core::MessageBoxes& messageBoxes, platform::ClipPlayer& clipPlayer)
        : paths(pathManager), settings(settingsStores), messages(messageBoxes), clips(clipPlayer) {}

    core::PathManager& paths;
    core::SettingsStores& settings;
    core::MessageBoxes& messages;
    platform::ClipPlayer& clips;  // the program's clip player (`FormMain.PlayaFile`)
    // `Module1.EnsureCourseDisc`(style); empty: the course data is always there.
    std::function<int(int style)> ensureCourseDisc;
    coursedata::Bookmarks* bookmarks = nullptr;         // the bookmark icon, name box and list
    BookmarkListHost* bookmarkListHost = nullptr;       // the bookmark list's go-to
    platform::WaveOutVolume* waveOutVolume = nullptr;   // the program's output level
    core::CommonDialogs* dialogs = nullptr;             // the print dialog
    const coursedata::PersianShaper* shaper = nullptr;  // shapes meanings; none: none are looked up

    // The window's own parts, built with it: the edition skin, the page audio and the actions
    // on the page's objects. Empty: the real ones (the audio on Qt Multimedia); a test may
    // build others.
    std::function<std::unique_ptr<PageWindowSkin>(FormMain&)> makeSkin;
    std::function<std::unique_ptr<PageAudio>(FormMain&)> makeAudio;
    std::function<std::unique_ptr<PageObjectActions>(FormMain&)> makeObjectActions;
};

}  // namespace player
