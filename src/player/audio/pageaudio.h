#pragma once
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "contracts/recorder.h"
#include "player/audio/soundclick.h"

namespace player {

class PageRolePlay;

// The page audio: the hidden sound windows, the audio bar, script-line playback with the
// spoken-line highlight, the script-line menu and role play on the page (player/audio
// implements it as PageAudioController). Paths are the program's path texts or native paths.
//
// How an object click (`FormMain.ClickOnObject`) plays:
// - Sound (0) or Sound HL (12): clickSound(), one call from the stop of the page audio to the
//   audio bar; its outcome says how the click ends.
// - Record (10): playRecording(path of the learner's recording).
// - Movie (1): stopPageAudio(). Role Play (15): stopForRolePlay().
// - Word-line words: playWordSound() one after the other; edition 14: playSoundAsync().
// - A learner's right press on a script line (`FormMain.EditObject`): showScriptLineMenu() in
//   the editions that offer the learner a choice, showCompareVoice() in those that compare.
class PageAudio {
public:
    virtual ~PageAudio() = default;
    // Load the hidden `FormMMControls` and `FormWindowsMediaPlayerControl` (hidden).
    virtual void loadSupportWindows() {}
    // `FormMain.ButtonAudio_Click`(2) after `LastMouseButton` = 1: stop and rewind the page audio.
    virtual void stopPageAudio() {}
    // "Stop the page audio" for a new sound: the page sound closes (also when the window
    // unloads).
    virtual void closePageAudio() {}
    // Unload `FormMMControls` and `FormWindowsMediaPlayerControl`.
    virtual void unloadSupportWindows() {}
    // The page window is up, or going: the page sound's progress comes between the two (the
    // media player's `TimerWindowsMediaPlayer`, started by the window's load when it serves).
    virtual void startFollowingSound() {}
    virtual void stopFollowingSound() {}

    // A press on the sound object or dialogue line `click.index` (`FormMain.ClickOnObject`'s
    // sound step): the page audio stopped, the line marked (`FormMain.FillAudioRect`) when
    // pressed anew, the lines to light set (`CurrentScriptSound`), the sound played
    // (`FormMain.PlaySoundWhenClickOnScriptObject`) and the audio bar shown for it: the slider's
    // range 0 to the sound's length in whole seconds, the slider and the buttons shown when that
    // is at least 1. Without sound devices the click goes on to the next object.
    virtual SoundClickOutcome clickSound(const SoundClick& /*click*/) { return {}; }
    // A learner's recording opened on the page audio and played (`LastMouseButton` = 1 first).
    virtual void playRecording(const QString& /*path*/) {}
    // One word sound on the page audio; `finished` runs once when it has ended or could not be
    // played. A later call, or closePageAudio(), drops a pending `finished`.
    virtual void playWordSound(const QString& /*path*/, std::function<void()> finished) {
        if (finished)
            finished();
    }
    // A sound started without waiting beside the page audio (the system's simple player).
    virtual void playSoundAsync(const QString& /*path*/) {}
    // `FormMain.DisableRolePlay`, then the page audio stopped and closed for a role play.
    virtual void stopForRolePlay() {}
    // `RolePlayStopRequest`: Esc, the home button and the speech windows ask a running role
    // play to stop; it ends at its next step.
    virtual void requestRolePlayStop() {}
    // Whether the window's Space and arrow keys act on the page sound (the wave device's do).
    virtual bool soundAnswersKeys() const { return false; }
    // The window's keys on the page sound: Space pauses a playing sound and plays any other;
    // an arrow moves a playing sound half a second (a seek to the position +/- 500 ms, then
    // play).
    virtual void pauseOrPlayKey() {}
    virtual void stepKey(bool /*forward*/) {}
    // The learner's choice for the script line at `index`: `FormMain.SetPopupMenuItems` and the
    // "Sound Scripts" menu opened at a point of the page window (`PictureMain`.Left + X,
    // `PictureMain`.Top + Y); for a line without a meaning part the voice comparison instead.
    virtual void showScriptLineMenu(int /*index*/, const QPoint& /*windowPoint*/) {}
    // The voice comparison window for the script line at `index`.
    virtual void showCompareVoice(int /*index*/) {}
    // A Record object whose recording is `recordName` was deleted: when the file loaded on the
    // page sound (the wave device's file name, or the media player's address), without its
    // last four characters, ends with that name (letter case ignored), the audio bar is reset:
    // its slider at its Min, disabled and hidden, its buttons hidden.
    virtual void resetAudioBarFor(const QString& /*recordName*/) {}
    // What the recorder window of a Record object works on: the page audio's `MMControl1` and
    // the audio bar's slider. None when the page has no sound devices.
    virtual std::optional<contracts::RecorderPageAudio> recorderPageAudio() { return std::nullopt; }
    // `SelectedRole`: the speaker number of role play and of the editor's Shift+Alt press.
    virtual int selectedRole() const { return 0; }
    virtual void setSelectedRole(int /*role*/) {}
    // Role play on the page, which the role-play windows reach; nullptr without one.
    virtual PageRolePlay* pageRolePlay() { return nullptr; }
};

}  // namespace player
