#include "app/speechobjectdialogs.h"

namespace app {

void SpeechObjectDialogs::formSoundScript(coursedata::PageObject& currentObject, editor::SoundScriptWave wave,
                                          const editor::DialogRunner& run) {
    speech::FormSoundScript form(currentObject, services_);
    form.load();
    form.drawWaveGraph(wave == editor::SoundScriptWave::FirstSound ? speech::SoundScriptWaveChoice::FirstSound
                       : wave == editor::SoundScriptWave::SecondSound
                           ? speech::SoundScriptWaveChoice::SecondSound
                           : speech::SoundScriptWaveChoice::None);
    run(form);
    if (form.stored())
        currentObject = form.currentObject();
}

}  // namespace app
