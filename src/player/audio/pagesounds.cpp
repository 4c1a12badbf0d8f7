/*
 * Makes the sound devices and their two page sound adapters, and picks the adapter that serves the
 * page from the application's state.
 */
#include "player/audio/pagesounds.h"

#include "core/state/appstate.h"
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

PageSounds::PageSounds(SoundDevices devices) : devices_(std::move(devices)) {
    wave_ = std::make_unique<WavePageSound>(*devices_.mmControl1);
    mediaPlayer_ = std::make_unique<MediaPlayerPageSound>(*devices_.windowsMediaPlayer1);
    devices_.simpleSound->setDeviceType(QStringLiteral("WaveAudio"));
}

// The adapters come from the caller here, but simpleSound is still used at once and must not be
// null.
PageSounds::PageSounds(SoundDevices devices, std::unique_ptr<PageSound> wave,
                       std::unique_ptr<PageSound> mediaPlayer)
    : devices_(std::move(devices)), wave_(std::move(wave)), mediaPlayer_(std::move(mediaPlayer)) {
    devices_.simpleSound->setDeviceType(QStringLiteral("WaveAudio"));
}

PageSounds::~PageSounds() = default;
PageSounds::PageSounds(PageSounds&&) noexcept = default;
PageSounds& PageSounds::operator=(PageSounds&&) noexcept = default;

// The switch is read at each call, so a caller that keeps the returned reference stays with the
// adapter chosen then, even after the setting changes.
PageSound& PageSounds::page() {
    return core::appState().modes.useSoundControl1 ? *wave_ : *mediaPlayer_;
}

}  // namespace player
