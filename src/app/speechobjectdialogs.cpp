/*
 * Runs the sound-script editor on one page object, from loading the form to taking its result.
 */
#include "app/speechobjectdialogs.h"

namespace app {

void SpeechObjectDialogs::formSoundScript(coursedata::PageObject& currentObject,
                                          contracts::SoundScriptWave wave,
                                          const contracts::DialogRunner& run) {
    speech::FormSoundScript form(currentObject, services_);
    form.load();
    // A value other than the two named sounds becomes None.
    form.drawWaveGraph(
        wave == contracts::SoundScriptWave::FirstSound    ? speech::SoundScriptWaveChoice::FirstSound
        : wave == contracts::SoundScriptWave::SecondSound ? speech::SoundScriptWaveChoice::SecondSound
                                                          : speech::SoundScriptWaveChoice::None);
    // The runner must return only after the dialog has closed, since stored() is read next.
    run(form);
    if (form.stored())
        currentObject = form.currentObject();
}

}  // namespace app
