/*
 * Opens the recorder or the sound-script editor on the caller's page object. Recording is passed
 * straight on, while the editor works on a copy.
 */
#include "speech/speechobjectdialogs.h"

#include "speech/recording/recorderwindows.h"
#include "speech/soundscript/formsoundscript.h"

namespace speech {

void SpeechObjectDialogs::formRec(coursedata::PageObject& currentObject,
                                  const contracts::RecorderPageAudio& pageAudio,
                                  const contracts::DialogRunner& run) {
    recorder_.formRec(currentObject, pageAudio, run);
}

void SpeechObjectDialogs::formSoundScript(coursedata::PageObject& currentObject,
                                          contracts::SoundScriptWave wave,
                                          const contracts::DialogRunner& run) {
    // The form lives only for this call, so `run` must not keep a reference to it. Fields and
    // waveform are ready before it shows.
    FormSoundScript form(currentObject, services_);
    form.load();
    form.drawWaveGraph(wave == contracts::SoundScriptWave::FirstSound    ? SoundScriptWaveChoice::FirstSound
                       : wave == contracts::SoundScriptWave::SecondSound ? SoundScriptWaveChoice::SecondSound
                                                                         : SoundScriptWaveChoice::None);
    run(form);
    // Checked after `run` returns; otherwise the caller's object stays untouched.
    if (form.stored())
        currentObject = form.currentObject();
}

}  // namespace speech
