#pragma once

#include "player/window/controlarray.h"

class QLabel;

namespace skins {
class Button;
class NewHScrollBar;
class NewVScrollBar;
class PictureWidget;
}  // namespace skins

namespace player {

// The page window's audio bar, which the page audio drives: the slider, the play, pause and
// stop buttons, the fast buttons, the volume bars with their level picture, and the position
// label. The page window makes them and the skins dress them.
struct AudioBarControls {
    skins::NewHScrollBar* slider = nullptr;              // `HScrollAudio`
    ControlArray<skins::Button>* buttons = nullptr;      // `ButtonAudio`: 0 play, 1 pause, 2 stop
    ControlArray<skins::Button>* fastButtons = nullptr;  // `ButtonAudioF`: 0 back, 1 forward
    skins::NewVScrollBar* volume = nullptr;              // `Volume`
    skins::NewHScrollBar* volume2 = nullptr;             // the product-line style's volume bar
    skins::PictureWidget* volumePicture = nullptr;       // the level picture beside `Volume`
    QLabel* positionLabel = nullptr;                     // `LabelPos`
};

}  // namespace player
