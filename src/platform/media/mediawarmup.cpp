#include "platform/media/mediawarmup.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <thread>

#include "platform/logging.h"
#include "platform/media/mediaengine.h"
#include "platform/media/mediamodule.h"
#include "platform/media/soundserver.h"

namespace platform {
namespace {

// The GStreamer plugins a course film (ASF with Windows Media video and audio) and a page's
// sound (WAV or MP3) play through, besides the playback bin's own. A name that is not
// installed is passed over.
constexpr const char* PlaybackPlugins[] = {
    "coreelements", "playback",     "typefindfunctions", "autodetect",  "pulseaudio",
    "volume",       "audioconvert", "audioresample",     "videoconvertscale", "videoconvert",
    "videoscale",   "asf",          "libav",             "wavparse",    "audioparsers",
    "mpg123",       "id3demux",
};

// Initialises GStreamer and loads the playback plugins. GStreamer is reached through the
// library the backend plugin has already brought in, so the program does not link it.
void loadPlaybackPlugins() {
    void* gstreamer = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (gstreamer == nullptr)
        return;
    using Init = void (*)(int*, char***);
    using LoadByName = void* (*)(const char*);
    using Unref = void (*)(void*);
    const auto init = reinterpret_cast<Init>(dlsym(gstreamer, "gst_init"));
    const auto loadByName = reinterpret_cast<LoadByName>(dlsym(gstreamer, "gst_plugin_load_by_name"));
    const auto unref = reinterpret_cast<Unref>(dlsym(gstreamer, "gst_object_unref"));
    if (init != nullptr && loadByName != nullptr && unref != nullptr) {
        init(nullptr, nullptr);
        for (const char* name : PlaybackPlugins)
            if (void* plugin = loadByName(name))
                unref(plugin);
    }
    dlclose(gstreamer);
}

// What runs on the warm-up thread. Measured on the demo's film (perf, cpu-clock, a loaded
// machine): before it, making the first video widget took 300-800 ms on the main thread and the
// film's first frame came 1.8-2.8 s after the click; with the backend plugin and the playback
// plugins loaded here the widget took 50-400 ms (the device monitor's start and the format
// table), and with the backend made here as well 2-30 ms, the first frame 100-260 ms.
// - libpulse, which the page's sounds play through, is opened here first (dlopen is
//   thread-safe), and the sound server's thread started (SoundServer::startThread), so that the
//   first sound does not wait for either: a thread started on the main thread while this one
//   loads a library waits for the dynamic loader's lock.
// - Loading the backend plugin and GStreamer's libraries (the dynamic loader), gst_init (the
//   registry) and gst_plugin_load are thread-safe.
// - The media module is loaded here too. The backend itself (QPlatformMediaIntegration::
//   instance(), asked for by the module through QMediaDevices::videoInputs()) is made under
//   Qt's own lock; it makes the GStreamer device monitor, whose bus watch runs on the main
//   thread's default GLib context, and no object that takes events: it can be made here as long
//   as the main thread makes no media object meanwhile, which waitForMediaWarmUp() ensures.
// - What stays on the main thread: the sound server's devices (QMediaDevices' audio side, whose
//   engine object takes queued calls and must live on a running thread) and every player, audio
//   output and video widget; made after the warm-up, they take a few milliseconds.
void warmUp() {
    SoundServer::instance().startThread();
    if (!mediaBackendLoads())
        return;
    if (qEnvironmentVariable("QT_MEDIA_BACKEND") == QLatin1String("gstreamer"))
        loadPlaybackPlugins();
    QString error;
    if (MediaModule* media = programMedia(error))
        media->startBackend();
}

struct WarmUp {
    std::thread thread;
    std::atomic<bool> finished = false;
};

WarmUp& warmUpState() {
    static WarmUp state;
    return state;
}

void joinWarmUp() {
    WarmUp& state = warmUpState();
    if (state.thread.joinable())
        state.thread.join();
}

}  // namespace

void startMediaWarmUp() {
    WarmUp& state = warmUpState();
    if (state.thread.joinable() || state.finished || QCoreApplication::instance() == nullptr)
        return;
    forceGStreamerMediaBackend();
    state.thread = std::thread([&state] {
        warmUp();
        state.finished = true;
    });
    // The thread uses the application object: it ends before the application does.
    qAddPostRoutine(joinWarmUp);
}

void waitForMediaWarmUp() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() == application->thread())
        joinWarmUp();
}

bool mediaWarmUpFinished() {
    return warmUpState().finished;
}

}  // namespace platform
