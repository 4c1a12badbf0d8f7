#include "platform/media/soundserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include "platform/logging.h"
#include "platform/media/pulselibrary.h"

namespace platform {

namespace {

// How long a server may take to accept the connection or to answer a request (a busy machine's
// server answers late).
constexpr int AnswerTimeoutMs = 5000;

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
    pulse().pa_threaded_mainloop_lock(mainloop_);
    disconnectLocked();
    pulse().pa_threaded_mainloop_unlock(mainloop_);
    pulse().pa_threaded_mainloop_stop(mainloop_);
    pulse().pa_threaded_mainloop_free(mainloop_);
}

SoundServer::Lock::Lock() {
    pulse().pa_threaded_mainloop_lock(SoundServer::instance().mainloop_);
}

SoundServer::Lock::~Lock() {
    pulse().pa_threaded_mainloop_unlock(SoundServer::instance().mainloop_);
}

void SoundServer::disconnectLocked() {
    if (!context_)
        return;
    pulse().pa_context_set_state_callback(context_, nullptr, nullptr);
    pulse().pa_context_disconnect(context_);
    pulse().pa_context_unref(context_);
    context_ = nullptr;
}

bool SoundServer::connect(QString* why) {
    if (openPulseLibrary(why) == nullptr)
        return false;
    if (!mainloop_) {
        mainloop_ = pulse().pa_threaded_mainloop_new();
        if (!mainloop_ || pulse().pa_threaded_mainloop_start(mainloop_) < 0) {
            if (why)
                *why = QStringLiteral("the sound server's thread cannot start");
            if (mainloop_)
                pulse().pa_threaded_mainloop_free(mainloop_);
            mainloop_ = nullptr;
            return false;
        }
    }
    Lock lock;
    if (context_ && pulse().pa_context_get_state(context_) == PA_CONTEXT_READY)
        return true;
    disconnectLocked();
    context_ = pulse().pa_context_new(pulse().pa_threaded_mainloop_get_api(mainloop_),
                                      applicationName().toUtf8().constData());
    if (!context_) {
        if (why)
            *why = QStringLiteral("no connection to the sound server can be made");
        return false;
    }
    pulse().pa_context_set_state_callback(
        context_,
        [](pa_context*, void* loop) {
            pulse().pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        },
        mainloop_);
    if (pulse().pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        if (why)
            *why = lastError();
        disconnectLocked();
        return false;
    }
    // A server that never answers cannot hold the program.
    pa_context_state_t state = pulse().pa_context_get_state(context_);
    waitLocked(
        [&] {
            state = pulse().pa_context_get_state(context_);
            return !PA_CONTEXT_IS_GOOD(state) || state == PA_CONTEXT_READY;
        },
        AnswerTimeoutMs);
    if (state == PA_CONTEXT_READY)
        return true;
    const QString reason = PA_CONTEXT_IS_GOOD(state)
                               ? QStringLiteral("the sound server did not answer in time")
                               : lastError();
    if (why)
        *why = reason;
    if (!sessionHasOne()) {
        if (!reportedMissing_)
            qCInfo(lcPlatform).noquote() << "No sound server to play to (" << reason
                                         << "): sounds play through the media backend where the system has a sound card";
        reportedMissing_ = true;
    } else {
        qCWarning(lcPlatform).noquote() << "The sound server does not answer:" << reason;
    }
    disconnectLocked();
    return false;
}

bool SoundServer::sessionHasOne() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    QString folder = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (folder.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        folder = runtime + QStringLiteral("/pulse");
    }
    return QFileInfo::exists(folder + QStringLiteral("/native"));
}

bool SoundServer::waitLocked(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        pulse().pa_threaded_mainloop_unlock(mainloop_);
        QThread::msleep(5);
        pulse().pa_threaded_mainloop_lock(mainloop_);
    }
    return true;
}

QString SoundServer::lastError() const {
    return QString::fromUtf8(pulse().pa_strerror(pulse().pa_context_errno(context_)));
}

void SoundServer::releaseStream(pa_stream* stream, bool connected) {
    pulse().pa_stream_set_state_callback(stream, nullptr, nullptr);
    pulse().pa_stream_set_read_callback(stream, nullptr, nullptr);
    pulse().pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (connected)
        pulse().pa_stream_disconnect(stream);
    pulse().pa_stream_unref(stream);
}

bool SoundServer::finish(pa_operation* operation) {
    if (!operation)
        return false;
    const bool answered = waitLocked(
        [operation] { return pulse().pa_operation_get_state(operation) != PA_OPERATION_RUNNING; }, AnswerTimeoutMs);
    if (!answered)
        pulse().pa_operation_cancel(operation);
    const bool done = answered && pulse().pa_operation_get_state(operation) == PA_OPERATION_DONE;
    pulse().pa_operation_unref(operation);
    return done;
}

}  // namespace platform
