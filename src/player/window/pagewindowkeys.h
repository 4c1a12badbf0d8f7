#pragma once

namespace player {

// The page window's own keys for the learner. The window sees them before its controls (its
// key preview); a text box that types a key (the answer edit box, the unit number box) keeps
// it.
enum class PageWindowKey {
    None,
    PauseOrPlay,     // Space: the page audio's MCI control pauses a playing sound, plays any other
    StepBack,        // Left arrow: a playing sound half a second back
    StepForward,     // Right arrow: half a second forward
    StopRolePlay,    // Esc while speech recognition is on: a running role play stops
    BackToStartPage  // F4: the start page comes back and the window unloads
};

// What decides whether a key acts.
struct PageKeyState {
    bool editBoxOpen = false;
    bool useSoundControl1 = false;  // page audio on the MCI control
    bool speechRecoEnabled = false;
};

// The action of a key (the window system's key code, `vbKeyCode`) in this state.
PageWindowKey pageWindowKey(int keyCode, const PageKeyState& state);

}  // namespace player
