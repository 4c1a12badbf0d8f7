#pragma once

namespace platform {

// Makes every GStreamer pipeline that plays to a sound output run on that output's clock, from
// now on (later calls do nothing).
//
// Qt 6.4's GStreamer player runs its pipeline on the system clock. The sound server starts
// playing a few hundred milliseconds after the pipeline starts (a second and more on a busy
// machine); the sound output, slaved to the system clock, then skips samples until it has
// caught up, so the first second or so of every film lost words. On the output's own clock
// nothing is skipped: the pipeline's time waits for the sound, and the picture keeps in step
// with what is heard. Each sound output's clock gets a guard against the wrong times libpulse can
// tell (soundclockguard.h), and each output writes the gaps a muted player hands it as silence
// (soundgaps.h).
void clockPipelinesBySoundOutput();

}  // namespace platform
