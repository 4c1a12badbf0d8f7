#pragma once
#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace platform {

// Makes Qt Multimedia use its GStreamer backend unless the environment already names one.
// Qt 6.4's FFmpeg backend crashes on a machine without a sound device, GStreamer plays to
// the end there. Takes effect only before the first media object is made; the engine calls
// it itself, the program's main should call it first thing.
void forceGStreamerMediaBackend();

// True when the chosen Qt Multimedia backend can be loaded here. Qt 6.4 ends the program when
// a media object is made without one, so the engine and the recorder ask first.
bool mediaBackendAvailable();

// The one playback engine under both sound controls: a QMediaPlayer with a QAudioOutput
// attached (without one the player never reaches the end on a machine with no sound card).
// Loading waits for the file, so a control can measure and play it straight after opening,
// as the Windows controls could.
class MediaEngine : public QObject {
    Q_OBJECT
public:
    explicit MediaEngine(QObject* parent = nullptr);
    ~MediaEngine() override;

    // False when Qt Multimedia has no backend here: nothing can play.
    bool isAvailable() const;

    // Loads the file and waits (user input held back) until it is ready or refused, at most
    // a few seconds. False with errorText() when it cannot be played.
    bool load(const QString& nativePath);
    void unload();
    bool isLoaded() const { return loaded_; }

    qint64 duration() const;  // ms
    qint64 position() const;  // ms
    void playFrom(qint64 ms);
    void pause();
    void seek(qint64 ms);

    void setVolume(double level);  // 0.0 to 1.0
    void setMuted(bool muted);

    QString errorText() const { return errorText_; }

signals:
    void endOfMedia();

private:
    QMediaPlayer* player_ = nullptr;  // none without a backend
    QAudioOutput* output_ = nullptr;
    bool loaded_ = false;
    QString errorText_;
};

}  // namespace platform
