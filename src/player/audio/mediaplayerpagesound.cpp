#include "player/audio/mediaplayerpagesound.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/media/mediaplayercontrol.h"
#include "platform/media/soundoutput.h"

namespace player {

namespace {

constexpr int TickMs = 100;

}  // namespace

MediaPlayerPageSound::MediaPlayerPageSound(platform::MediaPlayerControl& device, QObject* parent)
    : PageSound(parent), device_(device), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("TimerWindowsMediaPlayer"));
    timer_->setInterval(TickMs);
    connect(timer_, &QTimer::timeout, this, &MediaPlayerPageSound::timerTick);
    connect(&device_, &platform::MediaPlayerControl::playStateChange, this,
            [this](int newState) { emit playChanged(newState == platform::wmp::PlayStateMediaEnded); });
    connect(&device_, &platform::MediaPlayerControl::mediaError, this, &PageSound::failed);
}

PageSoundTraits MediaPlayerPageSound::deviceTraits() {
    PageSoundTraits traits;
    traits.countsSeconds = true;
    traits.rangeEndsByTick = true;
    traits.opensInItsOwnTime = true;
    return traits;
}

void MediaPlayerPageSound::timerTick() {
    QCoreApplication::processEvents();
    if (device_.playState() == platform::wmp::PlayStatePlaying)
        emit tick();
}

// The media player starts a sound as it opens it: without a sound output it would play it to
// nothing and end it as if it had been heard. The learner hears of it once the click is over. A
// sound server that has not answered yet is waited for as a slow sound is (the learner may give
// the sound up there: then nothing more is said).
bool MediaPlayerPageSound::outputAvailable() {
    QString why;
    if (platform::waitForSoundOutput(&why))
        return true;
    if (!why.isEmpty())
        QMetaObject::invokeMethod(this, [this, why] { emit noSoundOutput(why); }, Qt::QueuedConnection);
    return false;
}

bool MediaPlayerPageSound::open(const QString& path) {
    if (!outputAvailable()) {
        device_.close();
        return false;
    }
    device_.setUrl(path);
    return device_.openState() == platform::wmp::OpenStateMediaOpen;
}

void MediaPlayerPageSound::setRange(qint64 fromMs, qint64 /*toMs*/) {
    device_.setCurrentPosition(static_cast<double>(fromMs) / 1000.0);
}

bool MediaPlayerPageSound::play(bool /*reportEnd*/) {
    if (device_.openState() == platform::wmp::OpenStateMediaOpen && !outputAvailable())
        return false;
    device_.play();
    return device_.playState() == platform::wmp::PlayStatePlaying;
}

void MediaPlayerPageSound::pause() {
    device_.pause();
}

void MediaPlayerPageSound::stop() {
    device_.stop();
}

void MediaPlayerPageSound::seek(double ms) {
    device_.setCurrentPosition(ms / 1000.0);
}

void MediaPlayerPageSound::close() {
    device_.close();
}

AudioPlayerState MediaPlayerPageSound::state() const {
    return mediaPlayerState(device_.openState(), device_.playState());
}

double MediaPlayerPageSound::positionMs() const {
    return device_.currentPosition() * 1000.0;
}

double MediaPlayerPageSound::lengthMs() const {
    return device_.duration() * 1000.0;
}

QString MediaPlayerPageSound::fileName() const {
    return device_.url();
}

void MediaPlayerPageSound::setOutputLevel(double level) {
    device_.setOutputLevel(level);
}

void MediaPlayerPageSound::startTicking() {
    timer_->start();
}

void MediaPlayerPageSound::stopTicking() {
    timer_->stop();
}

AudioPlayerState mediaPlayerState(int openState, int playState) {
    if (openState != platform::wmp::OpenStateMediaOpen)
        return AudioPlayerState::NotOpen;
    switch (playState) {
        case platform::wmp::PlayStateStopped: return AudioPlayerState::Stopped;
        case platform::wmp::PlayStatePlaying: return AudioPlayerState::Playing;
        default: return AudioPlayerState::Other;
    }
}

}  // namespace player
