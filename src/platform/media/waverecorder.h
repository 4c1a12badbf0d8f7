#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "platform/media/wavformat.h"

class QIODevice;

namespace platform {

class SoundSource;

// Takes PCM samples from a sound input into memory through the media module's sound input
// (QAudioSource). The input is chosen by its id (the default input when the id is empty); a
// machine without one says so, and so does a program whose media module does not load.
class WaveRecorder : public QObject {
    Q_OBJECT
public:
    explicit WaveRecorder(QObject* parent = nullptr);
    ~WaveRecorder() override;

    // Starts recording in `format` (PCM of 8, 16 or 32 bits). False with `error` when there
    // is no such input or it cannot record in that format.
    bool start(const WavFormat& format, const QByteArray& inputId, QString* error);
    void suspend();
    void resume();
    // Ends the recording; the samples stay in data(). A listener of samplesArrived may stop
    // or destroy the recorder.
    void stop();
    bool isRecording() const { return source_ != nullptr; }

    // Everything recorded so far (pending input is taken in first).
    const QByteArray& data();
    // Everything recorded since the last call (or the start), which the recorder then forgets:
    // a listener that runs for long keeps only what it has not taken yet.
    QByteArray takeData();

signals:
    void samplesArrived();

private:
    void takePending();

    std::unique_ptr<SoundSource> source_;
    QIODevice* input_ = nullptr;
    QByteArray data_;
};

}  // namespace platform
