#pragma once
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace testsupport {

// Keeps every core of the machine busy while it lives: one thread per core spinning on a
// counter, at the same priority as the program. What a test checks under it must hold on a
// machine whose cores are all taken by other work. The cores are those this process may run on
// (a run bound to two cores with taskset is a two-core machine), not all the machine has.
class BusyCores {
public:
    BusyCores() {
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
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::atomic<unsigned long> sink_{0};  // keeps the loops from being optimised away
    std::vector<std::thread> threads_;
};

}  // namespace testsupport
