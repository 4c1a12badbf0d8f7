#include "app/setup/programsound.h"

#include "platform/media/waveaudiodevice.h"

namespace app {

ProgramSound::ProgramSound() : clips(std::make_unique<platform::WaveAudioDevice>()) {
    clips.setOutputLevel(waveOutVolume.outputLevel());
    QObject::connect(&waveOutVolume, &platform::WaveOutVolume::volumeChanged, &clips,
                     &platform::ClipPlayer::setOutputLevel);
}

}  // namespace app
