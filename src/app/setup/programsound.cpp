/*
 * Builds the clip player and ties its level to the program's output level.
 */
#include "app/setup/programsound.h"

#include "desktop/dialogs/slowloaddialog.h"
#include "platform/media/slowloadprompt.h"
#include "platform/media/waveaudiodevice.h"

namespace app {

ProgramSound::ProgramSound() : clips(std::make_unique<platform::WaveAudioDevice>()) {
    // The signal only reports later changes, so the starting level is copied by hand.
    clips.setOutputLevel(waveOutVolume.outputLevel());
    QObject::connect(&waveOutVolume, &platform::WaveOutVolume::volumeChanged, &clips,
                     &platform::ClipPlayer::setOutputLevel);
    platform::setSlowLoadPrompt(desktop::showSlowLoadDialog);
}

ProgramSound::~ProgramSound() {
    // An empty prompt replaces the one the constructor installed.
    platform::setSlowLoadPrompt({});
}

}  // namespace app
