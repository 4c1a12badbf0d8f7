/*
 * Decides what a key press in the page window means, as plain functions of a key code and a small
 * state, touching no widget and remembering nothing between calls. pageWindowKey() picks the
 * window's own action, pageKeySteps() adds the editor's turn, and the rest settle repeats and
 * whether a key goes on to a control.
 */
#include "player/window/pagewindowkeys.h"

namespace player {
namespace {

constexpr int KeyEscape = 27;
constexpr int KeySpace = 32;
constexpr int KeyLeft = 37;
constexpr int KeyRight = 39;
constexpr int KeyF1 = 112;
constexpr int KeyF4 = 115;
constexpr int KeyF24 = 135;

}  // namespace

bool keyActsOnRepeat(int keyCode) {
    return keyCode == KeyLeft || keyCode == KeyRight;
}

bool boxLeavesKeyToWindow(int keyCode) {
    return keyCode == KeyEscape || (keyCode >= KeyF1 && keyCode <= KeyF24);
}

PageWindowKey pageWindowKey(int keyCode, const PageKeyState& state) {
    // An open edit box needs Space and the arrows for typing and moving its caret, so the sound
    // gives them up.
    const bool audioKeys = state.soundAnswersKeys && !state.editBoxOpen;
    switch (keyCode) {
        case KeySpace: return audioKeys ? PageWindowKey::PauseOrPlay : PageWindowKey::None;
        case KeyLeft: return audioKeys ? PageWindowKey::StepBack : PageWindowKey::None;
        case KeyRight: return audioKeys ? PageWindowKey::StepForward : PageWindowKey::None;
        case KeyEscape: return state.speechRecoEnabled ? PageWindowKey::StopRolePlay : PageWindowKey::None;
        case KeyF4: return PageWindowKey::BackToStartPage;
        default: return PageWindowKey::None;
    }
}

PageKeySteps pageKeySteps(int keyCode, const PageKeyState& state) {
    return {pageWindowKey(keyCode, state), state.designMode};
}

bool keyReachesControl(bool typesCharacter, const KeyPassState& state) {
    if (state.designMode)
        return true;
    return state.checkAnswerEnabled && (typesCharacter || state.editBoxOpen);
}

}  // namespace player
