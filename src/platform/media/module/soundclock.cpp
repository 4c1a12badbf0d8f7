#include "platform/media/module/soundclock.h"

#include <gst/gst.h>

#include <mutex>

#include "platform/media/module/soundclockguard.h"
#include "platform/media/module/soundgaps.h"

namespace platform {

namespace {

// A sink that offers a clock: the sound output (or a bin holding it).
bool isSoundOutput(GstElement* element) {
    return GST_OBJECT_FLAG_IS_SET(element, GST_ELEMENT_FLAG_SINK) &&
           GST_OBJECT_FLAG_IS_SET(element, GST_ELEMENT_FLAG_PROVIDE_CLOCK);
}

// "deep-element-added" of any bin: (bin, sub-bin, element). A pipeline that has been given the
// system clock goes back to choosing its clock, which is the sound output's when it has one. The
// output's clock gets its guard, and the output writes the gaps it is handed.
gboolean elementAdded(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 3)
        return TRUE;
    auto* element = static_cast<GstElement*>(g_value_get_object(&values[2]));
    if (element == nullptr || !isSoundOutput(element))
        return TRUE;
    guardSoundClock(element);
    writeGapsAsSilence(element);
    GstObject* top = GST_OBJECT(g_value_get_object(&values[0]));
    while (GST_OBJECT_PARENT(top) != nullptr)
        top = GST_OBJECT_PARENT(top);
    if (GST_IS_PIPELINE(top) && GST_OBJECT_FLAG_IS_SET(top, GST_PIPELINE_FLAG_FIXED_CLOCK))
        gst_pipeline_auto_clock(GST_PIPELINE(top));
    return TRUE;  // keep the hook
}

}  // namespace

void clockPipelinesBySoundOutput() {
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        g_signal_add_emission_hook(g_signal_lookup("deep-element-added", GST_TYPE_BIN), 0, elementAdded, nullptr,
                                   nullptr);
    });
}

}  // namespace platform
