#pragma once
// libpulse, the sound server's client library, opened with the program's first talk to the
// sound server (or beforehand by the media warm-up, on its own thread) instead of at every
// start: with the libraries under it (its common part, libsndfile and the codecs libsndfile
// reads, D-Bus) it costs the start some hundred page faults, and nothing before the first page
// plays a sound.
#include <pulse/pulseaudio.h>

#include <QString>

namespace platform {

// The functions of libpulse the program calls.
#define COURSEPLAYER_PULSE_FUNCTIONS(X) \
    X(pa_channel_map_init_extend) \
    X(pa_context_connect) \
    X(pa_context_disconnect) \
    X(pa_context_errno) \
    X(pa_context_get_server_info) \
    X(pa_context_get_source_info_by_name) \
    X(pa_context_get_state) \
    X(pa_context_new) \
    X(pa_context_set_sink_input_volume) \
    X(pa_context_set_source_volume_by_name) \
    X(pa_context_set_state_callback) \
    X(pa_context_unref) \
    X(pa_cvolume_max) \
    X(pa_cvolume_scale) \
    X(pa_cvolume_set) \
    X(pa_frame_size) \
    X(pa_operation_cancel) \
    X(pa_operation_get_state) \
    X(pa_operation_set_state_callback) \
    X(pa_operation_unref) \
    X(pa_sample_spec_valid) \
    X(pa_stream_connect_playback) \
    X(pa_stream_connect_record) \
    X(pa_stream_disconnect) \
    X(pa_stream_drain) \
    X(pa_stream_drop) \
    X(pa_stream_get_index) \
    X(pa_stream_get_state) \
    X(pa_stream_get_time) \
    X(pa_stream_new) \
    X(pa_stream_peek) \
    X(pa_stream_set_read_callback) \
    X(pa_stream_set_state_callback) \
    X(pa_stream_set_write_callback) \
    X(pa_stream_unref) \
    X(pa_stream_write) \
    X(pa_strerror) \
    X(pa_sw_volume_from_linear) \
    X(pa_threaded_mainloop_free) \
    X(pa_threaded_mainloop_get_api) \
    X(pa_threaded_mainloop_lock) \
    X(pa_threaded_mainloop_new) \
    X(pa_threaded_mainloop_signal) \
    X(pa_threaded_mainloop_start) \
    X(pa_threaded_mainloop_stop) \
    X(pa_threaded_mainloop_unlock) \
    X(pa_threaded_mainloop_wait) \
    X(pa_usec_to_bytes)

// The functions, found in the library once it is open. They are called as `pulse().pa_...(...)`
// with the arguments and results libpulse documents.
struct PulseLibrary {
#define COURSEPLAYER_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    COURSEPLAYER_PULSE_FUNCTIONS(COURSEPLAYER_PULSE_POINTER)
#undef COURSEPLAYER_PULSE_POINTER
};

// Opens libpulse the first time it is asked (from any thread; the first caller opens it, the
// others wait) and keeps it for the process; null, with the reason in `why`, when the library or
// one of its functions is missing.
const PulseLibrary* openPulseLibrary(QString* why = nullptr);

// The library, once openPulseLibrary() has given it.
const PulseLibrary& pulse();

}  // namespace platform
