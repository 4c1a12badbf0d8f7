#pragma once
#include <QObject>
#include <QString>

namespace player {

class PageAudioCore;

// Follows the playing page audio: the MCI control's status updates (every 100 ms while a sound
// is open) and its `Done`, the media player's 100 ms tick and its play-state changes. It keeps
// the slider, the position label and the recorder window in step, lights the spoken lines,
// stops a sound at its end, records the listened time when a sound ends, and says when a
// sound could not be played to its end.
class AudioFollower : public QObject {
    Q_OBJECT
public:
    explicit AudioFollower(PageAudioCore& core, QObject* parent = nullptr);

    // `FormMMControls.MMControl1_StatusUpdate`.
    void mmControl1StatusUpdate();
    // `Done` of `MMControl1`.
    void mmControl1Done();
    // `FormMain.TimerWindowsMediaPlayer_Timer`.
    void timerWindowsMediaPlayerTick();
    // `PlayStateChange` of `WindowsMediaPlayer1`.
    void windowsMediaPlayerPlayStateChange(int newState);
    // A page sound stopped because its output failed (the sound server or the media backend
    // lost it): the learner is told why, instead of a bar that stands or moves in silence.
    void soundFailed(const QString& reason);

private:
    PageAudioCore& core_;
};

}  // namespace player
