#include "platform/media/module/soundclockguard.h"

#include <gst/audio/gstaudiobasesink.h>
#include <gst/audio/gstaudioclock.h>

#include <mutex>
#include <utility>

namespace platform {

namespace {

// Set on a clock that has its guard (the hook sees an output once for each bin above it).
constexpr char GuardKey[] = "courseplayer-sound-clock-guard";
// How far a sound output's time may run ahead of the real time since the last one let through:
// its own smoothing moves it by milliseconds, the wrong times are hours off at least.
constexpr GstClockTime LeewayNs = GST_SECOND;

// Where the sound outputs guarded now on this thread count their failures.
thread_local std::shared_ptr<SoundClockFailures> countingHere;

struct Guard {
    GstAudioClockGetTimeFunc time = nullptr;  // the output's own
    gpointer data = nullptr;
    GDestroyNotify destroy = nullptr;
    std::mutex mutex;
    GstClockTime lastTime = 0;  // the last time let through, and when (g_get_monotonic_time)
    gint64 lastAtUs = g_get_monotonic_time();
    std::shared_ptr<SoundClockFailures> failures;  // the player's, or none
};

GstClockTime guardedTime(GstClock* clock, gpointer data) {
    auto* guard = static_cast<Guard*>(data);
    const GstClockTime time = guard->time(clock, guard->data);
    if (!GST_CLOCK_TIME_IS_VALID(time))
        return time;
    const gint64 nowUs = g_get_monotonic_time();
    std::lock_guard lock(guard->mutex);
    // A new stream starts again from 0: a time further back is let through.
    const GstClockTime reachable =
        guard->lastTime + static_cast<GstClockTime>(nowUs - guard->lastAtUs) * GST_USECOND + LeewayNs;
    if (time > reachable) {
        if (guard->failures)
            guard->failures->fetch_add(1, std::memory_order_relaxed);
        return GST_CLOCK_TIME_NONE;  // the clock keeps the last time it told
    }
    guard->lastTime = time;
    guard->lastAtUs = nowUs;
    return time;
}

void dropGuard(gpointer data) {
    auto* guard = static_cast<Guard*>(data);
    if (guard->destroy != nullptr)
        guard->destroy(guard->data);
    delete guard;
}

}  // namespace

void guardSoundClock(GstElement* output) {
    if (!GST_IS_AUDIO_BASE_SINK(output))
        return;
    // An audio sink makes its clock as it is made, before it is put in a bin, and keeps it.
    GstClock* provided = GST_AUDIO_BASE_SINK(output)->provided_clock;
    if (provided == nullptr || !GST_IS_AUDIO_CLOCK(provided) ||
        g_object_get_data(G_OBJECT(provided), GuardKey) != nullptr)
        return;
    g_object_set_data(G_OBJECT(provided), GuardKey, GINT_TO_POINTER(1));
    GstAudioClock* clock = GST_AUDIO_CLOCK(provided);
    auto* guard = new Guard;
    guard->time = clock->func;
    guard->data = clock->user_data;
    guard->destroy = clock->destroy_notify;
    guard->failures = countingHere;
    // Not read before the output has a stream, which it opens once it is in a playing pipeline.
    clock->func = guardedTime;
    clock->user_data = guard;
    clock->destroy_notify = dropGuard;
}

CountSoundClockFailuresIn::CountSoundClockFailuresIn(std::shared_ptr<SoundClockFailures> count)
    : outer_(std::exchange(countingHere, std::move(count))) {
}

CountSoundClockFailuresIn::~CountSoundClockFailuresIn() {
    countingHere = std::move(outer_);
}

}  // namespace platform
