#pragma once
#include "player/skins/pagewindowskin.h"

namespace core {
class PathManager;
class SettingsStores;
}  // namespace core
namespace platform {
class WaveOutVolume;
}

namespace player {

// The page window's edition skins: `FormMain.SetPicturesToControls` (the default style),
// `FormMain.setPicturesToControlsQZ` (the partner-brand style, the default style's steps with
// its differences) and `FormMain.SetPicturesToControlsRelvano` (the product-line style). Each
// dresses the window's controls from the edition resource library in the program-wide state,
// places them for the edition and the layout, gives them their tool tips, loads the extra
// elements of their control arrays and shows or hides them. The load chooses the style.
class PageWindowEditionSkin : public PageWindowSkin {
public:
    // `volume` gives the wave-out volume the volume bar starts at; none reads as 0.
    PageWindowEditionSkin(const core::PathManager& paths, const core::SettingsStores& settings,
                          const platform::WaveOutVolume* volume = nullptr);

    void dress(Style style, PageWindowControls& controls) override;

private:
    const core::PathManager& paths_;
    const core::SettingsStores& settings_;
    const platform::WaveOutVolume* volume_;
};

}  // namespace player
