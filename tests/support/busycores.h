#pragma once
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <thread>
#include <vector>

namespace testsupport {

// Keeps every core of the machine busy while it lives: one thread per core spinning on a
// counter, at the same priority as the program. What a test checks under it must hold on a
// machine whose cores are all taken by other work. The cores are those this process may run on
// (a run bound to two cores with taskset is a two-core machine), not all the machine has.
//
// One machine's worth at a time: the test runner runs two tests a core, and several tests that
// each took every core at once (a suite's sound tests start together) left the sound server and
// the player too little of the machine: their sound broke up (a film played again lost its
// first 750 ms, another a piece in the middle). A test waits here, before its checked work
// starts, while another test's loops run: a lock on a file in /tmp, which the system lets go
// also when a test crashes.
class BusyCores {
public:
    BusyCores() : lock_(::open("/tmp/courseplayer-tests-busy-cores.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (lock_ >= 0)
            while (::flock(lock_, LOCK_EX) != 0 && errno == EINTR) {
            }
        cpu_set_t allowed;
        const int usable = sched_getaffinity(0, sizeof(allowed), &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
        const unsigned cores =
            std::max(1u, usable > 0 ? static_cast<unsigned>(usable) : std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i)
            threads_.emplace_back([this] {
                unsigned long spins = 0;
                while (!stop_.load(std::memory_order_relaxed))
                    ++spins;
                sink_.fetch_add(spins, std::memory_order_relaxed);
            });
    }
    ~BusyCores() {
        stop_ = true;
        for (std::thread& thread : threads_)
            thread.join();
        if (lock_ >= 0)
            ::close(lock_);  // lets the next test's loops run
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::atomic<unsigned long> sink_{0};  // keeps the loops from being optimised away
    std::vector<std::thread> threads_;
    int lock_ = -1;
};

}  // namespace testsupport
