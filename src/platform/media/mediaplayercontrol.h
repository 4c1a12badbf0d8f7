#pragma once
#include <QObject>
#include <QSize>
#include <QString>

namespace platform {

// The states of the Windows Media Player control that the program reads.
namespace wmp {
constexpr int OpenStateUndefined = 0;
constexpr int OpenStateMediaOpening = 12;
constexpr int OpenStateMediaOpen = 13;

constexpr int PlayStateUndefined = 0;
constexpr int PlayStateStopped = 1;
constexpr int PlayStatePaused = 2;
constexpr int PlayStatePlaying = 3;
constexpr int PlayStateMediaEnded = 8;
constexpr int PlayStateReady = 10;
}  // namespace wmp

// A media player driven the way the program drove the Windows Media Player control:
// positions and lengths in seconds (floating point).
//
// - setUrl opens the file (openState 13 once open) and, with autoStart (on by default),
//   starts playing it; an empty text closes. beginOpening does the same without waiting for
//   the file: openState is 12 while it opens, then 13, or 0 with errorText() when it cannot be
//   opened; openStateChange comes with each change. A film window opens its film so, however
//   long a slow disc or a busy machine takes, and answers its keys meanwhile.
// - play, pause, stop (stop rewinds to 0); currentPosition is read and written, also before
//   playing; duration is the length of the open media.
// - playState: 1 stopped, 2 paused, 3 playing, 8 once the media has played to its end (it
//   stays 8 until the next command), 10 open and not started. playStateChange comes with
//   every change.
// - A film shows its picture in the video output (a QVideoWidget, or a QVideoSink), fitted
//   to it with its proportions kept (the control's stretch-to-fit); videoSize is the size of
//   the film's own picture.
//
// WaveAudio's sibling for the setting "WMP"; MediaPlayerDevice plays on Qt Multimedia,
// tests give the page audio a fake.
class MediaPlayerControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setUrl(const QString& pathText) = 0;
    // A control that opens at once has opened or refused the file when this returns.
    virtual void beginOpening(const QString& pathText) { setUrl(pathText); }
    virtual QString url() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;
    virtual double duration() const = 0;
    virtual int openState() const = 0;
    virtual int playState() const = 0;

    virtual void setAutoStart(bool autoStart) = 0;
    virtual void setVolume(int volume) = 0;  // 0 to 100
    virtual int volume() const = 0;
    virtual void setMute(bool mute) = 0;
    virtual bool mute() const = 0;
    // The program's output level, 0.0 to 1.0 (the wave-out volume), under the control's own.
    virtual void setOutputLevel(double level) = 0;

    // Where the film's picture goes; none: nowhere (sound only). The control does not own it.
    virtual void setVideoOutput(QObject* output) = 0;
    // The size of the film's picture: from its first frame, or from what the file says before
    // a frame is shown; empty for media without a picture or before it is known.
    virtual QSize videoSize() const = 0;
    // The picture on the whole screen (a QVideoWidget output only).
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;

    // Why the last file could not be opened or played (a missing file, no media backend, a
    // film that cannot be decoded); empty when nothing went wrong or the control cannot say.
    virtual QString errorText() const { return {}; }

signals:
    void openStateChange(int newState);
    void playStateChange(int newState);
    void videoSizeChanged(QSize size);
    // The open media failed while it played (a damaged film); the control has stopped.
    void mediaError(const QString& text);
};

}  // namespace platform
