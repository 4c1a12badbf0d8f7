#pragma once
#include "player/audio/pagesound.h"

namespace platform {
class WaveAudio;
}

namespace player {

// The page sound on the wave device `MMControl1` (times in whole milliseconds): it plays a range
// it was given and stops at its end, reports its position every 100 ms while a sound is open
// and the end of each play it was told to report (`Done`).
class WavePageSound : public PageSound {
    Q_OBJECT
public:
    explicit WavePageSound(platform::WaveAudio& device, QObject* parent = nullptr);

    // What sets this device apart (the same for every one of its kind).
    static PageSoundTraits deviceTraits();
    PageSoundTraits traits() const override { return deviceTraits(); }
    bool open(const QString& path) override;
    void setRange(qint64 fromMs, qint64 toMs) override;
    bool play(bool reportEnd = true) override;
    void pause() override;
    void stop() override;
    void seek(double ms) override;
    void close() override;
    AudioPlayerState state() const override;
    bool recording() const override;
    double positionMs() const override;
    double lengthMs() const override;
    QString fileName() const override;
    void setOutputLevel(double level) override;

private:
    platform::WaveAudio& device_;
};

// The wave device's `Mode` as the audio buttons read it.
AudioPlayerState mciPlayerState(int mode);

}  // namespace player
