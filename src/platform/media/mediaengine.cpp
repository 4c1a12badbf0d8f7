#include "platform/media/mediaengine.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QPluginLoader>
#include <QTimer>
#include <QUrl>

#include "platform/logging.h"

namespace platform {

namespace {

constexpr int LoadTimeoutMs = 5000;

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
    if (!mediaBackendAvailable()) {
        errorText_ = QStringLiteral("No media backend is available: sounds cannot be played");
        qCWarning(lcPlatform).noquote() << errorText_;
        return;
    }
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit endOfMedia();
    });
    if (!player_->isAvailable()) {
        errorText_ = QStringLiteral("The media backend cannot play: sounds cannot be played");
        qCWarning(lcPlatform).noquote() << errorText_;
    }
}

MediaEngine::~MediaEngine() = default;

bool MediaEngine::isAvailable() const {
    return player_ && player_->isAvailable();
}

bool MediaEngine::load(const QString& nativePath) {
    unload();
    if (!isAvailable())
        return false;  // errorText() says why
    errorText_.clear();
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
    player_->setSource(QUrl::fromLocalFile(nativePath));
    if (!settled()) {
        timeout.start(LoadTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (player_->mediaStatus() != QMediaPlayer::LoadedMedia) {
        errorText_ = player_->error() != QMediaPlayer::NoError
                         ? player_->errorString()
                         : QStringLiteral("The sound could not be loaded in time");
        qCWarning(lcPlatform) << "Cannot play" << nativePath << ":" << errorText_;
        player_->setSource(QUrl());
        return false;
    }
    loaded_ = true;
    return true;
}

void MediaEngine::unload() {
    if (!loaded_)
        return;
    loaded_ = false;
    player_->stop();
    player_->setSource(QUrl());
}

qint64 MediaEngine::duration() const {
    return loaded_ ? player_->duration() : 0;
}

qint64 MediaEngine::position() const {
    return loaded_ ? player_->position() : 0;
}

void MediaEngine::playFrom(qint64 ms) {
    if (!loaded_)
        return;
    // Paused first: a stopped player (or one at the end) forgets a position set before play.
    player_->pause();
    player_->setPosition(ms);
    player_->play();
}

void MediaEngine::pause() {
    if (loaded_)
        player_->pause();
}

void MediaEngine::seek(qint64 ms) {
    if (loaded_)
        player_->setPosition(ms);
}

void MediaEngine::setVolume(double level) {
    if (output_)
        output_->setVolume(static_cast<float>(qBound(0.0, level, 1.0)));
}

void MediaEngine::setMuted(bool muted) {
    if (output_)
        output_->setMuted(muted);
}

}  // namespace platform
