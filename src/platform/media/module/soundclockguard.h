#pragma once
#include <gst/gst.h>

#include <QtGlobal>

namespace platform {

// Puts a guard on the clock of a sound output (GStreamer's audio sinks: the clock the pipelines
// run on, soundclock.h); an output that has one, or is no audio sink, is left as it is.
//
// libpulse 16's time smoother can tell a stream's time wildly wrong when it is read just after
// the stream starts again (a play after a pause, a seek while playing): hours or centuries ahead,
// from an overflow, oftener the busier the machine. libpulse keeps that time as the least it will
// tell from then on, and the sound output's clock keeps the greatest time it has told: a film on
// that clock stood still for good where it was sent. The guard refuses a time further on than the
// real time since the last one it let through allows: the clock stands instead of leaping, and
// the refusal is counted, so that the player can open its film again on a new stream.
void guardSoundClock(GstElement* output);

// How many times a sound output's clock has told a time it cannot have reached, in this process.
quint64 soundClockFailures();

}  // namespace platform
