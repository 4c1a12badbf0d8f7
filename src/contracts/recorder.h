#pragma once
#include <QString>

namespace contracts {

// The recorder window `FormRec` of a Record object, as far as the page audio drives it.
class Recorder {
public:
    virtual ~Recorder() = default;
    // `RecordFormActive`: the recorder window is open.
    virtual bool recordFormActive() const = 0;
    // Its slider `HScroll1`: the position in whole seconds; enabled or not.
    virtual void setSliderValue(int seconds, bool enabled) = 0;
    virtual void setSliderMax(int seconds) = 0;
    // `FormRec.AudioButtons_Click`(index).
    virtual void audioButtonsClick(int index) = 0;
    // Its time label `Label1` ("00:00:00:00").
    virtual void setTimeLabel(const QString& text) = 0;
};

}  // namespace contracts
