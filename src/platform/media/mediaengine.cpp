#include "platform/media/mediaengine.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPluginLoader>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/logging.h"

namespace platform {

namespace {

constexpr int LoadTimeoutMs = 5000;
// How long a moving play may stand still before it counts as stalled.
constexpr int StallMs = 600;
// How often a running play's position is looked at.
constexpr int StallCheckMs = 100;
// A play this near the end of the media is ending, not stalled.
constexpr qint64 EndMarginMs = 50;

}  // namespace

void forceGStreamerMediaBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

bool mediaBackendAvailable() {
    static const bool available = [] {
        forceGStreamerMediaBackend();
        const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
        for (const QString& folder : QCoreApplication::libraryPaths()) {
            const QDir plugins(folder + QStringLiteral("/multimedia"));
            for (const QString& name : plugins.entryList(QDir::Files)) {
                QPluginLoader loader(plugins.filePath(name));
                const QJsonArray keys = loader.metaData()
                                            .value(QStringLiteral("MetaData"))
                                            .toObject()
                                            .value(QStringLiteral("Keys"))
                                            .toArray();
                if (keys.contains(wanted) && loader.load())
                    return true;
            }
        }
        return false;
    }();
    return available;
}

MediaEngine::MediaEngine(QObject* parent) : QObject(parent) {
}

MediaEngine::~MediaEngine() = default;

bool MediaEngine::makePlayer() {
    if (playerMade_)
        return player_ != nullptr;
    playerMade_ = true;
    if (!mediaBackendAvailable()) {
        errorText_ = QStringLiteral("No media backend is available: sounds cannot be played");
        qCWarning(lcPlatform).noquote() << errorText_;
        return false;
    }
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    output_->setVolume(volume_);
    output_->setMuted(muted_);
    player_->setAudioOutput(output_);
    stallWatch_ = new QTimer(this);
    stallWatch_->setInterval(StallCheckMs);
    connect(stallWatch_, &QTimer::timeout, this, &MediaEngine::checkProgress);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit endOfMedia();
    });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                if (loading_ || !loaded_ || error == QMediaPlayer::NoError)
                    return;
                qCWarning(lcPlatform).noquote() << "Playing" << source_ << "failed:" << text;
                emit playbackError(text);
            });
    if (!player_->isAvailable()) {
        errorText_ = QStringLiteral("The media backend cannot play: sounds cannot be played");
        qCWarning(lcPlatform).noquote() << errorText_;
    }
    if (videoOutput_)
        connectVideoOutput();
    return true;
}

bool MediaEngine::isAvailable() {
    return makePlayer() && player_->isAvailable();
}

bool MediaEngine::load(const QString& nativePath) {
    unload();
    if (!isAvailable())
        return false;  // errorText() says why
    errorText_.clear();
    if (!reopening_)
        setVideoSize(QSize());
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    auto settled = [this] {
        const auto status = player_->mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia ||
               player_->error() != QMediaPlayer::NoError;
    };
    connect(player_, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
        if (settled())
            loop.quit();
    });
    connect(player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    loading_ = true;
    player_->setSource(QUrl::fromLocalFile(nativePath));
    if (!settled()) {
        timeout.start(LoadTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    loading_ = false;
    if (player_->mediaStatus() != QMediaPlayer::LoadedMedia) {
        errorText_ = player_->error() != QMediaPlayer::NoError
                         ? player_->errorString()
                         : QStringLiteral("The sound could not be loaded in time");
        qCWarning(lcPlatform) << "Cannot play" << nativePath << ":" << errorText_;
        player_->setSource(QUrl());
        return false;
    }
    loaded_ = true;
    source_ = nativePath;
    if (videoSize_.isEmpty() && player_->hasVideo())
        setVideoSize(player_->metaData().value(QMediaMetaData::Resolution).toSize());
    return true;
}

void MediaEngine::unload() {
    if (!loaded_)
        return;
    loaded_ = false;
    stallWatch_->stop();
    player_->stop();
    player_->setSource(QUrl());
}

qint64 MediaEngine::duration() const {
    if (reopening_)
        return reopening_->duration;
    return loaded_ ? player_->duration() : 0;
}

qint64 MediaEngine::position() const {
    if (reopening_)
        return reopening_->position;
    return loaded_ ? player_->position() : 0;
}

void MediaEngine::playFrom(qint64 ms) {
    if (!loaded_)
        return;
    // Paused first: a stopped player (or one at the end) forgets a position set before play.
    player_->pause();
    player_->setPosition(ms);
    player_->play();
    watchFromHere();
}

void MediaEngine::pause() {
    if (!loaded_)
        return;
    stallWatch_->stop();
    player_->pause();
}

void MediaEngine::seek(qint64 ms) {
    if (!loaded_)
        return;
    player_->setPosition(ms);
    if (stallWatch_->isActive())
        watchFromHere();
}

// A play starts or jumps: the position stands still until the output has taken the first
// sound, which is no stall.
void MediaEngine::watchFromHere() {
    watchStart_ = player_->position();
    lastPosition_ = watchStart_;
    movedOn_ = false;
    standing_.start();
    stallWatch_->start();
}

void MediaEngine::checkProgress() {
    if (!loaded_ || player_->playbackState() != QMediaPlayer::PlayingState) {
        stallWatch_->stop();
        return;
    }
    const qint64 position = player_->position();
    if (position != lastPosition_) {
        movedOn_ = movedOn_ || position != watchStart_;
        lastPosition_ = position;
        standing_.start();
        return;
    }
    // A reopened play is watched afresh, so one that never moves again is not reopened again.
    if (!movedOn_ || standing_.elapsed() < StallMs || position >= player_->duration() - EndMarginMs)
        return;
    qCWarning(lcPlatform) << "The sound output stalled at" << position << "ms of" << source_
                          << "; it is opened again there";
    reopenAt(position);
}

// Opens the file anew and plays on from `ms`. Meanwhile (the load lets timers run) the engine
// tells the position and length it had.
void MediaEngine::reopenAt(qint64 ms) {
    reopening_ = Reopening{ms, duration()};
    const bool loaded = load(source_);
    reopening_.reset();
    if (!loaded)
        return;
    playFrom(ms);
}

void MediaEngine::setVideoOutput(QObject* output) {
    videoOutput_ = output;
    if (player_)
        connectVideoOutput();
}

void MediaEngine::connectVideoOutput() {
    if (videoSink_)
        disconnect(videoSink_, nullptr, this, nullptr);
    player_->setVideoOutput(videoOutput_.data());
    videoSink_ = videoOutput_ ? player_->videoSink() : nullptr;
    if (videoSink_)
        connect(videoSink_, &QVideoSink::videoFrameChanged, this, &MediaEngine::frameShown);
}

// The first frame tells the picture's true size (a file's resolution may be missing or
// describe the stored picture before its aspect is applied).
void MediaEngine::frameShown(const QVideoFrame& frame) {
    if (loaded_ && frame.isValid() && frame.size() != videoSize_)
        setVideoSize(frame.size());
}

void MediaEngine::setVideoSize(QSize size) {
    if (size.isEmpty())
        size = QSize();
    if (size == videoSize_)
        return;
    videoSize_ = size;
    emit videoSizeChanged(size);
}

void MediaEngine::setVolume(double level) {
    volume_ = static_cast<float>(qBound(0.0, level, 1.0));
    if (output_)
        output_->setVolume(volume_);
}

void MediaEngine::setMuted(bool muted) {
    muted_ = muted;
    if (output_)
        output_->setMuted(muted);
}

}  // namespace platform
