#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <QtPlugin>
#include <functional>
#include <memory>

class QIODevice;
class QObject;
class QWidget;

namespace platform {

struct WavFormat;

// A sound input that records (Qt Multimedia's QAudioSource), started by the media module.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    // The samples, read as they arrive (readyRead); owned by the source.
    virtual QIODevice* stream() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
};

// A player (Qt Multimedia's QMediaPlayer with a QAudioOutput attached), made by the media module.
// Its news comes through the listener given when it is made, from the thread it was made on; a
// callback left empty is not called.
class MediaPlayerPort {
public:
    enum class Status { Other, Loaded, Invalid, Ended };
    struct Listener {
        std::function<void(Status)> statusChanged;
        std::function<void(const QString& text)> failed;  // an error, with the player's text
        std::function<void(QSize)> frameShown;            // a valid frame in the video output
    };

    virtual ~MediaPlayerPort() = default;
    // False when the backend cannot play (the player is there but has no use).
    virtual bool isAvailable() const = 0;
    virtual void setSource(const QString& nativePath) = 0;  // empty: none
    virtual Status status() const = 0;
    virtual QString errorString() const = 0;
    virtual bool hasVideo() const = 0;
    // The picture's size as the file tells it; empty when it does not.
    virtual QSize resolution() const = 0;
    virtual qint64 duration() const = 0;  // ms
    virtual qint64 position() const = 0;  // ms
    virtual bool isPlaying() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual void setVolume(float level) = 0;
    virtual void setMuted(bool muted) = 0;
    // A QVideoWidget or a QVideoSink, or none; its frames are reported to frameShown.
    virtual void setVideoOutput(QObject* output) = 0;
    // How many times this player's sound output's clock has told a time it cannot have reached.
    // Such a clock is held where it was, so a film playing on it stands still for good: opened
    // again, the film gets a new sound stream and a clock that runs. Another player's output
    // failing tells nothing of this one's.
    virtual quint64 soundClockFailures() const = 0;
};

// Qt Multimedia, seen by the rest of the program. Qt Multimedia and its widgets are not linked
// into the program: they cost every start memory and time before the first sound or film. They
// live in the module `cp_media` in the program folder, loaded the first time a sound, a film, a
// recording or the media warm-up needs them, and kept for the process.
class MediaModule {
public:
    virtual ~MediaModule() = default;

    // Makes Qt Multimedia's backend on the calling thread, with the device monitor it starts:
    // the last step of the media warm-up (mediawarmup.h).
    virtual void startBackend() = 0;

    // Makes a player; the backend must be made first (on this thread, or by the warm-up).
    virtual std::unique_ptr<MediaPlayerPort> makePlayer(MediaPlayerPort::Listener listener) = 0;

    // A video widget (QVideoWidget) for a film's picture, a child of `parent`.
    virtual QWidget* makeVideoWidget(QWidget* parent) = 0;
    // Empties a video widget's picture (it would show its last frame until the next film's first).
    virtual void clearPicture(QWidget* videoWidget) = 0;
    // True when a video widget shows a frame.
    virtual bool showsPicture(const QWidget* videoWidget) = 0;

    // Starts recording PCM of 8, 16 or 32 bits from the input of that id (the default input
    // when the id is empty). Null with `error` when there is no such input, it cannot record in
    // that format or it does not start.
    virtual std::unique_ptr<SoundSource> startSoundInput(const WavFormat& format, const QByteArray& inputId,
                                                         QString* error) = 0;
};

// The program's module, loaded on the first call (from any thread) and kept for the process;
// null, with the reason in `error`, when it does not load. The first failure is logged once.
MediaModule* programMedia(QString& error);

// The module of that name, loaded and kept for the process; null, with the reason in `error`, when
// it is missing or is not a media module.
MediaModule* loadMediaModule(const QString& name, QString& error);

// The program's module's name.
inline constexpr const char* MediaModuleName = "cp_media";

}  // namespace platform

#define COURSEPLAYER_MEDIA_IID "courseplayer.platform.MediaModule/1"
Q_DECLARE_INTERFACE(platform::MediaModule, COURSEPLAYER_MEDIA_IID)
