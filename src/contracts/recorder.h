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
    std::function<void(int maxSeconds)> setSliderRange;  // `Min` 0, `Max`
    std::function<void(int seconds)> setSliderValue;     // `Value`
};

// The recorder window `FormRec` of a Record object, as far as the page audio drives it.
class Recorder {
public:
    virtual ~Recorder() = default;
    // `RecordFormActive`: the recorder window is open.
    virtual bool recordFormActive() const = 0;
    // Its slider: the position in whole seconds; enabled or not.
    virtual void setSliderValue(int seconds, bool enabled) = 0;
    virtual void setSliderMax(int seconds) = 0;
    // `FormRec.AudioButtons_Click`(index).
    virtual void audioButtonsClick(int index) = 0;
    // Its time label `Label1` ("00:00:00:00").
    virtual void setTimeLabel(const QString& text) = 0;
};

}  // namespace contracts
