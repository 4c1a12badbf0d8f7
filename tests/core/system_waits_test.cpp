/*
 * Checks by the clock that a wait lasts at least its time, and that a negative or not-a-number
 * wait returns almost at once.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <limits>

#include "core/system/waits.h"

namespace {

TEST(SystemWaits, WaitsLastTheirTime) {
    QElapsedTimer clock;
    clock.start();
    core::waitMilliseconds(30.0f);
    EXPECT_GE(clock.elapsed(), 30);

    clock.restart();
    core::waitMilliseconds(-100.0f);
    core::waitMilliseconds(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LT(clock.elapsed(), 10);
}

}  // namespace
