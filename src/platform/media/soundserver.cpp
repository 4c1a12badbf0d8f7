#include "platform/media/soundserver.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/thread-mainloop.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/logging.h"

namespace platform {

namespace {

// How long a server may take to accept the connection (a busy machine's server answers late).
constexpr int ConnectTimeoutMs = 5000;

QString applicationName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("courseplayer") : name;
}

}  // namespace

SoundServer& SoundServer::instance() {
    static SoundServer server;
    return server;
}

SoundServer::~SoundServer() {
    if (!mainloop_)
        return;
    pa_threaded_mainloop_lock(mainloop_);
    disconnectLocked();
    pa_threaded_mainloop_unlock(mainloop_);
    pa_threaded_mainloop_stop(mainloop_);
    pa_threaded_mainloop_free(mainloop_);
}

SoundServer::Lock::Lock() {
    pa_threaded_mainloop_lock(SoundServer::instance().mainloop_);
}

SoundServer::Lock::~Lock() {
    pa_threaded_mainloop_unlock(SoundServer::instance().mainloop_);
}

void SoundServer::disconnectLocked() {
    if (!context_)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

bool SoundServer::connect(QString* why) {
    if (!mainloop_) {
        mainloop_ = pa_threaded_mainloop_new();
        if (!mainloop_ || pa_threaded_mainloop_start(mainloop_) < 0) {
            if (why)
                *why = QStringLiteral("the sound server's thread cannot start");
            if (mainloop_)
                pa_threaded_mainloop_free(mainloop_);
            mainloop_ = nullptr;
            return false;
        }
    }
    Lock lock;
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
        return true;
    disconnectLocked();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), applicationName().toUtf8().constData());
    if (!context_) {
        if (why)
            *why = QStringLiteral("no connection to the sound server can be made");
        return false;
    }
    pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); },
        mainloop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        if (why)
            *why = QString::fromUtf8(pa_strerror(pa_context_errno(context_)));
        disconnectLocked();
        return false;
    }
    // Waits for the server with the lock let go now and then, so that a server that never
    // answers cannot hold the program.
    const QDeadlineTimer deadline(ConnectTimeoutMs);
    pa_context_state_t state = pa_context_get_state(context_);
    while (PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY && !deadline.hasExpired()) {
        pa_threaded_mainloop_unlock(mainloop_);
        QThread::msleep(5);
        pa_threaded_mainloop_lock(mainloop_);
        state = pa_context_get_state(context_);
    }
    if (state == PA_CONTEXT_READY)
        return true;
    const QString reason = PA_CONTEXT_IS_GOOD(state)
                               ? QStringLiteral("the sound server did not answer in time")
                               : QString::fromUtf8(pa_strerror(pa_context_errno(context_)));
    if (why)
        *why = reason;
    if (!reportedMissing_)
        qCInfo(lcPlatform).noquote() << "No sound server to play to (" << reason
                                     << "): sounds play through the media backend";
    reportedMissing_ = true;
    disconnectLocked();
    return false;
}

}  // namespace platform
