#include "platform/media/mediaplayerdevice.h"

#include <QFileInfo>
#include <cmath>

#include "platform/files/winpath.h"
#include "platform/logging.h"
#include "platform/media/mediaengine.h"

namespace platform {

MediaPlayerDevice::MediaPlayerDevice(QObject* parent) : MediaPlayerControl(parent) {
    engine_ = new MediaEngine(this);
    connect(engine_, &MediaEngine::endOfMedia, this, [this] {
        if (playState_ != wmp::PlayStatePlaying)
            return;
        engine_->pause();
        heldPosition_ = engine_->duration();
        setPlayState(wmp::PlayStateMediaEnded);
    });
    connect(engine_, &MediaEngine::videoSizeChanged, this, &MediaPlayerControl::videoSizeChanged);
    // A film that fails while it plays stops, as the control stopped on a damaged file.
    connect(engine_, &MediaEngine::playbackError, this, [this](const QString& text) {
        errorText_ = text;
        if (playState_ == wmp::PlayStatePlaying)
            stop();
        emit mediaError(text);
    });
    applyVolume();
}

MediaPlayerDevice::~MediaPlayerDevice() = default;

void MediaPlayerDevice::setUrl(const QString& pathText) {
    close();
    url_ = pathText;
    if (pathText.trimmed().isEmpty())
        return;
    const QString nativePath = resolvePath(pathText);
    if (nativePath.isEmpty() || !QFileInfo(nativePath).isFile()) {
        errorText_ = QStringLiteral("File not found: %1").arg(pathText);
        qCWarning(lcPlatform).noquote() << "Media player:" << errorText_;
        return;
    }
    if (!engine_->load(nativePath)) {
        errorText_ = engine_->errorText();
        qCWarning(lcPlatform).noquote() << "Media player: cannot open" << pathText << ":" << errorText_;
        return;
    }
    open_ = true;
    setPlayState(wmp::PlayStateReady);
    if (autoStart_)
        play();
}

void MediaPlayerDevice::play() {
    if (!open_ || playState_ == wmp::PlayStatePlaying)
        return;
    if (playState_ == wmp::PlayStateMediaEnded && heldPosition_ >= engine_->duration())
        heldPosition_ = 0;  // played again from the start
    engine_->playFrom(heldPosition_);
    setPlayState(wmp::PlayStatePlaying);
}

void MediaPlayerDevice::pause() {
    if (playState_ != wmp::PlayStatePlaying)
        return;
    heldPosition_ = engine_->position();
    engine_->pause();
    setPlayState(wmp::PlayStatePaused);
}

void MediaPlayerDevice::stop() {
    if (!open_)
        return;
    engine_->pause();
    heldPosition_ = 0;
    setPlayState(wmp::PlayStateStopped);
}

void MediaPlayerDevice::close() {
    errorText_.clear();
    if (!open_)
        return;
    engine_->unload();
    open_ = false;
    heldPosition_ = 0;
    setPlayState(wmp::PlayStateUndefined);
}

double MediaPlayerDevice::currentPosition() const {
    if (!open_)
        return 0.0;
    const qint64 ms = playState_ == wmp::PlayStatePlaying ? engine_->position() : heldPosition_;
    return static_cast<double>(ms) / 1000.0;
}

void MediaPlayerDevice::setCurrentPosition(double seconds) {
    if (!open_ || !std::isfinite(seconds))
        return;
    const qint64 ms = qBound<qint64>(0, std::llround(seconds * 1000.0), engine_->duration());
    if (playState_ == wmp::PlayStatePlaying)
        engine_->seek(ms);
    else
        heldPosition_ = ms;
}

double MediaPlayerDevice::duration() const {
    return open_ ? static_cast<double>(engine_->duration()) / 1000.0 : 0.0;
}

void MediaPlayerDevice::setVolume(int volume) {
    volume_ = qBound(0, volume, 100);
    applyVolume();
}

void MediaPlayerDevice::setMute(bool mute) {
    mute_ = mute;
    engine_->setMuted(mute);
}

void MediaPlayerDevice::setOutputLevel(double level) {
    outputLevel_ = qBound(0.0, level, 1.0);
    applyVolume();
}

// The output's own properties (a QVideoWidget's), set by name: this layer does not link the
// widgets. A video sink has neither and ignores them.
void MediaPlayerDevice::setVideoOutput(QObject* output) {
    videoOutput_ = output;
    if (output)
        output->setProperty("aspectRatioMode", QVariant::fromValue(Qt::KeepAspectRatio));
    engine_->setVideoOutput(output);
}

QSize MediaPlayerDevice::videoSize() const {
    return open_ ? engine_->videoSize() : QSize();
}

void MediaPlayerDevice::setFullScreen(bool on) {
    if (videoOutput_)
        videoOutput_->setProperty("fullScreen", on);
}

bool MediaPlayerDevice::fullScreen() const {
    return videoOutput_ && videoOutput_->property("fullScreen").toBool();
}

void MediaPlayerDevice::setPlayState(int state) {
    if (state == playState_)
        return;
    playState_ = state;
    emit playStateChange(state);
}

void MediaPlayerDevice::applyVolume() {
    engine_->setVolume(outputLevel_ * volume_ / 100.0);
}

}  // namespace platform
