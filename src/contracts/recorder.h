#pragma once
#include <QString>
#include <functional>

namespace platform {
class WaveAudio;
}

namespace contracts {

// What the recorder window works on of the page window's audio: the page audio's wave-audio
// device, so that the audio bar and the window show the same sound, and the audio bar's slider,
// which the window's own slider keeps in step.
struct RecorderPageAudio {
    platform::WaveAudio& waveDevice;
    std::function<void(int maxSeconds)> setSliderRange;  // from 0 to maxSeconds
    std::function<void(int seconds)> setSliderValue;     // the slider's position
};

// The recorder window `FormRec` of a Record object, as far as the page audio drives it.
class Recorder {
public:
    virtual ~Recorder() = default;
    // The recorder window is open.
    virtual bool recordFormActive() const = 0;
    // Its slider: the position in whole seconds; enabled or not.
    virtual void setSliderValue(int seconds, bool enabled) = 0;
    virtual void setSliderMax(int seconds) = 0;
    // A click on the recorder's audio button `index`.
    virtual void audioButtonsClick(int index) = 0;
    // Its time label ("00:00:00:00").
    virtual void setTimeLabel(const QString& text) = 0;
};

}  // namespace contracts
