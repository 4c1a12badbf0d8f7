#pragma once
#include <QString>
#include <functional>

#include "player/audio/soundclick.h"

namespace player {

// The page audio as the page's objects play on it: a press on a sound object or a dialogue
// line, a learner's recording, the words of a word line, a sound beside the page audio, and
// the stops before a film or a role play. Paths are the program's path texts or native paths.
//
// How an object click (`FormMain.ClickOnObject`) plays:
// - Sound (0) or Sound HL (12): clickSound(), one call from the stop of the page audio to the
//   audio bar; its outcome says how the click ends.
// - Record (10): playRecording(path of the learner's recording).
// - Movie (1): stopPageAudio(). Role Play (15): stopForRolePlay().
// - Word-line words: playWordSound() one after the other; edition 14: playSoundAsync().
class ObjectSounds {
public:
    virtual ~ObjectSounds() = default;
    // `FormMain.ButtonAudio_Click`(2) after `LastMouseButton` = 1: stop and rewind the page audio.
    virtual void stopPageAudio() = 0;
    // "Stop the page audio" for a new sound: the page sound closes (also when the window
    // unloads).
    virtual void closePageAudio() = 0;
    // A press on the sound object or dialogue line `click.index` (`FormMain.ClickOnObject`'s
    // sound step): the page audio stopped, the line marked (`FormMain.FillAudioRect`) when
    // pressed anew, the lines to light set (`CurrentScriptSound`), the sound played
    // (`FormMain.PlaySoundWhenClickOnScriptObject`) and the audio bar shown for it: the slider's
    // range 0 to the sound's length in whole seconds, the slider and the buttons shown when that
    // is at least 1. Without sound devices the click goes on to the next object.
    virtual SoundClickOutcome clickSound(const SoundClick& click) = 0;
    // A learner's recording opened on the page audio and played (`LastMouseButton` = 1 first).
    virtual void playRecording(const QString& path) = 0;
    // One word sound on the page audio; `finished` runs once when it has ended or could not be
    // played. A later call, or closePageAudio(), drops a pending `finished`.
    virtual void playWordSound(const QString& path, std::function<void()> finished) = 0;
    // A sound started without waiting beside the page audio (the system's simple player).
    virtual void playSoundAsync(const QString& path) = 0;
    // `FormMain.DisableRolePlay`, then the page audio stopped and closed for a role play.
    virtual void stopForRolePlay() = 0;
};

}  // namespace player
