#pragma once
#include <QString>

// Waiting: fixed pauses, and a started program.
namespace core {

// Return once the monotonic clock has moved on by the given time; window events are not
// processed meanwhile. Zero, negative or not-a-number times return at once.
void waitSeconds(float seconds);
void waitMilliseconds(float milliseconds);

// Starts the command line (program and arguments, quoted as a shell would) and returns when
// the program has ended, processing window events meanwhile. A program given with a path
// is looked up as a program path text; a bare name is searched on the PATH. False when the
// program could not be started.
bool runAndWait(const QString& commandLine);

}  // namespace core
