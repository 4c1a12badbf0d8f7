/*
 * Adapts the wave device to the page sound interface, so the page audio can drive it without
 * knowing its modes and properties. Commands set the device's properties first and then start the
 * action that reads them. In the other direction, the device's status updates become ticks, and
 * its end-of-play notice becomes an error signal where needed, followed by playChanged.
 */
#include "player/audio/wavepagesound.h"

#include <QCoreApplication>
#include <cmath>

#include "platform/media/waveaudio.h"

namespace player {

namespace {

// The wave device reports its position every 100 ms.
constexpr int StatusUpdateMs = 100;

}  // namespace

// The device is held by reference and not owned, so it must outlive this object.
WavePageSound::WavePageSound(platform::WaveAudio& device, QObject* parent)
    : PageSound(parent), device_(device) {
    device_.setDeviceType(QStringLiteral("WaveAudio"));
    device_.setUpdateInterval(StatusUpdateMs);
    connect(&device_, &platform::WaveAudio::statusUpdate, this, &PageSound::tick);
    connect(&device_, &platform::WaveAudio::done, this, [this](int notifyCode) {
        // A missing sound output is told apart from other failures, because it has its own signal;
        // lastError() is used only when no such reason is given.
        if (notifyCode == platform::mci::NotifyFailure) {
            const QString noOutput = device_.noOutputReason();
            if (noOutput.isEmpty())
                emit failed(device_.lastError());
            else
                emit noSoundOutput(noOutput);
        }
        // Events already waiting are handled before the end of play is announced. Their handlers
        // may call back into this object, so the device's state can differ by the time playChanged
        // is emitted. A failed play reaches this point too.
        QCoreApplication::processEvents();
        emit playChanged(true);
    });
}

PageSoundTraits WavePageSound::deviceTraits() {
    PageSoundTraits traits;
    traits.seekStops = true;
    traits.endsEachPlay = true;
    return traits;
}

bool WavePageSound::open(const QString& path) {
    device_.setFileName(path);
    return device_.open();
}

void WavePageSound::setRange(qint64 fromMs, qint64 toMs) {
    device_.setFrom(fromMs);
    device_.setTo(toMs);
}

bool WavePageSound::play(bool reportEnd) {
    if (reportEnd)
        device_.setNotify(true);
    return device_.play();
}

void WavePageSound::pause() {
    device_.pause();
}

void WavePageSound::stop() {
    device_.stop();
}

void WavePageSound::seek(double ms) {
    // The seek target travels in the same property as the end of the range, so a seek replaces the
    // end given to setRange(). Set the range after seeking, not before. A target of 1499.6 becomes
    // 1500.
    device_.setTo(std::llround(ms));
    device_.seek();
}

void WavePageSound::close() {
    device_.close();
}

AudioPlayerState WavePageSound::state() const {
    return mciPlayerState(device_.mode());
}

bool WavePageSound::recording() const {
    return device_.mode() == platform::mci::ModeRecording;
}

double WavePageSound::positionMs() const {
    return static_cast<double>(device_.position());
}

double WavePageSound::lengthMs() const {
    return static_cast<double>(device_.length());
}

QString WavePageSound::fileName() const {
    return device_.fileName();
}

void WavePageSound::setOutputLevel(double level) {
    device_.setOutputLevel(level);
}

AudioPlayerState mciPlayerState(int mode) {
    switch (mode) {
        case platform::mci::ModeNotOpen: return AudioPlayerState::NotOpen;
        case platform::mci::ModeStopped: return AudioPlayerState::Stopped;
        case platform::mci::ModePlaying: return AudioPlayerState::Playing;
        // Recording also ends up here, which is why recording() asks for the device's mode itself.
        default: return AudioPlayerState::Other;
    }
}

}  // namespace player
