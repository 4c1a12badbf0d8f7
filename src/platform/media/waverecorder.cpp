#include "platform/media/waverecorder.h"

#include <QIODevice>
#include <utility>

#include "platform/media/mediaengine.h"
#include "platform/media/mediamodule.h"
#include "platform/media/soundoutput.h"

namespace platform {

WaveRecorder::WaveRecorder(QObject* parent) : QObject(parent) {
}

WaveRecorder::~WaveRecorder() {
    stop();
}

bool WaveRecorder::start(const WavFormat& format, const QByteArray& inputId, QString* error) {
    stop();
    data_.clear();
    // The media backend, as it starts and as its input starts, waits on this thread for the
    // session's sound server, however long that takes: a server that stands still is waited for
    // as the page sounds wait for it, and where the learner gives the wait up, nothing is recorded.
    if (waitForSoundServer() == SoundServerWait::GivenUp) {
        *error = QStringLiteral("Recording was given up while the sound system did not answer");
        return false;
    }
    if (!mediaBackendAvailable()) {
        *error = QStringLiteral("No media backend is available: nothing can be recorded");
        return false;
    }
    if (!format.isPcm() || format.channels == 0 || format.sampleRate == 0 ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16 && format.bitsPerSample != 32)) {
        *error = QStringLiteral("Cannot record in this wave format (tag %1, %2 bits)")
                     .arg(format.formatTag)
                     .arg(format.bitsPerSample);
        return false;
    }
    QString moduleError;
    MediaModule* media = programMedia(moduleError);
    if (media == nullptr) {
        *error = QStringLiteral("The media module is not available: nothing can be recorded (%1)").arg(moduleError);
        return false;
    }
    source_ = media->startSoundInput(format, inputId, error);
    if (!source_)
        return false;
    input_ = source_->stream();
    // Delivered from the event loop, never from inside the source's own signal: a listener
    // of samplesArrived may stop or destroy the recorder, and the source may then be stopped
    // and freed at once, as nothing of it is still on the stack.
    connect(
        input_, &QIODevice::readyRead, this,
        [this] {
            if (input_ == nullptr)
                return;  // stopped after this delivery was queued
            takePending();
            emit samplesArrived();
        },
        Qt::QueuedConnection);
    return true;
}

void WaveRecorder::suspend() {
    if (source_) {
        takePending();
        source_->suspend();
    }
}

void WaveRecorder::resume() {
    if (source_)
        source_->resume();
}

void WaveRecorder::stop() {
    if (!source_)
        return;
    takePending();
    input_->disconnect(this);
    input_ = nullptr;
    source_->stop();
    source_.reset();
}

const QByteArray& WaveRecorder::data() {
    takePending();
    return data_;
}

QByteArray WaveRecorder::takeData() {
    takePending();
    return std::exchange(data_, QByteArray());
}

void WaveRecorder::takePending() {
    if (!input_)
        return;
    data_ += input_->readAll();
}

}  // namespace platform
