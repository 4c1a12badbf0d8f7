#pragma once
#include <QMutex>

namespace platform {

// espeak-ng keeps one translator and one voice for the process: its callers take turns under
// this lock and share one start (synchronous output, US English).
QMutex& espeakMutex();
// Starts espeak-ng once; false when it cannot be started. Call with espeakMutex() held.
bool espeakStarted();
// The rate of the samples espeak-ng speaks; 0 when it cannot be started. With the lock held.
int espeakSampleRate();

}  // namespace platform
