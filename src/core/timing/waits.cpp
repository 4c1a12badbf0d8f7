#include "core/timing/waits.h"

#include <chrono>
#include <thread>

namespace core {
namespace {

void waitFor(std::chrono::duration<double, std::milli> span) {
    if (!(span.count() > 0))  // also not-a-number
        return;
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(span);
    // Short sleeps between the clock readings keep the processor free for other programs.
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void waitMilliseconds(float milliseconds) {
    waitFor(std::chrono::duration<double, std::milli>(double(milliseconds)));
}

}  // namespace core
