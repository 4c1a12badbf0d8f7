#pragma once
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <mutex>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

// The program's one connection to the sound server (PulseAudio, or PipeWire through the same
// protocol), on libpulse's own thread, so that a sound plays on while the window thread is busy.
// It is made when a sound first asks for it; a server that is not running is never started by
// us. A session without one (tests and machines without sound) plays through the media backend
// instead; in a session that has one, a server that does not answer is a sound that cannot play.
// A connection that the server dropped is made anew at the next ask.
class SoundServer {
public:
    static SoundServer& instance();

    // How long the server may take to answer (a connection, a question, a play's stream) before
    // it counts as not answering: libpulse's own limit, after which it gives the request up
    // itself. The one limit of every wait for the server.
    static constexpr int AnswerLimitMs = 30000;

    enum class Connection {
        Ready,    // connected (for askWhetherItAnswers: and it has answered the question)
        Waiting,  // a connection or the question is on its way and the server has not answered it yet
        Failed,   // no server answered (or none answered within AnswerLimitMs)
    };
    // Starts the connection's thread, where libpulse runs, without connecting to the server
    // (once; at once when it runs). The media warm-up starts it on its own thread before it loads
    // the media libraries: starting a thread takes the dynamic loader's lock, which loading a
    // library holds, and on the windows' thread the first sound waited up to a second for it on a
    // busy machine. Safe on any thread. False with `why` when it cannot start.
    bool startThread(QString* why = nullptr);
    // The connection as it stands, without waiting for the server: one is begun when there is
    // none (a connection that failed is begun anew), and one still on its way is not asked for
    // again. A server that is stopped or too busy to answer takes connections and answers none:
    // a caller on the windows' thread must not wait for it there. `why` says why it failed.
    Connection connection(QString* why = nullptr);
    // Asks the server a question it answers at once and waits up to `ms` on the calling thread
    // (asleep: the answer wakes it): Ready once it has answered, Waiting while it has not yet (the
    // question stays on its way, and the next ask waits for the same answer instead of asking
    // again, up to AnswerLimitMs), Failed when it did not answer within the limit or there is no
    // connection to ask on. Without a connection one is begun (as connection() begins one).
    Connection askWhetherItAnswers(int ms);
    // The question on its way is of no more use (the wait for it was given up): its answer, should
    // it come later, does not answer the next ask, which asks again.
    void forgetQuestion();
    // The session has a sound server: the environment names one (PULSE_SERVER), or its socket
    // is where libpulse looks for it. Where it has one and no connection is had, the server is down.
    static bool sessionHasOne();

    // Everything below is for the thread that holds the lock.
    pa_context* context() const { return context_; }
    // What the server said of the last call that failed.
    QString lastError() const;
    // Lets go of a stream: its callbacks are cleared first, so that none runs for it any more,
    // then it is disconnected (when its connection was asked for) and released. One whose
    // creation the server has not answered yet (it stands still) is disconnected and released
    // once it answers: its stream does not stay on the server.
    static void releaseStream(pa_stream* stream, bool connected);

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
    // Begins a connection; false with `why` when none can be begun (or it failed at once).
    bool beginLocked(QString* why);
    Connection stateLocked(QString* why);
    void reportFailureLocked(const QString& reason);
    // Waits until `done` holds, the lock let go while asleep so that the server's thread can
    // answer; false when it still does not hold after `timeoutMs`. Whatever `done` looks at wakes
    // the wait when it changes: the connection's state, an operation given to wakeOnAnswerLocked.
    bool waitLocked(const std::function<bool()>& done, int timeoutMs);
    // The server's answer to `operation` (or its failure) wakes waitLocked.
    void wakeOnAnswerLocked(pa_operation* operation);

    std::mutex threadStart_;  // startThread() may run on the warm-up's thread and this one
    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    QElapsedTimer begun_;  // when the connection on its way was begun
    pa_operation* question_ = nullptr;  // the question of askWhetherItAnswers() on its way
    QElapsedTimer asked_;
    bool reportedMissing_ = false;  // the log has said once that no server answers
};

}  // namespace platform
