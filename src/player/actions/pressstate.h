#pragma once

namespace player {

// What a press on the page surface leaves for the page window's parts that follow it: the
// object clicks, the answers and the page editor's handling of moves and releases.
struct PressState {
    int currentObjectIndex = -1;    // `CurrentObjectIndex`: the object activated last
    bool objectClickTaken = false;  // `ObjectClickTaken`: an object took the press (until release)
    int pressPointX = 0;            // `PressPointX`, `PressPointY`: the press point on the surface
    int pressPointY = 0;
    int lastClickedSoundObject = -1;  // `LastClickedSoundObject`: -1 at every press
};

}  // namespace player
