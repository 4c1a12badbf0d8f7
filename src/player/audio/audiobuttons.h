#pragma once

// The audio bar's buttons (`FormMain.ButtonAudio_Click`) as a table: what a press of play (0),
// pause or resume (1) or stop (2) does in each state of the page-audio player. The same table
// serves both players: the MCI control and the media player differ only in their commands.
namespace player {

// The player's state as the buttons read it: MCI `Mode` 524 / media player `openState` not 13
// (not open); 525 / `playState` 1 (stopped); 526 / 3 (playing); anything else (paused, ready,
// media ended ...).
enum class AudioPlayerState { NotOpen, Stopped, Playing, Other };

enum class AudioCommand {
    None,
    Play,           // MCI "Play"; media player play
    Pause,          // MCI "Pause"; media player pause
    StopAndRewind,  // MCI "Stop", then "Seek" to 0; media player stop and position 0
};

struct AudioButtonAction {
    bool acts = false;     // false: `LastMouseButton` was not 1, nothing happens
    bool hideBar = false;  // the slider and every audio button hidden (no media open)
    AudioCommand command = AudioCommand::None;
    int pressedButton = -1;      // the `ButtonAudio` element whose Value becomes 1 (-1 none)
    bool rewindSliders = false;  // `HScrollAudio` and the recorder window's slider to 0
    bool endRolePlay = false;    // a running role play ends (on either player)
};

// `LastMouseButton` gates every press: only the left button (or code that set it) acts.
// (Each page-sound adapter reads its device's state into AudioPlayerState.)
AudioButtonAction audioButtonAction(int index, AudioPlayerState state, Qt::MouseButton lastMouseButton);

}  // namespace player
