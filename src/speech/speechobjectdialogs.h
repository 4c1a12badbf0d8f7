#pragma once
#include <utility>

#include "contracts/pageobjectdialogs.h"
#include "speech/soundscript/soundscriptservices.h"

namespace speech {

class RecorderWindows;

// The speech subsystem's object dialogs behind the page editor's interface: the recorder
// window of a Record object, and the sound-script editor (`FormSoundScript`, its waveform drawn
// before it shows, its copy taken back only when "Ok" or "Delete" wrote it).
class SpeechObjectDialogs : public contracts::SpeechDialogs {
public:
    SpeechObjectDialogs(RecorderWindows& recorder, SoundScriptServices services)
        : recorder_(recorder), services_(std::move(services)) {}

    void formRec(coursedata::PageObject& currentObject, const contracts::RecorderPageAudio& pageAudio,
                 const contracts::DialogRunner& run) override;
    void formSoundScript(coursedata::PageObject& currentObject, contracts::SoundScriptWave wave,
                         const contracts::DialogRunner& run) override;

private:
    RecorderWindows& recorder_;
    SoundScriptServices services_;
};

}  // namespace speech
