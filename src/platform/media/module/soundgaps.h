#pragma once
#include <gst/gst.h>

namespace platform {

// Makes a sound output (a GStreamer audio sink) write the gaps it is handed as the silence they
// hold; a second call for the same output does nothing.
//
// A muted player (or one at volume 0) hands its sound output gaps: GStreamer's volume element
// zeroes the samples and marks them as a gap. The output writes nothing of a gap: it starts the
// sound server's stream empty and reads its clock at once to wait for the gap's time. Just after a
// play or a seek starts the stream again, that first reading is the one libpulse 16 most often
// tells wildly wrong (soundclockguard.h): a muted film, as the movie game plays its scenes, lost
// its clock at one jump in three on a busy machine. Written as silence, a gap starts the stream as
// any sound does.
void writeGapsAsSilence(GstElement* output);

}  // namespace platform
