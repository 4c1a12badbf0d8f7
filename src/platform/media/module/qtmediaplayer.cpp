#include "platform/media/module/qtmediaplayer.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>

#include "platform/media/module/framerelay.h"
#include "platform/media/module/soundclockguard.h"

namespace platform {

namespace {

MediaPlayerPort::Status statusOf(QMediaPlayer::MediaStatus status) {
    switch (status) {
        case QMediaPlayer::LoadedMedia: return MediaPlayerPort::Status::Loaded;
        case QMediaPlayer::InvalidMedia: return MediaPlayerPort::Status::Invalid;
        case QMediaPlayer::EndOfMedia: return MediaPlayerPort::Status::Ended;
        default: return MediaPlayerPort::Status::Other;
    }
}

class QtMediaPlayer : public MediaPlayerPort {
public:
    explicit QtMediaPlayer(Listener listener) : listener_(std::move(listener)) {
        relay_.setFrameHandedOver([this](const QVideoFrame& frame) {
            if (frame.isValid() && listener_.frameShown)
                listener_.frameShown(frame.size());
        });
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (listener_.statusChanged)
                                 listener_.statusChanged(statusOf(status));
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error error, const QString& text) {
                             if (error != QMediaPlayer::NoError && listener_.failed)
                                 listener_.failed(text);
                         });
        countingClockFailures_.reset();
    }
    bool isAvailable() const override { return player_.isAvailable(); }
    void setSource(const QString& nativePath) override {
        forgetHeldPosition();
        player_.setSource(nativePath.isEmpty() ? QUrl() : QUrl::fromLocalFile(nativePath));
    }
    Status status() const override { return statusOf(player_.mediaStatus()); }
    QString errorString() const override { return player_.errorString(); }
    bool hasVideo() const override { return player_.hasVideo(); }
    QSize resolution() const override { return player_.metaData().value(QMediaMetaData::Resolution).toSize(); }
    qint64 duration() const override { return player_.duration(); }
    qint64 position() const override { return heldPosition_ ? *heldPosition_ : player_.position(); }
    bool isPlaying() const override {
        return playsOnceHeldTaken_ || player_.playbackState() == QMediaPlayer::PlayingState;
    }
    void play() override {
        if (heldPosition_)
            playsOnceHeldTaken_ = true;
        else
            player_.play();
    }
    void pause() override {
        playsOnceHeldTaken_ = false;
        player_.pause();
    }
    void stop() override {
        forgetHeldPosition();
        player_.stop();
    }
    // Qt's player tells that it can seek only after its news that the media is loaded, in the
    // same turn of the event loop, and drops a position asked before: a play started in reply to
    // that news (a film played from a place once it is open) started at 0. Such a position is
    // held, with a play asked after it, and taken at the next turn, once the player has said
    // whether it can seek: then the play starts there (media that cannot seek plays from its
    // start, as before). The start is where a loaded media is: asked for, it is left to Qt's
    // player, as before.
    void setPosition(qint64 ms) override {
        if (player_.isSeekable() || ms == 0) {
            forgetHeldPosition();
            player_.setPosition(ms);
            return;
        }
        if (!heldPosition_)
            QTimer::singleShot(0, &player_, [this] { takeHeldPosition(); });
        heldPosition_ = ms;
    }
    void setVolume(float level) override { output_.setVolume(level); }
    void setMuted(bool muted) override { output_.setMuted(muted); }
    quint64 soundClockFailures() const override { return clockFailures_->load(std::memory_order_relaxed); }

    void setVideoOutput(QObject* output) override {
        // The player renders into the relay's sink, never into the output's own.
        const bool shown = relay_.setOutput(output) != nullptr;
        player_.setVideoSink(shown ? relay_.playerSink() : nullptr);
    }

private:
    void takeHeldPosition() {
        if (!heldPosition_)
            return;
        const qint64 ms = *std::exchange(heldPosition_, std::nullopt);
        if (player_.isSeekable())
            player_.setPosition(ms);
        if (std::exchange(playsOnceHeldTaken_, false))
            player_.play();
    }
    void forgetHeldPosition() {
        heldPosition_.reset();
        playsOnceHeldTaken_ = false;
    }

    Listener listener_;
    FrameRelay relay_;  // outlives the player that renders into it
    const std::shared_ptr<SoundClockFailures> clockFailures_ = std::make_shared<SoundClockFailures>(0);
    // The output makes its sink as it is made: that sink's clock failures are this player's.
    std::optional<CountSoundClockFailuresIn> countingClockFailures_{std::in_place, clockFailures_};
    QAudioOutput output_;  // made before the player and destroyed after it
    QMediaPlayer player_;
    std::optional<qint64> heldPosition_;  // asked before the player could seek
    bool playsOnceHeldTaken_ = false;     // a play asked after it
};

}  // namespace

std::unique_ptr<MediaPlayerPort> makeQtMediaPlayer(MediaPlayerPort::Listener listener) {
    return std::make_unique<QtMediaPlayer>(std::move(listener));
}

}  // namespace platform
