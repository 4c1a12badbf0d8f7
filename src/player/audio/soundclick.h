#pragma once
#include <Qt>

// A press on a sound object or a dialogue line, as the object click hands it to the page audio
// in one call (PageAudio::clickSound), and what comes back for the rest of the click.
namespace player {

class AudioBar;
class PageAudioCore;
class ScriptLinePlayer;

struct SoundClick {
    int index = -1;  // the object in the page's list
    // The press's modifiers (Shift plays a line's second sound in design mode).
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // The line was not the sound object clicked last: a dialogue line is marked at once.
    bool pressedAnew = false;
    // False for a word line's own action (the dictionary, its meaning, its words): the page
    // audio is only stopped and the line marked.
    bool play = true;
};

// How the click ends after the sound.
enum class SoundClickEnd {
    CommonEnding,  // the press is the page's: the pressed look, then the click's common ending
    StopScan,      // the device took the sound and has it open: the pressed look, no more objects
    GoOn,          // nothing to show yet: no pressed look, the next object under the point
};

struct SoundClickOutcome {
    // A device that opens sounds in its own time took the sound and the press with it
    // (`FlagMediaPlayer`): the press is not the page's, and the page does not pan.
    bool keepsPageStill = false;
    SoundClickEnd end = SoundClickEnd::GoOn;
};

// The steps of a sound click, in order: the page sound closes (a pending word sound dropped),
// a line pressed anew is marked, the lines to light follow the object's sound (a sound
// object's Text, a dialogue line's PicID; a word line leaves them), the sound plays
// (`FormMain.PlaySoundWhenClickOnScriptObject`), then the audio bar for it; on a device that
// opens at once the audio buttons answer code (`LastMouseButton` 1) after it.
SoundClickOutcome playClickedSound(PageAudioCore& core, AudioBar& bar, ScriptLinePlayer& player,
                                   const SoundClick& click);

}  // namespace player
