#pragma once
#include "editor/dialogs/neighbourdialogs.h"
#include "speech/soundscript/formsoundscript.h"

namespace app {

// The speech subsystem's object dialogs behind the page editor's interface: the sound-script
// editor (`FormSoundScript`, its waveform drawn before it shows, its copy taken back only when
// "Ok" or "Delete" wrote it). The recorder still goes to the editor's interim.
class SpeechObjectDialogs : public editor::SpeechDialogs {
public:
    SpeechObjectDialogs(speech::SoundScriptServices services, core::MessageBoxes& messages)
        : services_(std::move(services)), interim_(messages) {}

    void formRec(coursedata::PageObject& currentObject, const editor::DialogRunner& run) override;
    void formSoundScript(coursedata::PageObject& currentObject, editor::SoundScriptWave wave,
                         const editor::DialogRunner& run) override;

private:
    speech::SoundScriptServices services_;
    editor::InterimSpeechDialogs interim_;
};

}  // namespace app
