// The guard on a sound output's clock, on GStreamer's own sink for the sound server (made, never
// started: its clock is read with a time of the test's own in place of the server's).
#include "platform/media/module/soundclockguard.h"

#include <gst/audio/gstaudiobasesink.h>
#include <gst/audio/gstaudioclock.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::SoundClockFailures;

// A sound output whose stream tells the time the test sets.
class SoundOutput {
public:
    SoundOutput() {
        gst_init(nullptr, nullptr);
        sink_ = gst_element_factory_make("pulsesink", nullptr);
        if (sink_ == nullptr)
            return;
        gst_object_ref_sink(sink_);
        auto* clock = GST_AUDIO_CLOCK(GST_AUDIO_BASE_SINK(sink_)->provided_clock);
        clock->func = [](GstClock*, gpointer data) { return *static_cast<GstClockTime*>(data); };
        clock->user_data = &streamTime_;
        clock->destroy_notify = nullptr;
    }
    ~SoundOutput() {
        if (sink_ != nullptr)
            gst_object_unref(sink_);
    }
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    GstElement* sink() const { return sink_; }
    // The stream tells `ms` now; the clock is read.
    void read(GstClockTime ms) {
        streamTime_ = ms * GST_MSECOND;
        gst_clock_get_internal_time(GST_AUDIO_BASE_SINK(sink_)->provided_clock);
    }

private:
    GstElement* sink_ = nullptr;
    GstClockTime streamTime_ = 0;
};

}  // namespace

// Each player counts the failures of its own output's clock, and only those: one player's clock
// that leaps tells nothing of another's, which plays on as it is.
TEST(SoundClockGuard, AClockThatLeapsCountsForThePlayerWhoseOutputItIs) {
    const auto leaping = std::make_shared<SoundClockFailures>(0);
    const auto steady = std::make_shared<SoundClockFailures>(0);
    SoundOutput leapingOutput;
    SoundOutput steadyOutput;
    SoundOutput nobodysOutput;
    ASSERT_NE(leapingOutput.sink(), nullptr) << "GStreamer has no pulsesink (gstreamer1.0-plugins-good)";
    {
        platform::CountSoundClockFailuresIn counting(leaping);
        platform::guardSoundClock(leapingOutput.sink());
    }
    {
        platform::CountSoundClockFailuresIn counting(steady);
        platform::guardSoundClock(steadyOutput.sink());
    }
    platform::guardSoundClock(nobodysOutput.sink());  // counts nowhere, and still guarded

    for (const GstClockTime ms : {0, 1, 2, 3}) {
        leapingOutput.read(ms);
        steadyOutput.read(ms);
    }
    EXPECT_EQ(*leaping, 0u);
    EXPECT_EQ(*steady, 0u);

    constexpr GstClockTime Hours = 5 * 3600 * 1000;
    leapingOutput.read(Hours);
    leapingOutput.read(Hours + 10);
    nobodysOutput.read(Hours);
    steadyOutput.read(4);
    EXPECT_EQ(*leaping, 2u);
    EXPECT_EQ(*steady, 0u);
}
