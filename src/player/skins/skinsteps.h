#pragma once
#include <QPoint>

#include "player/skins/skindresser.h"

class QWidget;

namespace core {
class PathManager;
class SettingsStores;
}  // namespace core
namespace skins {
class PictureWidget;
}

// What the style routines share; internal to the skins.
namespace player::skin {

struct SkinContext {
    PageWindowControls& controls;
    skins::PictureWidget* window;  // the page window (its own picture is the background's first place)
    SkinDresser& dresser;
    const core::SettingsStores& settings;
    const core::PathManager& paths;
    qint32 waveOutVolume;  // `Module1.GetWaveOutVolume`: 0 to 32767
};

// What every style dresses first: the background on the window (when "OptionBlackBack" is True) or
// in `PictureBackground`, which stays behind every other control.
void dressBackground(const SkinContext& s);

// The audio bar's slider `HScrollAudio`: its pictures, Left 585, the range 0 to 40, shown.
void dressAudioSlider(const SkinContext& s);

// With `FlashButtons` on, the tool buttons and the print button are hidden.
void hideToolsForFlashButtons(PageWindowControls& controls);
// The flip album's "Flip" button, which no skin gives a picture or a place: a plain button at a
// free place of the tool bar, right of the print button in a tool row, or left of the details
// button in the product-line style, whose tools stand in a column; there the movie game's
// button stands left of it.
void placeFlipButton(PageWindowControls& controls, bool toolColumn);

// Moves a control that has a place in each layout; nothing when `LargeScreen` is neither.
void moveForLayout(QWidget* control, int largeScreen, QPoint small, QPoint large);

// The styles.
void setPicturesToControls(const SkinContext& s, bool partnerBrand);
void setPicturesToControlsRelvano(const SkinContext& s);

}  // namespace player::skin
