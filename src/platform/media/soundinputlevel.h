#pragma once
#include <QObject>
#include <QString>

struct pa_stream;

namespace platform {

// How loud a sound input is now, for a level meter: the sound server measures the input's peaks
// itself and hands over one peak about 25 times a second, so the meter costs next to nothing and
// takes no samples away from a recogniser that listens to the same input.
class SoundInputLevel : public QObject {
    Q_OBJECT
public:
    explicit SoundInputLevel(QObject* parent = nullptr);
    ~SoundInputLevel() override;

    // Starts measuring the input of that name (SoundInput::name), ending a measurement that
    // runs, without waiting for the server: the measurement starts once it answers. False with
    // errorText() when the server has not taken the program's connection (DefaultSoundInput
    // waits for that) or it refuses.
    bool start(const QString& inputName);
    void stop();
    bool isRunning() const { return stream_ != nullptr; }
    QString errorText() const { return errorText_; }

signals:
    // The loudest sample of the last moment: 0.0 (silence) to 1.0 (full scale).
    void levelChanged(double peak);
    // The server dropped the measurement (the input went away): why.
    void failed(const QString& reason);

private:
    struct Stream;
    static void onStateChanged(pa_stream* stream, void* userdata);
    static void onReadable(pa_stream* stream, size_t bytes, void* userdata);
    void post(quint64 generation, double peak, const QString& failure);

    Stream* stream_ = nullptr;  // the running measurement, touched under the server's lock
    quint64 generation_ = 0;    // of the running measurement: what a late report is not
    QString errorText_;
};

}  // namespace platform
