/*
 * Turns the engine's news of loading, ending and failing into the control's open and play states.
 * An opening runs from beginOpening() through the engine's load to opened() or openFailed(), and
 * both act only while the open state is 12. The position has two sources: the engine while the
 * state is playing, heldPosition_ otherwise, which play() hands to the engine. Fields are mostly
 * set before the state signals go out, because a listener may call straight back into the player.
 */
#include "platform/media/mediaplayerdevice.h"

#include <QFileInfo>
#include <cmath>
#include <utility>

#include "platform/files/winpath.h"
#include "platform/logging.h"
#include "platform/media/mediaengine.h"

namespace platform {

MediaPlayerDevice::MediaPlayerDevice(QObject* parent) : MediaPlayerControl(parent) {
    engine_ = new MediaEngine(this);
    connect(engine_, &MediaEngine::endOfMedia, this, [this] {
        // Noted even when a pause came just before this news, so that the next play() still takes
        // the playAfresh() path.
        playedOut_ = true;
        if (playState_ != wmp::PlayStatePlaying)
            return;
        engine_->pause();
        // Holding the full length makes currentPosition() report the end, and lets play() tell an
        // untouched end from a position chosen afterwards.
        heldPosition_ = engine_->duration();
        setPlayState(wmp::PlayStateMediaEnded);
    });
    connect(engine_, &MediaEngine::loaded, this, &MediaPlayerDevice::opened);
    connect(engine_, &MediaEngine::loadFailed, this, &MediaPlayerDevice::openFailed);
    connect(engine_, &MediaEngine::videoSizeChanged, this, &MediaPlayerControl::videoSizeChanged);
    // A film that fails while it plays stops, as the control stopped on a damaged file.
    connect(engine_, &MediaEngine::playbackError, this, [this](const QString& text) {
        // Set before stop(), whose playStateChange may make a listener ask for errorText(); stop()
        // leaves the text alone.
        errorText_ = text;
        if (playState_ == wmp::PlayStatePlaying)
            stop();
        emit mediaError(text);
    });
    applyVolume();
}

MediaPlayerDevice::~MediaPlayerDevice() = default;

void MediaPlayerDevice::setUrl(const QString& pathText) {
    beginOpening(pathText);
    // An empty or refused path leaves the open state at 0, so there is no load to wait for.
    if (openState_ == wmp::OpenStateMediaOpening)
        engine_->waitForLoad();
}

void MediaPlayerDevice::beginOpening(const QString& pathText) {
    // Comes first because it clears the last file's error, held position and pending play, which
    // the lines below may set anew.
    close();
    url_ = pathText;
    if (pathText.trimmed().isEmpty())
        return;
    const QString nativePath = resolvePath(pathText);
    // What is there and is no folder is opened: a film may also come through a pipe.
    const QFileInfo there(nativePath);
    if (nativePath.isEmpty() || !there.exists() || there.isDir()) {
        errorText_ = QStringLiteral("File not found: %1").arg(pathText);
        qCWarning(lcPlatform).noquote() << "Media player:" << errorText_;
        return;
    }
    if (!engine_->startLoad(nativePath)) {
        errorText_ = engine_->errorText();
        qCWarning(lcPlatform).noquote() << "Media player: cannot open" << pathText << ":" << errorText_;
        return;
    }
    // Set before the state is announced: a listener that answers openState 12 with pause() or
    // stop() thereby withdraws the automatic start.
    playWhenOpen_ = autoStart_;
    setOpenState(wmp::OpenStateMediaOpening);
}

void MediaPlayerDevice::opened() {
    if (openState_ != wmp::OpenStateMediaOpening)
        return;
    open_ = true;
    // A position asked during the opening had no upper bound yet: 90 s asked of a 60 s film
    // becomes 60000 ms here.
    heldPosition_ = qMin(heldPosition_, engine_->duration());
    const bool playNow = std::exchange(playWhenOpen_, false);
    setPlayState(wmp::PlayStateReady);
    setOpenState(wmp::OpenStateMediaOpen);
    // Unless whoever heard of the opening has played or stopped it meanwhile.
    if (playNow && playState_ == wmp::PlayStateReady)
        play();
}

void MediaPlayerDevice::openFailed(const QString& text) {
    if (openState_ != wmp::OpenStateMediaOpening)
        return;
    errorText_ = text;
    qCWarning(lcPlatform).noquote() << "Media player: cannot open" << url_ << ":" << text;
    playWhenOpen_ = false;
    heldPosition_ = 0;
    setOpenState(wmp::OpenStateUndefined);
}

void MediaPlayerDevice::play() {
    if (openState_ == wmp::OpenStateMediaOpening)
        playWhenOpen_ = true;
    if (!open_ || playState_ == wmp::PlayStatePlaying)
        return;
    // Only an end left untouched rewinds. With a 60 s film that has ended, setting 20 s holds
    // 20000 ms, and play() starts from there.
    if (playState_ == wmp::PlayStateMediaEnded && heldPosition_ >= engine_->duration())
        heldPosition_ = 0;  // played again from the start
    // A play after the end opens the film again, as its first play did: the ended backend,
    // rewound and started, lost the start of the sound to an output with a long latency.
    if (std::exchange(playedOut_, false))
        engine_->playAfresh(heldPosition_);
    else
        engine_->playFrom(heldPosition_);
    setPlayState(wmp::PlayStatePlaying);
}

void MediaPlayerDevice::pause() {
    playWhenOpen_ = false;
    if (playState_ != wmp::PlayStatePlaying)
        return;
    // Taken while the engine still plays; from the state change on, currentPosition() answers with
    // this value.
    heldPosition_ = engine_->position();
    engine_->pause();
    setPlayState(wmp::PlayStatePaused);
}

void MediaPlayerDevice::stop() {
    playWhenOpen_ = false;
    // During an opening this withdraws the pending play and position but lets the load go on, so
    // the file still ends up open at 0.
    if (!open_) {
        heldPosition_ = 0;
        return;
    }
    engine_->pause();
    heldPosition_ = 0;
    setPlayState(wmp::PlayStateStopped);
}

void MediaPlayerDevice::close() {
    errorText_.clear();
    playWhenOpen_ = false;
    // With nothing open or opening, only the old error and the pending play are dropped, and no
    // signal is sent.
    if (!open_ && openState_ != wmp::OpenStateMediaOpening)
        return;
    engine_->unload();
    open_ = false;
    playedOut_ = false;
    heldPosition_ = 0;
    setOpenState(wmp::OpenStateUndefined);
    setPlayState(wmp::PlayStateUndefined);
}

double MediaPlayerDevice::currentPosition() const {
    if (!open_)
        return 0.0;
    // heldPosition_ is not updated during playback, so it would be stale there.
    const qint64 ms = playState_ == wmp::PlayStatePlaying ? engine_->position() : heldPosition_;
    return static_cast<double>(ms) / 1000.0;
}

void MediaPlayerDevice::setCurrentPosition(double seconds) {
    // NaN and infinity have no millisecond value to round to, so they leave the position as it
    // was.
    if (!std::isfinite(seconds))
        return;
    if (openState_ == wmp::OpenStateMediaOpening) {  // bounded by the length once it is open
        heldPosition_ = qMax<qint64>(0, std::llround(seconds * 1000.0));
        return;
    }
    if (!open_)
        return;
    // Rounded to the nearest millisecond, then bounded: 12.3456 s gives 12346 ms, or 10000 ms in
    // media 10 s long.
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
    // Muting leaves volume_ and the engine's level untouched, so the old loudness is there again
    // on unmuting.
    engine_->setMuted(mute);
}

void MediaPlayerDevice::setOutputLevel(double level) {
    outputLevel_ = qBound(0.0, level, 1.0);
    applyVolume();
}

// The output's own properties (a QVideoWidget's), set by name: this layer does not link the
// widgets. A video sink has neither and ignores them.
void MediaPlayerDevice::setVideoOutput(QObject* output) {
    // Held by a QPointer: once the output is deleted, fullScreen() answers false and
    // setFullScreen() does nothing.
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

void MediaPlayerDevice::setOpenState(int state) {
    if (state == openState_)
        return;
    openState_ = state;
    emit openStateChange(state);
}

void MediaPlayerDevice::setPlayState(int state) {
    if (state == playState_)
        return;
    playState_ = state;
    emit playStateChange(state);
}

void MediaPlayerDevice::applyVolume() {
    // The two levels multiply: volume 50 at output level 0.5 gives the engine 0.25.
    engine_->setVolume(outputLevel_ * volume_ / 100.0);
}

}  // namespace platform
