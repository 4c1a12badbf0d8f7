#pragma once
#include <QObject>

class QTimer;

namespace platform {
class WaveOutVolume;
}

namespace player {

class PageAudioCore;

// The audio bar's controls: `ButtonAudio` 0 to 2 (play, pause or resume, stop; option-style
// buttons whose Value 1 shows the state), `ButtonAudioF` 0 and 1 (fast backward and forward
// while held), the position slider `HScrollAudio` (whole seconds) and the volume sliders
// `Volume` and `Volume2`. Elements 1 and 2 of the button arrays are loaded as copies of element
// 0 when no skin has loaded them; every element is wired once.
class AudioBar : public QObject {
    Q_OBJECT
public:
    AudioBar(PageAudioCore& core, platform::WaveOutVolume* waveOutVolume, QObject* parent = nullptr);

    // Loads and wires the bar's elements (the page window's load, and each sound opened).
    void loadElements();

    // `FormMain.ButtonAudio_MouseDown`: `LastMouseButton` = the button pressed.
    void buttonAudioMouseDown(Qt::MouseButton button);
    // `FormMain.ButtonAudioF_MouseDown` and its MouseUp: fast navigation while held.
    void buttonAudioFMouseDown(int index);
    void buttonAudioFMouseUp();
    // A tick of `TimerFastNavigate` (50 ms): half a second on or back, playing on; a tick that
    // reaches the end ends the sound there for the rest of the hold.
    void timerFastNavigateTick();
    QTimer* timerFastNavigate() const { return timerFastNavigate_; }

    // Seeking with `HScrollAudio`: the press pauses the sound at the thumb, dragging moves it,
    // the release plays on from there.
    void hScrollAudioMouseDown();
    void hScrollAudioMouseMove();
    void hScrollAudioMouseUp();

    // Change of `Volume` and of `Volume2`: the wave-out volume (and the level picture).
    void volumeChange();
    void volume2Change();

private:
    void wireButtonAudio(int index);
    void wireButtonAudioF(int index);
    bool playerOpen();

    PageAudioCore& core_;
    platform::WaveOutVolume* waveOutVolume_;
    QTimer* timerFastNavigate_;
};

}  // namespace player
