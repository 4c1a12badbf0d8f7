#pragma once
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace testsupport {

// Measures how long the windows' thread stood without running its events while the watch lives:
// a timer of this thread that should fire every few milliseconds notes the longest gap between
// two of its firings. A thread that waits in an event loop of its own (a modal window, a wait
// that runs events) keeps firing it; one that sleeps or blocks in a call does not.
class StallWatch {
public:
    static constexpr int TickMs = 5;

    StallWatch() {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longestMs_ = std::max(longestMs_, now - lastMs_);
            lastMs_ = now;
        });
        timer_.start(TickMs);
    }

    // The longest the thread stood so far, in milliseconds.
    qint64 longestMs() const { return std::max(longestMs_, clock_.elapsed() - lastMs_); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastMs_ = 0;
    qint64 longestMs_ = 0;
};

}  // namespace testsupport
