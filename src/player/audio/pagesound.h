#pragma once
#include <QObject>
#include <QString>

#include "player/audio/audiobuttons.h"

// The one way into a page sound: the page audio opens, plays, stops and follows a sound through
// PageSound, whichever device serves it. The wave device (`MMControl1`) and the media player
// (`WindowsMediaPlayer1`, setting "WMP") each have an adapter; where they behave differently the
// adapter says so in PageSoundTraits, and the page audio reads the traits instead of asking which
// device it has. What the program does with each choice of device beyond that is
// SoundChoiceBehaviour's.
namespace player {

// The facts of a device that the page audio honours. Each adapter fills them in one place.
struct PageSoundTraits {
    // The device counts time in seconds as decimals (the media player), not in whole
    // milliseconds (the wave device): the position label shows the device's own number, whole
    // seconds are rounded rather than cut, and a sound under a second gets no one-second bar.
    bool countsSeconds = false;
    // The device plays on past the end of a range (the media player): the follower's tick
    // stops it at the line's end (`StopAtEndOn`, `StopAtEndMs`), and a sound object's stored
    // range is not used on it.
    bool rangeEndsByTick = false;
    // A seek stops a playing sound (the wave device's "Seek"): fast navigation plays on after it.
    bool seekStops = false;
    // The device opens a sound in its own time and takes the press with it (`FlagMediaPlayer`):
    // a click's bar and pressed look come only once the sound is open, and the press ends
    // without its common ending; the page does not pan.
    bool opensInItsOwnTime = false;
    // The device reports the end of each play it was given, also of one cut short (the wave
    // device's `Done`), rather than every change of its play state. So the tick keeps the last
    // position played (read before any stop, a position of 0 leaves `StopPosition`), and an end
    // waits while the learner holds the slider, needs the device's file, stops the bar and
    // always clears the listening marks; otherwise the marks clear only when time was counted.
    bool endsEachPlay = false;
};

// A page sound on one device. Positions and lengths are milliseconds.
class PageSound : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual PageSoundTraits traits() const = 0;

    // Opens the whole file; false when it did not open (the sound is then not open). The media
    // player starts an opened sound at once.
    virtual bool open(const QString& path) = 0;
    // The part of the open sound to play: from `fromMs` to `toMs` on a device that ends a range
    // itself (for the next play only); from `fromMs` on where the range ends by tick.
    virtual void setRange(qint64 fromMs, qint64 toMs) = 0;
    // Plays from the position (or the range set). `reportEnd` false: the device tells nothing
    // of this play's end (the wave device's play without `Notify`). True when it plays.
    virtual bool play(bool reportEnd = true) = 0;
    virtual void pause() = 0;
    // Stops where the sound is (the media player also rewinds).
    virtual void stop() = 0;
    virtual void seek(double ms) = 0;
    virtual void close() = 0;

    // The state as the audio buttons read it; recording only on the wave device, for the
    // recorder window.
    virtual AudioPlayerState state() const = 0;
    virtual bool recording() const = 0;
    virtual double positionMs() const = 0;
    virtual double lengthMs() const = 0;
    // The file opened (the wave device's `FileName`, the media player's `URL`).
    virtual QString fileName() const = 0;
    // The program's output level, 0.0 to 1.0.
    virtual void setOutputLevel(double level) = 0;

    // The page window is up: progress comes from now on (the media player's 100 ms tick;
    // the wave device reports while a sound is open in any case), until stopTicking().
    virtual void startTicking() {}
    virtual void stopTicking() {}

signals:
    // A step of progress: the wave device's status update (every 100 ms while a sound is
    // open); the media player's tick (every 100 ms while it plays, after pending events ran).
    void tick();
    // The play changed: the wave device's end of a play it was given (`playOver` always, after
    // pending events ran); every change of the media player's play state (`playOver` when the
    // media ended).
    void playChanged(bool playOver);
    // The sound's output failed; the learner is told why.
    void failed(const QString& reason);
    // The sound cannot be heard because no sound output is available at all (`why`, as a
    // learner understands it); it does not play.
    void noSoundOutput(const QString& why);
};

// The position label's text: the position in the device's own unit (`LabelPos`).
QString positionLabel(double positionMs, const PageSoundTraits& traits);
// Whole seconds of a position or length for the slider, in the device's manner.
int wholeSeconds(double ms, const PageSoundTraits& traits);
// The audio bar's length for a sound just opened: its whole seconds, and one for a sound under
// a second that a device counting milliseconds holds.
int barSeconds(double lengthMs, const PageSoundTraits& traits);

}  // namespace player
