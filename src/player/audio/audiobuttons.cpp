/*
 * Decides what a press on an audio button should do, without touching player or controls: the
 * answer is a filled AudioButtonAction that the caller carries out.
 */
#include "player/audio/audiobuttons.h"

namespace player {

AudioButtonAction audioButtonAction(int index, AudioPlayerState state, Qt::MouseButton lastMouseButton) {
    AudioButtonAction action;
    if (lastMouseButton != Qt::LeftButton)
        return action;
    action.acts = true;
    // Tested before the index, so with nothing open any button just hides the bar.
    if (state == AudioPlayerState::NotOpen) {
        action.hideBar = true;
        return action;
    }
    switch (index) {
        case 0:
            action.command = AudioCommand::Play;
            action.pressedButton = 0;
            break;
        case 1:
            if (state == AudioPlayerState::Stopped) {
                // Nothing to pause: no command is given, and the stop button is shown pressed.
                action.pressedButton = 2;
            } else if (state == AudioPlayerState::Playing) {
                action.command = AudioCommand::Pause;
                action.pressedButton = 1;
            } else {
                // Paused, ready and ended sounds all come here, so a second press on pause
                // resumes.
                action.command = AudioCommand::Play;
                action.pressedButton = 0;
            }
            break;
        case 2:
            action.command = AudioCommand::StopAndRewind;
            action.pressedButton = 2;
            action.rewindSliders = true;
            // Stop ends a running role play whichever player serves the page audio.
            action.endRolePlay = true;
            break;
        default: break;
    }
    return action;
}

}  // namespace player
