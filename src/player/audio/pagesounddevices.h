#pragma once
#include <memory>

#include "platform/media/mediaplayercontrol.h"
#include "platform/media/waveaudio.h"
#include "player/audio/pagesound.h"
#include "player/audio/soundchoice.h"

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

// The page sound's two adapters over the devices, and which of them serves the page audio: the
// program's choice (`UseSoundControl1`, the setting "WMP" off), handed in when the page window
// is made and again by the settings window when the learner changes it.
class PageSoundDevices {
public:
    explicit PageSoundDevices(SoundDevices devices);
    // Tests: ports of their own stand for the adapters; the devices still serve the recorder
    // window and the simple sound player.
    PageSoundDevices(SoundDevices devices, std::unique_ptr<PageSound> wave,
                     std::unique_ptr<PageSound> mediaPlayer);
    ~PageSoundDevices();
    PageSoundDevices(PageSoundDevices&&) noexcept;
    PageSoundDevices& operator=(PageSoundDevices&&) noexcept;

    // The page sound: the wave device's adapter when it serves, else the media player's.
    PageSound& page() { return waveServes_ ? *wave_ : *mediaPlayer_; }
    void setWaveDeviceServes(bool waveDevice) { waveServes_ = waveDevice; }
    bool waveDeviceServes() const { return waveServes_; }
    // What the program does with `sound` beyond its device: the behaviours of the choice whose
    // adapter it is.
    SoundChoiceBehaviour behaviourOf(const PageSound& sound) const {
        return soundChoiceBehaviour(&sound == wave_.get());
    }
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
    bool waveServes_ = false;
};

}  // namespace player
