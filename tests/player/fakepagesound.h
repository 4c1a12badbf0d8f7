#pragma once
#include <QFileInfo>
#include <QStringList>

#include "player/audio/pagesound.h"

// A page sound that plays nothing: it has the traits it is given (a real adapter's), notes every
// command in `calls` ("open <file name>", "range 1000 1900", "play", "play unreported", "pause",
// "stop", "seek 1500", "close"), and keeps the state and position that the commands leave. A test
// moves `position` and sends the progress and the end itself (`emit sound.tick()`,
// `emit sound.playChanged(true)`).
class FakePageSound : public player::PageSound {
public:
    explicit FakePageSound(const player::PageSoundTraits& traits) : traits_(traits) {}

    player::PageSoundTraits traits() const override { return traits_; }

    bool open(const QString& path) override {
        calls << QStringLiteral("open ") + QFileInfo(path).fileName();
        file = path;
        position = 0;
        state_ = refuses ? player::AudioPlayerState::NotOpen : player::AudioPlayerState::Stopped;
        return !refuses;
    }
    void setRange(qint64 fromMs, qint64 toMs) override {
        calls << QStringLiteral("range %1 %2").arg(fromMs).arg(toMs);
        position = static_cast<double>(fromMs);
    }
    bool play(bool reportEnd = true) override {
        calls << (reportEnd ? QStringLiteral("play") : QStringLiteral("play unreported"));
        if (state_ != player::AudioPlayerState::NotOpen)
            state_ = player::AudioPlayerState::Playing;
        return state_ == player::AudioPlayerState::Playing;
    }
    void pause() override {
        calls << QStringLiteral("pause");
        if (state_ == player::AudioPlayerState::Playing)
            state_ = player::AudioPlayerState::Other;
    }
    void stop() override {
        calls << QStringLiteral("stop");
        if (state_ == player::AudioPlayerState::NotOpen)
            return;
        state_ = player::AudioPlayerState::Stopped;
        if (stopRewinds)
            position = 0;
    }
    void seek(double ms) override {
        calls << QStringLiteral("seek %1").arg(ms);
        position = ms;
    }
    void close() override {
        calls << QStringLiteral("close");
        state_ = player::AudioPlayerState::NotOpen;
        position = 0;
    }
    player::AudioPlayerState state() const override { return state_; }
    bool recording() const override { return false; }
    double positionMs() const override { return position; }
    double lengthMs() const override { return state_ == player::AudioPlayerState::NotOpen ? 0 : length; }
    QString fileName() const override { return file; }
    void setOutputLevel(double) override {}
    void startTicking() override { ticking = true; }
    void stopTicking() override { ticking = false; }

    // The sound stops by itself (its end, or the learner's pause elsewhere).
    void setState(player::AudioPlayerState state) { state_ = state; }

    QStringList calls;
    QString file;
    double position = 0;       // ms
    double length = 3000;      // ms, while a sound is open
    bool refuses = false;      // no file opens
    bool stopRewinds = false;  // a stop goes back to 0 (the media player's)
    bool ticking = false;      // between startTicking() and stopTicking()

private:
    player::PageSoundTraits traits_;
    player::AudioPlayerState state_ = player::AudioPlayerState::NotOpen;
};
