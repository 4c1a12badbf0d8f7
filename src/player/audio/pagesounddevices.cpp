/*
 * Makes the concrete sound devices and puts a page sound adapter over each of the two that can
 * serve the page. Moving the whole passes on the pointers and leaves the devices at their
 * addresses, so what an adapter refers to stays in place.
 */
#include "player/audio/pagesounddevices.h"

#include "platform/media/mediaplayerdevice.h"
#include "platform/media/waveaudiodevice.h"
#include "player/audio/mediaplayerpagesound.h"
#include "player/audio/wavepagesound.h"

namespace player {

SoundDevices SoundDevices::onQtMultimedia() {
    SoundDevices devices;
    devices.mmControl1 = std::make_unique<platform::WaveAudioDevice>();
    devices.windowsMediaPlayer1 = std::make_unique<platform::MediaPlayerDevice>();
    devices.simpleSound = std::make_unique<platform::WaveAudioDevice>();
    return devices;
}

// The two page devices are dereferenced here and must not be null.
PageSoundDevices::PageSoundDevices(SoundDevices devices) : devices_(std::move(devices)) {
    wave_ = std::make_unique<WavePageSound>(*devices_.mmControl1);
    mediaPlayer_ = std::make_unique<MediaPlayerPageSound>(*devices_.windowsMediaPlayer1);
    devices_.simpleSound->setDeviceType(QStringLiteral("WaveAudio"));
}

PageSoundDevices::PageSoundDevices(SoundDevices devices, std::unique_ptr<PageSound> wave,
                                   std::unique_ptr<PageSound> mediaPlayer)
    : devices_(std::move(devices)), wave_(std::move(wave)), mediaPlayer_(std::move(mediaPlayer)) {
    devices_.simpleSound->setDeviceType(QStringLiteral("WaveAudio"));
}

// Members are destroyed in reverse order of declaration, so the adapters go before the devices
// they were built on.
PageSoundDevices::~PageSoundDevices() = default;
PageSoundDevices::PageSoundDevices(PageSoundDevices&&) noexcept = default;
PageSoundDevices& PageSoundDevices::operator=(PageSoundDevices&&) noexcept = default;

}  // namespace player
