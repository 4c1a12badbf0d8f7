#pragma once
#include <QPointer>
#include <functional>

#include "contracts/recorder.h"
#include "speech/recording/recorderwindowcontroller.h"

class QDialog;

namespace speech {

class FormRec;

// Opens the recorder window `FormRec` of a Record object for the page editor, and is the
// recorder window as the page audio reaches it (`RecordFormActive`, its slider, its time label
// and the page's stop) while one is open.
class RecorderWindows : public contracts::Recorder {
public:
    explicit RecorderWindows(RecorderWindowServices services) : services_(services) {}

    // Shows the window for `currentObject` through `run` (the page window's modal runner); the
    // object becomes what the window left (a new icon after Save, `Lock` after Delete).
    void formRec(coursedata::PageObject& currentObject, const contracts::RecorderPageAudio& pageAudio,
                 const std::function<int(QDialog&)>& run);

    // contracts::Recorder
    bool recordFormActive() const override;
    void setSliderValue(int seconds, bool enabled) override;
    void setSliderMax(int seconds) override;
    void audioButtonsClick(int index) override;
    void setTimeLabel(const QString& text) override;

private:
    RecorderWindowController* openController() const;

    RecorderWindowServices services_;
    QPointer<FormRec> open_;
};

}  // namespace speech
