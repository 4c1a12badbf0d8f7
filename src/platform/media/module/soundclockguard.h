#pragma once
#include <gst/gst.h>

#include <QtGlobal>
#include <atomic>
#include <memory>

namespace platform {

// How many times a sound output's clock has told a time it cannot have reached.
using SoundClockFailures = std::atomic<quint64>;

// Puts a guard on the clock of a sound output (GStreamer's audio sinks: the clock the pipelines
// run on, soundclock.h); an output that has one, or is no audio sink, is left as it is.
//
// libpulse 16's time smoother can tell a stream's time wildly wrong when it is read just after
// the stream starts again (a play after a pause, a seek while playing): hours or centuries ahead,
// from an overflow, oftener the busier the machine. libpulse keeps that time as the least it will
// tell from then on, and the sound output's clock keeps the greatest time it has told: a film on
// that clock stood still for good where it was sent. The guard refuses a time further on than the
// real time since the last one it let through allows: the clock stands instead of leaping, and
// the refusal is counted for the player whose output it is, so that the player can open its film
// again on a new stream.
void guardSoundClock(GstElement* output);

// While it lives, the sound outputs guarded on this thread count their clock failures in `count`:
// a player makes its output while it is made, and one output's failure is no other player's.
// An output guarded outside such a scope counts its failures nowhere.
class CountSoundClockFailuresIn {
public:
    explicit CountSoundClockFailuresIn(std::shared_ptr<SoundClockFailures> count);
    ~CountSoundClockFailuresIn();
    CountSoundClockFailuresIn(const CountSoundClockFailuresIn&) = delete;
    CountSoundClockFailuresIn& operator=(const CountSoundClockFailuresIn&) = delete;

private:
    std::shared_ptr<SoundClockFailures> outer_;
};

}  // namespace platform
