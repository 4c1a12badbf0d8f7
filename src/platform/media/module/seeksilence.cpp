#include "platform/media/module/seeksilence.h"

#include <gst/gst.h>

#include <atomic>
#include <mutex>

namespace platform {

namespace {

// Set on a decoder that has its probe (the hook sees an element once for each bin above it).
constexpr char ProbedKey[] = "courseplayer-seek-silence";

bool isWmaDecoder(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (factory == nullptr)
        return false;
    const gchar* name = gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory));
    return g_strcmp0(name, "avdec_wmav1") == 0 || g_strcmp0(name, "avdec_wmav2") == 0;
}

// On a decoder's output: a flush (a seek) is noted on the thread that seeks, the next buffer
// silenced on the streaming thread.
GstPadProbeReturn decoderOutput(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto* flushed = static_cast<std::atomic<bool>*>(data);
    if ((GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_FLUSH) != 0) {
        if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_FLUSH_STOP)
            flushed->store(true);
    } else if ((GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER) != 0 && flushed->exchange(false)) {
        // All bytes zero: silence in the decoder's float or signed samples.
        GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        gst_buffer_memset(buffer, 0, 0, gst_buffer_get_size(buffer));
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
    }
    return GST_PAD_PROBE_OK;
}

// "deep-element-added" of any bin: (bin, sub-bin, element). A WMA decoder gets its probe.
gboolean decoderAdded(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 3)
        return TRUE;
    auto* element = static_cast<GstElement*>(g_value_get_object(&values[2]));
    if (element == nullptr || !isWmaDecoder(element) ||
        g_object_get_data(G_OBJECT(element), ProbedKey) != nullptr)
        return TRUE;
    g_object_set_data(G_OBJECT(element), ProbedKey, GINT_TO_POINTER(1));
    if (GstPad* output = gst_element_get_static_pad(element, "src")) {
        gst_pad_add_probe(
            output, static_cast<GstPadProbeType>(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_FLUSH),
            decoderOutput, new std::atomic<bool>(false),
            [](gpointer data) { delete static_cast<std::atomic<bool>*>(data); });
        gst_object_unref(output);
    }
    return TRUE;  // keep the hook
}

}  // namespace

void silenceWmaFramesAfterSeeks() {
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        g_signal_add_emission_hook(g_signal_lookup("deep-element-added", GST_TYPE_BIN), 0, decoderAdded,
                                   nullptr, nullptr);
    });
}

}  // namespace platform
