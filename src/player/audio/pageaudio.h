#pragma once
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "contracts/recorder.h"

namespace player {

class PageRolePlay;

// The page audio: the hidden sound windows, the audio bar, script-line playback with the
// spoken-line highlight, the script-line menu and role play on the page (player/audio
// implements it as PageAudioController). Paths are the program's path texts or native paths.
//
// How an object click (`FormMain.ClickOnObject`) plays:
// - Sound (0) or Sound HL (12): closePageAudio(); for a dialogue line other than the last
//   clicked sound object fillAudioRect(index, 0); setCurrentScriptSound(trimmed Text, or the
//   trimmed PicID of a line); playSoundWhenClickOnScriptObject(index, flag, shift); then
//   showAudioBarForSound().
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
    // "Stop the page audio" for a new sound: the MCI control's "Close" (also when the window
    // unloads), or the media player's close, by `UseSoundControl1`.
    virtual void closePageAudio() {}
    // Unload `FormMMControls` and `FormWindowsMediaPlayerControl`.
    virtual void unloadSupportWindows() {}
    // `TimerWindowsMediaPlayer` ticked (100 ms, while the media player serves page audio).
    virtual void mediaPlayerTick() {}

    // `FormMain.FillAudioRect`(index, colour): marks one dialogue line on the page surface
    // (colour 0: the line's own highlight colour or the edition's default).
    virtual void fillAudioRect(int /*index*/, qint32 /*colour*/) {}
    // `CurrentScriptSound`: the sound whose dialogue lines light up as the audio position moves.
    virtual void setCurrentScriptSound(const QString& /*sound*/) {}
    // `FormMain.PlaySoundWhenClickOnScriptObject`(index, FlagMediaPlayer, Shift): plays the
    // sound object's sound or the dialogue line's range on the chosen player; the flag is set
    // when the media player took the sound.
    virtual void playSoundWhenClickOnScriptObject(int /*index*/, bool& /*flagMediaPlayer*/, int /*shift*/) {}
    // The audio bar after a sound click: the slider's range 0 to the open sound's length in
    // whole seconds (1 for a sound under a second), the slider and the buttons shown when that
    // is at least 1. False while nothing is open (the media player has not opened the file).
    virtual bool showAudioBarForSound() { return false; }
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
    // The window's keys on the page audio's MCI control: Space sends "pause" to a playing
    // sound and "Play" to any other; an arrow moves a playing sound half a second ("Seek" to
    // `Position` +/- 500 ms, then "Play").
    virtual void pauseOrPlayKey() {}
    virtual void stepKey(bool /*forward*/) {}
    // The learner's choice for the script line at `index`: `FormMain.SetPopupMenuItems` and the
    // "Sound Scripts" menu opened at a point of the page window (`PictureMain`.Left + X,
    // `PictureMain`.Top + Y); for a line without a meaning part the voice comparison instead.
    virtual void showScriptLineMenu(int /*index*/, const QPoint& /*windowPoint*/) {}
    // The voice comparison window for the script line at `index`.
    virtual void showCompareVoice(int /*index*/) {}
    // A Record object whose recording is `recordName` was deleted: when the file loaded on the
    // page audio (the MCI control's file name, or the media player's address, by
    // `UseSoundControl1`), without its last four characters, ends with that name (letter case
    // ignored), the audio bar is reset: its slider at its Min, disabled and hidden, its buttons
    // hidden.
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
