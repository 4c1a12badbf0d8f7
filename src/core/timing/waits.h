#pragma once

// Waiting: fixed pauses.
namespace core {

// Returns once the monotonic clock has moved on by the given time; window events are not
// processed meanwhile. Zero, negative or not-a-number times return at once.
void waitMilliseconds(float milliseconds);

}  // namespace core
