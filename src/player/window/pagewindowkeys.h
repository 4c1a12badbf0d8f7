#pragma once

namespace player {

// The page window's own keys for the learner. The window sees them before its controls (its
// key preview, player::PageKeyPreview); a text box that types a key (the answer edit box, the
// unit number box) keeps it.
enum class PageWindowKey {
    None,
    PauseOrPlay,     // Space: the page sound pauses when it plays, plays otherwise
    StepBack,        // Left arrow: a playing sound half a second back
    StepForward,     // Right arrow: half a second forward
    StopRolePlay,    // Esc while speech recognition is on: a running role play stops
    BackToStartPage  // F4: the start page comes back and the window unloads
};

// Whether a held key acts again on its repeats: only the arrows' half-second steps do.
bool keyActsOnRepeat(int keyCode);

// Whether a box that types leaves the key to the window first: Esc and the function keys type
// and edit nothing (a combo box that types would take F4 to open its list).
bool boxLeavesKeyToWindow(int keyCode);

// What decides whether a key acts.
struct PageKeyState {
    bool editBoxOpen = false;
    bool soundAnswersKeys = false;  // the page sound's device takes Space and the arrows
    bool speechRecoEnabled = false;
    bool designMode = false;
};

// The action of a key (the window system's key code, `vbKeyCode`) in this state.
PageWindowKey pageWindowKey(int keyCode, const PageKeyState& state);

// What a key pressed in the window does, in this order: the window's own action, then, in
// design mode, the page editor's keys (Ctrl+S, F1 to F4, F8 to F10), which the editor decides.
// So F4 in design mode brings the start page back and then chooses the fourth speaker.
struct PageKeySteps {
    PageWindowKey window = PageWindowKey::None;
    bool toEditor = false;
};
PageKeySteps pageKeySteps(int keyCode, const PageKeyState& state);

// Whether a key the window did not act on goes on to the control that has the focus. In design
// mode every key does. Outside it the key itself is cancelled unless the edit box is open and
// answers are checked, and a typed character is cancelled unless answers are checked: so a key
// reaches the control only where answers are checked, and there when it types a character or
// the edit box is open.
struct KeyPassState {
    bool designMode = false;
    bool editBoxOpen = false;
    bool checkAnswerEnabled = false;
};
bool keyReachesControl(bool typesCharacter, const KeyPassState& state);

}  // namespace player
