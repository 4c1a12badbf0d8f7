#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <limits>

#include "core/timing/waits.h"

namespace {

TEST(SystemWaits, WaitsLastTheirTime) {
    QElapsedTimer clock;
    clock.start();
    core::waitMilliseconds(30.0f);
    EXPECT_GE(clock.elapsed(), 30);

    // A negative or not-a-number wait does not wait: far less than the minute it names, however
    // busy the machine.
    clock.restart();
    core::waitMilliseconds(-60000.0f);
    core::waitMilliseconds(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LT(clock.elapsed(), 10000);
}

}  // namespace
