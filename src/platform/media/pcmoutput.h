#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

#include "platform/media/wavformat.h"

struct pa_stream;

namespace platform {

// Plays PCM samples held in memory straight to the sound server (SoundServer). The server takes
// the samples on its own thread as it needs them, and the play ends when the server has played
// the last of them out, not when they were handed over: a short sound is heard whole, and a part
// of a sound ends where it should, even where the output is slow to start (a loaded machine, a
// sound server with a long buffer). The position is what the server says it has played.
class PcmOutput : public QObject {
    Q_OBJECT
public:
    explicit PcmOutput(QObject* parent = nullptr);
    ~PcmOutput() override;

    // Integer PCM of 8, 16, 24 or 32 bits with whole frames: what the server takes as it is.
    static bool canPlay(const WavFormat& format);

    // Plays `samples` (whole frames of `format`), the part of a sound that starts at `startMs`,
    // ending a play that runs, on the sound server's connection, which must be ready (it is not
    // waited for). False with errorText() when it is not, or the server refuses the stream.
    bool start(const WavFormat& format, const QByteArray& samples, qint64 startMs);
    // Ends the play at once; what the server still holds is not played.
    void stop();
    // The play has asked the server for its stream and the server has not answered yet (it is
    // stopped or too busy): nothing is heard until it does.
    bool waitsForServer() const;
    // Milliseconds of the sound: where the play started plus what the server has played.
    qint64 position() const;
    // 0.0 to 1.0, for this play and the next.
    void setVolume(double level);

    QString errorText() const { return errorText_; }
    // The play that failed last failed before the server had taken its stream: the server did
    // not answer it (libpulse gives such a request up after its time-out).
    bool failedUnanswered() const { return failedUnanswered_; }

signals:
    // The server has played every sample of the play.
    void finished();
    // The server dropped the play (it ended or failed): why.
    void failed(const QString& reason);

private:
    struct Stream;
    static void onStateChanged(pa_stream* stream, void* userdata);
    static void onWritable(pa_stream* stream, size_t bytes, void* userdata);
    static void onDrained(pa_stream* stream, int success, void* userdata);
    void post(quint64 generation, bool played, const QString& reason, bool answered = true);
    qint64 positionLocked() const;
    void applyVolumeLocked();

    Stream* stream_ = nullptr;  // the running play, touched under the server's lock
    quint64 generation_ = 0;    // of the running play: what a late report of an ended one is not
    qint64 startMs_ = 0;
    qint64 lengthMs_ = 0;
    qint64 stoppedAt_ = 0;  // the position once the play has ended
    double volume_ = 1.0;
    QString errorText_;
    bool failedUnanswered_ = false;
};

}  // namespace platform
