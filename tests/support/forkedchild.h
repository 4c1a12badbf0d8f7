#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "support/waiting.h"

namespace testsupport {

// A child process forked from the test program, for tests that stop a program part-way as
// kill -9 does, hundreds of times: a fork starts at once, where a new test program spends a
// third of a second loading its libraries and making its application object. The child runs
// `work` on its own copy of the program's memory and ends with _exit (status 0 when `work`
// returned true), so nothing of the test program is torn down twice. `work` must be plain work
// on files (no windows, no event loop) and tells the parent of each step it finished with
// reportStep().
class ForkedChild {
public:
    explicit ForkedChild(const std::function<bool()>& work) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        std::fflush(nullptr);  // what the test program has buffered is written once, by it
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            reportFd() = fds[1];
            std::_Exit(work() ? 0 : 1);
        }
        ::close(fds[1]);
        readFd_ = fds[0];
    }
    ~ForkedChild() {
        kill();
        if (readFd_ >= 0)
            ::close(readFd_);
    }
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // Child side: one more step is done.
    static void reportStep() {
        const char step = 's';
        [[maybe_unused]] const ssize_t written = ::write(reportFd(), &step, 1);
    }

    // Parent side: waits until the child has reported `count` steps in all; false when it
    // ended first.
    bool waitForSteps(int count) {
        while (steps_ < count) {
            pollfd ready{readFd_, POLLIN, 0};
            if (::poll(&ready, 1, PatientWaitMs) != 1 || !readSteps())
                return false;
        }
        return true;
    }
    // Parent side: stops the child as kill -9 does, unless it has ended, and waits for its end.
    void kill() {
        if (pid_ <= 0 || ended_)
            return;
        ::kill(pid_, SIGKILL);
        waitForEnd();
    }
    // Parent side: waits for the child's end and reads the steps it reported; true when it
    // ended by itself with status 0, false when it failed or a signal stopped it.
    bool waitForEnd() {
        if (!ended_) {
            while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            ended_ = true;
            while (readSteps()) {
            }
        }
        return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }
    bool stoppedBySignal() const { return ended_ && WIFSIGNALED(status_); }
    int steps() const { return steps_; }

private:
    static int& reportFd() {
        static int fd = -1;
        return fd;
    }
    // Reads what has come; false at the end of the pipe.
    bool readSteps() {
        char buffer[256];
        const ssize_t got = ::read(readFd_, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        steps_ += static_cast<int>(got);
        return true;
    }

    pid_t pid_ = -1;
    int readFd_ = -1;
    int steps_ = 0;
    int status_ = 0;
    bool ended_ = false;
};

}  // namespace testsupport
