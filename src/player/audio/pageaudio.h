#pragma once
#include <QPoint>
#include <QString>

#include "player/audio/objectsounds.h"

namespace contracts {
class EditorPageAudio;
}

namespace player {

class PageRolePlay;

// The page audio as the page window drives it (player/audio implements it as
// PageAudioController): the hidden sound windows, the following of the page sound, the
// window's keys on it, the script-line menu and role play on the page, besides what the page's
// objects play on it (ObjectSounds). The page editor reaches it in its own role (editorAudio()).
class PageAudio : public ObjectSounds {
public:
    // Load the hidden `FormMMControls` and `FormWindowsMediaPlayerControl` (hidden).
    virtual void loadSupportWindows() = 0;
    // Which device serves the page audio from now on: the wave device (`UseSoundControl1`) or
    // the media player. The page window's maker hands in the start-up's choice once and the
    // settings window the learner's change; the window's load does not decide it.
    virtual void setWaveDeviceServes(bool waveDevice) = 0;
    // Unload `FormMMControls` and `FormWindowsMediaPlayerControl`.
    virtual void unloadSupportWindows() = 0;
    // The page window is up, or going: the page sound's progress comes between the two (the
    // media player's `TimerWindowsMediaPlayer`, started by the window's load when it serves).
    virtual void startFollowingSound() = 0;
    virtual void stopFollowingSound() = 0;

    // `RolePlayStopRequest`: Esc, the home button and the speech windows ask a running role
    // play to stop; it ends at its next step.
    virtual void requestRolePlayStop() = 0;
    // Whether the window's Space and arrow keys act on the page sound (the wave device's do).
    virtual bool soundAnswersKeys() const = 0;
    // The window's keys on the page sound: Space pauses a playing sound and plays any other;
    // an arrow moves a playing sound half a second (a seek to the position +/- 500 ms, then
    // play).
    virtual void pauseOrPlayKey() = 0;
    virtual void stepKey(bool forward) = 0;
    // The learner's choice for the script line at `index`: `FormMain.SetPopupMenuItems` and the
    // "Sound Scripts" menu opened at a point of the page surface; for a line without a meaning
    // part the voice comparison instead.
    virtual void showScriptLineMenu(int index, const QPoint& surfacePoint) = 0;
    // The voice comparison window for the script line at `index`.
    virtual void showCompareVoice(int index) = 0;
    // Role play on the page, which the role-play windows reach; nullptr without one.
    virtual PageRolePlay* pageRolePlay() = 0;
    // The page audio as the page editor uses it.
    virtual contracts::EditorPageAudio& editorAudio() = 0;
};

}  // namespace player
