#include "platform/media/module/soundgaps.h"

namespace platform {

namespace {

// Set on an output that has its probe (the hook sees an output once for each bin above it).
constexpr char GapProbeKey[] = "courseplayer-sound-gaps";

// On the output's input: a gap with samples in it loses its mark, so that its silence is written.
// A gap holds silence by GStreamer's rule, which the volume element keeps by zeroing it.
GstPadProbeReturn gapArrives(GstPad*, GstPadProbeInfo* info, gpointer) {
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_GAP) || gst_buffer_get_size(buffer) == 0)
        return GST_PAD_PROBE_OK;
    buffer = gst_buffer_make_writable(buffer);  // shares the samples: only the flags change
    GST_BUFFER_FLAG_UNSET(buffer, GST_BUFFER_FLAG_GAP);
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    return GST_PAD_PROBE_OK;
}

}  // namespace

void writeGapsAsSilence(GstElement* output) {
    if (g_object_get_data(G_OBJECT(output), GapProbeKey) != nullptr)
        return;
    g_object_set_data(G_OBJECT(output), GapProbeKey, GINT_TO_POINTER(1));
    if (GstPad* input = gst_element_get_static_pad(output, "sink")) {
        gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_BUFFER, gapArrives, nullptr, nullptr);
        gst_object_unref(input);
    }
}

}  // namespace platform
