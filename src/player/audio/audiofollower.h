#pragma once
#include <QObject>
#include <QString>

namespace player {

class PageAudioCore;
class PageSound;

// Follows the page sounds: each step of progress keeps the slider, the position label and the
// recorder window in step, lights the spoken lines and stops a sound at its end; a change of
// the play repaints the page and records the listened time; a failed output is told to the
// learner. It follows both adapters (the recorder window plays and records on the wave device
// whichever device serves the page), each by its own traits; the audio buttons it presses act
// on the page sound.
class AudioFollower : public QObject {
    Q_OBJECT
public:
    explicit AudioFollower(PageAudioCore& core, QObject* parent = nullptr);

    // One step of progress of `sound`: the wave device's `MMControl1_StatusUpdate`, the media
    // player's `TimerWindowsMediaPlayer_Timer`.
    void tick(PageSound& sound);
    // The play of `sound` changed: `Done` of `MMControl1`, `PlayStateChange` of
    // `WindowsMediaPlayer1`; `playOver`: a play came to its end.
    void playChanged(PageSound& sound, bool playOver);
    // A page sound stopped because its output failed (the sound server or the media backend
    // lost it): the learner is told why, instead of a bar that stands or moves in silence.
    void soundFailed(const QString& reason);
    // A page sound cannot be heard because there is no sound output at all: the learner is told
    // so, naming the course's sound (never the file it was taken out into), or the learner's
    // recording a Record object plays.
    void noSoundOutput(const QString& why);

private:
    PageAudioCore& core_;
};

}  // namespace player
