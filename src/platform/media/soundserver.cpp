/*
 * Keeps one libpulse context on a threaded mainloop and works out from its state and two clocks
 * whether the server is ready, still expected or failed. Asking drives everything: connection()
 * starts the thread if needed, begins a connection where none is good and reads its state.
 * askWhetherItAnswers() goes through it first, then sleeps on an operation until the server's
 * thread signals. The context and the question are touched under the mainloop's lock, which the
 * functions ending in Locked expect to be held. A connection that fails or passes the limit is
 * dropped with its question.
 */
#include "platform/media/soundserver.h"

#include <sys/time.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/logging.h"
#include "platform/media/pulselibrary.h"

namespace platform {

namespace {

// Wakes a wait of waitLocked (the server's thread calls it with the lock held).
void wakeWaiter(pa_threaded_mainloop* loop) {
    // The 0 lets the server's thread go on without waiting for the woken thread to accept the
    // signal.
    pulse().pa_threaded_mainloop_signal(loop, 0);
}

QString noAnswerInTime() {
    return QStringLiteral("the sound server did not answer in time");
}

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
    // The lock must be let go before the stop, which waits for the server's thread to end: that
    // thread may need the lock to get there.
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
    // The question belongs to this connection. Left in place, it would keep the next ask from
    // sending one on the new connection.
    if (question_) {
        pulse().pa_operation_cancel(question_);
        pulse().pa_operation_unref(question_);
        question_ = nullptr;
    }
    if (!context_)
        return;
    // Cleared first, because disconnecting is itself a change of state and would call it.
    pulse().pa_context_set_state_callback(context_, nullptr, nullptr);
    pulse().pa_context_disconnect(context_);
    pulse().pa_context_unref(context_);
    context_ = nullptr;
}

bool SoundServer::startThread(QString* why) {
    if (openPulseLibrary(why) == nullptr)
        return false;
    // The mainloop's own lock cannot guard this step, since the mainloop does not exist yet:
    // without the mutex two threads could each make one.
    const std::lock_guard<std::mutex> starting(threadStart_);
    if (mainloop_)
        return true;
    mainloop_ = pulse().pa_threaded_mainloop_new();
    if (!mainloop_ || pulse().pa_threaded_mainloop_start(mainloop_) < 0) {
        if (why)
            *why = QStringLiteral("the sound server's thread cannot start");
        if (mainloop_)
            pulse().pa_threaded_mainloop_free(mainloop_);
        // Back to null, so that a later ask tries again and the destructor finds nothing to stop.
        mainloop_ = nullptr;
        return false;
    }
    return true;
}

SoundServer::Connection SoundServer::connection(QString* why) {
    if (!startThread(why))
        return Connection::Failed;
    Lock lock;
    // A connection the server dropped, or one that failed, is made anew.
    if (!context_ || !PA_CONTEXT_IS_GOOD(pulse().pa_context_get_state(context_))) {
        disconnectLocked();
        QString reason;
        if (!beginLocked(&reason)) {
            if (why)
                *why = reason;
            reportFailureLocked(reason);
            return Connection::Failed;
        }
    }
    return stateLocked(why);
}

bool SoundServer::beginLocked(QString* why) {
    context_ = pulse().pa_context_new(pulse().pa_threaded_mainloop_get_api(mainloop_),
                                      applicationName().toUtf8().constData());
    if (!context_) {
        if (why)
            *why = QStringLiteral("no connection to the sound server can be made");
        return false;
    }
    pulse().pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) { wakeWaiter(static_cast<pa_threaded_mainloop*>(loop)); }, mainloop_);
    qCDebug(lcPlatform) << "Connecting to the sound server";
    begun_.start();
    if (pulse().pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        // Read before disconnectLocked(), which releases the context that holds the error.
        if (why)
            *why = lastError();
        disconnectLocked();
        return false;
    }
    return true;
}

// A server that never answers cannot hold the connection for good: past the limit it counts as
// not answering, and the next ask begins anew.
SoundServer::Connection SoundServer::stateLocked(QString* why) {
    const pa_context_state_t state = pulse().pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY)
        return Connection::Ready;
    QString reason;
    if (PA_CONTEXT_IS_GOOD(state)) {
        // Counted from the start of the connection, not from this ask: one begun 29 s ago is still
        // waited for, one begun 31 s ago has failed.
        if (!begun_.hasExpired(AnswerLimitMs))
            return Connection::Waiting;
        reason = noAnswerInTime();
    } else {
        reason = lastError();
    }
    if (why)
        *why = reason;
    reportFailureLocked(reason);
    disconnectLocked();
    return Connection::Failed;
}

void SoundServer::reportFailureLocked(const QString& reason) {
    // A session without a server is an ordinary setup that every ask would find again, so it is
    // logged once; a server that is there but fails is logged each time.
    if (!sessionHasOne()) {
        if (!reportedMissing_)
            qCInfo(lcPlatform).noquote() << "No sound server to play to (" << reason
                                         << "): sounds play through the media backend where the system has a sound card";
        reportedMissing_ = true;
    } else {
        qCWarning(lcPlatform).noquote() << "The sound server does not answer:" << reason;
    }
}

