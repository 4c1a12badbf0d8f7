#pragma once
#include "editor/dialogs/neighbourdialogs.h"
#include "speech/recording/recorderwindows.h"

namespace app {

// The speech subsystem's object dialogs behind the page editor's interface: the recorder
// window of a Record object; the sound-script editor is still the editor's stand-in.
class SpeechObjectDialogs : public editor::SpeechDialogs {
public:
    SpeechObjectDialogs(speech::RecorderWindows& recorder, core::MessageBoxes& messages)
        : recorder_(recorder), interim_(messages) {}

    void formRec(coursedata::PageObject& currentObject, const contracts::RecorderPageAudio& pageAudio,
                 const editor::DialogRunner& run) override {
        recorder_.formRec(currentObject, pageAudio, run);
    }
    void formSoundScript(coursedata::PageObject& currentObject, editor::SoundScriptWave wave,
                         const editor::DialogRunner& run) override {
        interim_.formSoundScript(currentObject, wave, run);
    }

private:
    speech::RecorderWindows& recorder_;
    editor::InterimSpeechDialogs interim_;
};

}  // namespace app
