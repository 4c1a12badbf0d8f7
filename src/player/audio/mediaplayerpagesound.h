#pragma once
#include "player/audio/pagesound.h"

class QTimer;

namespace platform {
class MediaPlayerControl;
}

namespace player {

// The page sound on the media player `WindowsMediaPlayer1` (setting "WMP"; times in seconds as
// decimals): it starts a sound as it opens it, in its own time, plays on past a range's end and
// reports every change of its play state. Its progress is the page window's 100 ms tick
// `TimerWindowsMediaPlayer`, which first lets pending window events run and goes on only while
// the sound plays.
class MediaPlayerPageSound : public PageSound {
    Q_OBJECT
public:
    explicit MediaPlayerPageSound(platform::MediaPlayerControl& device, QObject* parent = nullptr);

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
    bool recording() const override { return false; }
    double positionMs() const override;
    double lengthMs() const override;
    QString fileName() const override;
    void setOutputLevel(double level) override;
    void startTicking() override;
    void stopTicking() override;

private:
    void timerTick();
    // False, and the learner told why, when no sound output is available.
    bool outputAvailable();

    platform::MediaPlayerControl& device_;
    QTimer* timer_;
};

// The media player's `openState` and `playState` as the audio buttons read them.
AudioPlayerState mediaPlayerState(int openState, int playState);

}  // namespace player