SoundServer::Connection SoundServer::askWhetherItAnswers(int ms) {
    const Connection connected = connection();
    if (connected != Connection::Ready)
        return connected;
    Lock lock;
    if (!question_) {
        // What the server tells about itself is not used; only the end of the operation matters,
        // so the callback is empty.
        question_ = pulse().pa_context_get_server_info(
            context_, [](pa_context*, const pa_server_info*, void*) {}, nullptr);
        if (!question_)
            return Connection::Failed;
        wakeOnAnswerLocked(question_);
        asked_.start();
    }
    const auto asking = [this] { return pulse().pa_operation_get_state(question_) == PA_OPERATION_RUNNING; };
    waitLocked([&] { return !asking(); }, ms);
    // The question and its clock stay for the next ask, so repeated short asks share one limit of
    // 30 s instead of starting it anew.
    if (asking() && !asked_.hasExpired(AnswerLimitMs))
        return Connection::Waiting;
    // An operation also ends by being cancelled, as when the connection breaks; only one that is
    // done counts as an answer.
    const bool answered = pulse().pa_operation_get_state(question_) == PA_OPERATION_DONE;
    pulse().pa_operation_unref(question_);  // one that was not answered is cancelled with the connection
    question_ = nullptr;
    if (answered)
        return Connection::Ready;
    reportFailureLocked(noAnswerInTime());
    disconnectLocked();
    return Connection::Failed;
}

void SoundServer::forgetQuestion() {
    // Without the thread no question can have been asked, and there would be no mainloop for the
    // lock to take.
    if (mainloop_ == nullptr)
        return;
    Lock lock;
    if (!question_)
        return;
    pulse().pa_operation_cancel(question_);
    pulse().pa_operation_unref(question_);
    question_ = nullptr;
}

// Looks at the environment and the socket's path without connecting, so it needs no lock. With
// XDG_RUNTIME_DIR set to /run/user/1000 and neither PulseAudio variable set, the path is
// /run/user/1000/pulse/native.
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

void SoundServer::wakeOnAnswerLocked(pa_operation* operation) {
    pulse().pa_operation_set_state_callback(
        operation, [](pa_operation*, void* loop) { wakeWaiter(static_cast<pa_threaded_mainloop*>(loop)); },
        mainloop_);
}

// Sleeps until the server's thread wakes it (an answer, a change of the connection, the deadline
// on the server's own clock): a wait takes no time of the machine while the server stands still.
bool SoundServer::waitLocked(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    if (timeoutMs <= 0)
        return false;
    struct Deadline {
        pa_threaded_mainloop* loop;
        bool passed = false;
    } deadline{mainloop_};
    timeval due{};
    gettimeofday(&due, nullptr);
    // Carries whole seconds over, as tv_usec must stay below 1000000: 990000 us plus 20 ms gives
    // 1010000, so one second more and 10000 us.
    const qint64 dueUs = qint64(due.tv_usec) + qint64(timeoutMs) * 1000;
    due.tv_sec += static_cast<time_t>(dueUs / 1000000);
    due.tv_usec = static_cast<suseconds_t>(dueUs % 1000000);
    pa_mainloop_api* api = pulse().pa_threaded_mainloop_get_api(mainloop_);
    pa_time_event* timer = api->time_new(
        api, &due,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
            auto* passed = static_cast<Deadline*>(data);
            passed->passed = true;
            wakeWaiter(passed->loop);
        },
        &deadline);
    // A signal does not say what it was for, so both conditions are looked at again after each
    // wake. The wait lets go of the lock while asleep and holds it again on return.
    while (!done() && !deadline.passed)
        pulse().pa_threaded_mainloop_wait(mainloop_);
    // The timer points at the deadline on this stack frame, so it must be gone before the return.
    api->time_free(timer);
    return done();
}

QString SoundServer::lastError() const {
    return QString::fromUtf8(pulse().pa_strerror(pulse().pa_context_errno(context_)));
}

namespace {

// A stream let go before the server had created it: disconnected once it has (libpulse refuses
// to disconnect one whose creation the server has not answered, and the server would then keep
// it for the rest of the connection), released once it has ended.
void disconnectOnceCreated(pa_stream* stream, void*) {
    switch (pulse().pa_stream_get_state(stream)) {
        // Disconnecting changes the state once more, and the call for the terminated stream then
        // releases it.
        case PA_STREAM_READY: pulse().pa_stream_disconnect(stream); break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            pulse().pa_stream_set_state_callback(stream, nullptr, nullptr);
            pulse().pa_stream_unref(stream);
            break;
        default: break;
    }
}

}  // namespace

void SoundServer::releaseStream(pa_stream* stream, bool connected) {
    pulse().pa_stream_set_read_callback(stream, nullptr, nullptr);
    pulse().pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (connected && pulse().pa_stream_get_state(stream) == PA_STREAM_CREATING) {
        // The reference passes to disconnectOnceCreated(), so the caller must not use the stream
        // after this either way.
        pulse().pa_stream_set_state_callback(stream, disconnectOnceCreated, nullptr);
        return;
    }
    pulse().pa_stream_set_state_callback(stream, nullptr, nullptr);
    if (connected)
        pulse().pa_stream_disconnect(stream);
    pulse().pa_stream_unref(stream);
}

}  // namespace platform
