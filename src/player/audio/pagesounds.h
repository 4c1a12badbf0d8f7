#pragma once
#include <memory>

#include "platform/media/mediaplayercontrol.h"
#include "platform/media/waveaudio.h"
#include "player/audio/pagesound.h"

namespace player {

// The hidden sound windows: `FormMMControls` with `MMControl1` (page audio, and the recorder
// window's device), and `FormWindowsMediaPlayerControl` with `WindowsMediaPlayer1` (page audio
// when the setting "WMP" is on). (`MMControlRecord` is the program's clip player.)
struct SoundDevices {
    std::unique_ptr<platform::WaveAudio> mmControl1;
    std::unique_ptr<platform::MediaPlayerControl> windowsMediaPlayer1;
    // The system's simple sound player (sndPlaySound): whole files, without waiting.
    std::unique_ptr<platform::WaveAudio> simpleSound;

    // The devices on Qt Multimedia.
    static SoundDevices onQtMultimedia();
};

// The page sound's two adapters over the devices, and the one place that picks which of them
// serves the page audio (`UseSoundControl1`, read afresh at every use: the settings window may
// change it while the page window is open).
class PageSounds {
public:
    explicit PageSounds(SoundDevices devices);
    // Tests: ports of their own stand for the adapters; the devices still serve the recorder
    // window and the simple sound player.
    PageSounds(SoundDevices devices, std::unique_ptr<PageSound> wave, std::unique_ptr<PageSound> mediaPlayer);
    ~PageSounds();
    PageSounds(PageSounds&&) noexcept;
    PageSounds& operator=(PageSounds&&) noexcept;

    // The page sound: the wave device's adapter when `UseSoundControl1` is on, else the media
    // player's.
    PageSound& page();
    // Both adapters: the follower follows both (the recorder window plays and records on the
    // wave device whichever serves the page), and both close and take the output level.
    PageSound& wave() { return *wave_; }
    PageSound& mediaPlayer() { return *mediaPlayer_; }

    // `MMControl1` itself, which the recorder window works on.
    platform::WaveAudio& waveDevice() { return *devices_.mmControl1; }
    platform::WaveAudio& simpleSound() { return *devices_.simpleSound; }

private:
    SoundDevices devices_;
    std::unique_ptr<PageSound> wave_;
    std::unique_ptr<PageSound> mediaPlayer_;
};

}  // namespace player
