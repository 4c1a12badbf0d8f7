#pragma once
#include "contracts/pageobjectdialogs.h"
#include "speech/recording/recorderwindows.h"
#include "speech/soundscript/formsoundscript.h"

namespace app {

// The speech subsystem's object dialogs behind the page editor's interface: the recorder
// window of a Record object, and the sound-script editor (`FormSoundScript`, its waveform drawn
// before it shows, its copy taken back only when "Ok" or "Delete" wrote it).
class SpeechObjectDialogs : public contracts::SpeechDialogs {
public:
    SpeechObjectDialogs(speech::RecorderWindows& recorder, speech::SoundScriptServices services)
        : recorder_(recorder), services_(std::move(services)) {}

    void formRec(coursedata::PageObject& currentObject, const contracts::RecorderPageAudio& pageAudio,
                 const contracts::DialogRunner& run) override {
        recorder_.formRec(currentObject, pageAudio, run);
    }
    void formSoundScript(coursedata::PageObject& currentObject, contracts::SoundScriptWave wave,
                         const contracts::DialogRunner& run) override;

private:
    speech::RecorderWindows& recorder_;
    speech::SoundScriptServices services_;
};

}  // namespace app
