#include "platform/media/module/soundsource.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <optional>

#include "platform/media/wavformat.h"

namespace platform {

namespace {

QAudioFormat audioFormatOf(const WavFormat& format) {
    QAudioFormat audio;
    audio.setSampleRate(static_cast<int>(format.sampleRate));
    audio.setChannelCount(format.channels);
    switch (format.bitsPerSample) {
        case 8: audio.setSampleFormat(QAudioFormat::UInt8); break;  // 8-bit wave samples are unsigned
        case 16: audio.setSampleFormat(QAudioFormat::Int16); break;
        default: audio.setSampleFormat(QAudioFormat::Int32); break;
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

class QtSoundSource : public SoundSource {
public:
    QtSoundSource(std::unique_ptr<QAudioSource> source, QIODevice* stream)
        : source_(std::move(source)), stream_(stream) {}
    // Qt's audio source runs the event loop while it is destroyed (as it closes its stream),
    // so a window's queued handler could run inside whatever freed this source and free that
    // caller in turn. It is destroyed from the event loop instead, stopped already; the
    // application owns it meanwhile, so that one still there at exit goes too.
    ~QtSoundSource() override {
        source_->stop();
        QAudioSource* source = source_.release();
        source->setParent(QCoreApplication::instance());
        source->deleteLater();
    }

    QIODevice* stream() override { return stream_; }
    void suspend() override { source_->suspend(); }
    void resume() override { source_->resume(); }
    void stop() override { source_->stop(); }

private:
    std::unique_ptr<QAudioSource> source_;
    QIODevice* stream_;
};

}  // namespace

std::unique_ptr<SoundSource> startQtSoundInput(const WavFormat& format, const QByteArray& inputId, QString* error) {
    const QAudioFormat audioFormat = audioFormatOf(format);
    const auto device = inputById(inputId);
    if (!device) {
        *error = inputId.isEmpty()
                     ? QStringLiteral("There is no sound input to record from")
                     : QStringLiteral("There is no sound input \"%1\"").arg(QString::fromUtf8(inputId));
        return nullptr;
    }
    if (!device->isFormatSupported(audioFormat)) {
        *error = QStringLiteral("The sound input \"%1\" cannot record %2 Hz, %3 bits, %4 channels")
                     .arg(device->description())
                     .arg(format.sampleRate)
                     .arg(format.bitsPerSample)
                     .arg(format.channels);
        return nullptr;
    }
    auto source = std::make_unique<QAudioSource>(*device, audioFormat);
    QIODevice* stream = source->start();
    if (!stream || source->error() != QAudio::NoError) {
        *error = QStringLiteral("The sound input \"%1\" could not be started").arg(device->description());
        return nullptr;
    }
    return std::make_unique<QtSoundSource>(std::move(source), stream);
}

}  // namespace platform
