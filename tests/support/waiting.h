#pragma once
#include <QTest>
#include <utility>

namespace testsupport {

// How long a test waits at most for a condition it needs (a signal seen, a state reached, a
// file written). Generous on purpose: a loaded machine may be many times slower than a quiet
// one, and the wait ends as soon as the condition holds, so a quiet run does not pay for it.
inline constexpr int PatientWaitMs = 20000;

// Runs events until `condition` holds; false when it still does not after `timeoutMs`. Assert
// the result with GoogleTest (QTRY_* and QCOMPARE never fail a GoogleTest test).
template <typename Condition>
[[nodiscard]] bool waitFor(Condition&& condition, int timeoutMs = PatientWaitMs) {
    return QTest::qWaitFor(std::forward<Condition>(condition), timeoutMs);
}

// Runs events for `ms`, for a test that must show that something does NOT happen within that
// time (a timer that should stay quiet, a value that should hold). A loaded machine can only
// make such a check weaker, never make it fail wrongly. Every other wait waits for a condition.
inline void runEventsFor(int ms) {
    QTest::qWait(ms);
}

}  // namespace testsupport
