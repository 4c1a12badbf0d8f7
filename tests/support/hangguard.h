#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "support/waiting.h"

namespace testsupport {

// Guards a step on the main thread that must come back (a call that once waited for good), so
// that a step that hangs fails its test instead of hanging the run. Made just before the step
// and asked hung() just after it: when the step has not come back after a patient wait, the
// guard's own thread runs `rescue` (which should end the wait from outside, e.g. let a silent
// source speak at last) and the step counts as hung. A step that even the rescue does not bring
// back within another patient wait ends the test program with a failure.
class HangGuard {
public:
    explicit HangGuard(std::function<void()> rescue) : rescue_(std::move(rescue)) {
        watcher_ = std::thread([this] { watch(); });
    }
    ~HangGuard() { cameBack(); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    // Called on the main thread once the step is done: true when it came back only rescued.
    bool hung() {
        cameBack();
        return hung_;
    }

private:
    void cameBack() {
        {
            const std::lock_guard lock(mutex_);
            back_ = true;
        }
        wake_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
    }
    void watch() {
        std::unique_lock lock(mutex_);
        const auto patience = std::chrono::milliseconds(PatientWaitMs);
        if (wake_.wait_for(lock, patience, [this] { return back_; }))
            return;
        hung_ = true;
        lock.unlock();
        rescue_();
        lock.lock();
        if (wake_.wait_for(lock, patience, [this] { return back_; }))
            return;
        std::fprintf(stderr, "HangGuard: the guarded step never came back, not even after its rescue\n");
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::function<void()> rescue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool back_ = false;
    bool hung_ = false;  // written by the watcher before it ends, read after it is joined
    std::thread watcher_;
};

}  // namespace testsupport
