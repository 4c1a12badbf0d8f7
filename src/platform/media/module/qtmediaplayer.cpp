#include "platform/media/module/qtmediaplayer.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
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
        // Qt's player tells that it can seek only after its news that the media is loaded: a
        // position asked before (in reply to that news, as a film is started from a place once
        // it is open) would be dropped, and the play would start at 0. It is taken once it can.
        QObject::connect(&player_, &QMediaPlayer::seekableChanged, &player_, [this](bool seekable) {
            if (seekable && heldPosition_)
                player_.setPosition(*std::exchange(heldPosition_, std::nullopt));
        });
        countingClockFailures_.reset();
    }
    bool isAvailable() const override { return player_.isAvailable(); }
    void setSource(const QString& nativePath) override {
        heldPosition_.reset();
        player_.setSource(nativePath.isEmpty() ? QUrl() : QUrl::fromLocalFile(nativePath));
    }
    Status status() const override { return statusOf(player_.mediaStatus()); }
    QString errorString() const override { return player_.errorString(); }
    bool hasVideo() const override { return player_.hasVideo(); }
    QSize resolution() const override { return player_.metaData().value(QMediaMetaData::Resolution).toSize(); }
    qint64 duration() const override { return player_.duration(); }
    qint64 position() const override { return player_.position(); }
    bool isPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void stop() override {
        heldPosition_.reset();
        player_.stop();
    }
    void setPosition(qint64 ms) override {
        if (!player_.isSeekable()) {
            heldPosition_ = ms;
            return;
        }
        heldPosition_.reset();
        player_.setPosition(ms);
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
    Listener listener_;
    FrameRelay relay_;  // outlives the player that renders into it
    const std::shared_ptr<SoundClockFailures> clockFailures_ = std::make_shared<SoundClockFailures>(0);
    // The output makes its sink as it is made: that sink's clock failures are this player's.
    std::optional<CountSoundClockFailuresIn> countingClockFailures_{std::in_place, clockFailures_};
    QAudioOutput output_;  // made before the player and destroyed after it
    QMediaPlayer player_;
    std::optional<qint64> heldPosition_;  // asked before the player could seek
};

}  // namespace

std::unique_ptr<MediaPlayerPort> makeQtMediaPlayer(MediaPlayerPort::Listener listener) {
    return std::make_unique<QtMediaPlayer>(std::move(listener));
}

}  // namespace platform
