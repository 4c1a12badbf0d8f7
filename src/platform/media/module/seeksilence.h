#pragma once

namespace platform {

// Makes the first sound every Windows Media Audio decoder gives after a seek silent, from now on
// (later calls do nothing).
//
// FFmpeg's WMA decoder (GStreamer's avdec_wmav1 and avdec_wmav2) keeps the second half of the
// last frame it decoded when a seek flushes it and adds it to the first frame it decodes after
// the seek. A film opens paused while its decoder runs on ahead, about a second into the film;
// Qt 6.4's player then seeks to the start before the first play (leaving its stopped state, and
// again when the video widget's drawing is set up), so every play opened with a 46 ms piece of
// sound from a second later: a click before the film's quiet opening. That frame is wrong after
// any seek, as the frame before it is missing; silence is what is nearest to the true sound.
void silenceWmaFramesAfterSeeks();

}  // namespace platform
