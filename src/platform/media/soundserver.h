#pragma once
#include <QString>

struct pa_context;
struct pa_threaded_mainloop;

namespace platform {

// The program's one connection to the sound server (PulseAudio, or PipeWire through the same
// protocol), on libpulse's own thread, so that a sound plays on while the window thread is busy.
// It is made when a sound first asks for it; a server that is not running is never started by
// us (tests and machines without one play through the media backend instead). A connection that
// the server dropped is made anew at the next ask.
class SoundServer {
public:
    static SoundServer& instance();

    // Connects when not connected; false with `why` when no server answers in a few seconds.
    bool connect(QString* why = nullptr);

    // Everything below is for the thread that holds the lock.
    pa_threaded_mainloop* mainloop() const { return mainloop_; }
    pa_context* context() const { return context_; }

    // Holds the connection's lock: libpulse's calls and callbacks run under it.
    class Lock {
    public:
        Lock();
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    };

private:
    SoundServer() = default;
    ~SoundServer();
    void disconnectLocked();

    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    bool reportedMissing_ = false;  // the log has said once that no server answers
};

}  // namespace platform
