#pragma once
#include <QObject>
#include <QString>

namespace platform {

// The states of the Windows Media Player control that the program reads.
namespace wmp {
constexpr int OpenStateUndefined = 0;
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
//   starts playing it; an empty text closes.
// - play, pause, stop (stop rewinds to 0); currentPosition is read and written, also before
//   playing; duration is the length of the open media.
// - playState: 1 stopped, 2 paused, 3 playing, 8 once the media has played to its end (it
//   stays 8 until the next command), 10 open and not started. playStateChange comes with
//   every change.
//
// WaveAudio's sibling for the setting "WMP"; MediaPlayerDevice plays on Qt Multimedia,
// tests give the page audio a fake.
class MediaPlayerControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setUrl(const QString& pathText) = 0;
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

signals:
    void playStateChange(int newState);
};

}  // namespace platform
