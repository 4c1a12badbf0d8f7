#include "platform/media/waverecorder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>
#include <utility>

#include "platform/media/mediaengine.h"

namespace platform {

namespace {

std::optional<QAudioFormat> audioFormatOf(const WavFormat& format) {
    if (!format.isPcm() || format.channels == 0 || format.sampleRate == 0)
        return std::nullopt;
    QAudioFormat audio;
    audio.setSampleRate(static_cast<int>(format.sampleRate));
    audio.setChannelCount(format.channels);
    switch (format.bitsPerSample) {
        case 8: audio.setSampleFormat(QAudioFormat::UInt8); break;  // 8-bit wave samples are unsigned
        case 16: audio.setSampleFormat(QAudioFormat::Int16); break;
        case 32: audio.setSampleFormat(QAudioFormat::Int32); break;
        default: return std::nullopt;
    }
    return audio;
}

std::optional<QAudioDevice> inputById(const QByteArray& id) {
    if (id.isEmpty()) {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        return device.isNull() ? std::nullopt : std::optional(device);
    }
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        if (device.id() == id)
            return device;
    }
    return std::nullopt;
}

}  // namespace

WaveRecorder::WaveRecorder(QObject* parent) : QObject(parent) {
}

WaveRecorder::~WaveRecorder() {
    stop();
}

bool WaveRecorder::start(const WavFormat& format, const QByteArray& inputId, QString* error) {
    stop();
    data_.clear();
    if (!mediaBackendAvailable()) {
        *error = QStringLiteral("No media backend is available: nothing can be recorded");
        return false;
    }
    const auto audioFormat = audioFormatOf(format);
    if (!audioFormat) {
        *error = QStringLiteral("Cannot record in this wave format (tag %1, %2 bits)")
                     .arg(format.formatTag)
                     .arg(format.bitsPerSample);
        return false;
    }
    const auto device = inputById(inputId);
    if (!device) {
        *error = inputId.isEmpty()
                     ? QStringLiteral("There is no sound input to record from")
                     : QStringLiteral("There is no sound input \"%1\"").arg(QString::fromUtf8(inputId));
        return false;
    }
    if (!device->isFormatSupported(*audioFormat)) {
        *error = QStringLiteral("The sound input \"%1\" cannot record %2 Hz, %3 bits, %4 channels")
                     .arg(device->description())
                     .arg(format.sampleRate)
                     .arg(format.bitsPerSample)
                     .arg(format.channels);
        return false;
    }
    source_ = std::make_unique<QAudioSource>(*device, *audioFormat);
    input_ = source_->start();
    if (!input_ || source_->error() != QAudio::NoError) {
        *error = QStringLiteral("The sound input \"%1\" could not be started").arg(device->description());
        source_.reset();
        input_ = nullptr;
        return false;
    }
    connect(input_, &QIODevice::readyRead, this, [this] {
        const QPointer<WaveRecorder> self(this);
        delivering_ = true;
        takePending();
        emit samplesArrived();
        if (self)
            delivering_ = false;
    });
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
    if (delivering_) {
        // The source goes on with its delivery after samplesArrived has returned, and reads its
        // stream then: it is stopped and freed only after that, from the event loop.
        input_->disconnect(this);
        input_ = nullptr;
        QAudioSource* source = source_.release();
        QMetaObject::invokeMethod(
            source,
            [source] {
                source->stop();
                delete source;
            },
            Qt::QueuedConnection);
        return;
    }
    source_->stop();
    source_.reset();
    input_ = nullptr;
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
