#pragma once
#include <QString>
#include <vector>

namespace testsupport {

// The samples of a 16-bit mono wave file (a recording of the sound server's output, see
// PrivatePulseServer::startRecording) and its sample rate; none when the file is not one.
std::vector<qint16> monoSamples(const QString& wavePath, int* rate);

// How long a recording sounds, in milliseconds: its 10 ms pieces whose highest sample reaches
// `threshold`. Silence between and around the sounds does not count, however long.
qint64 soundingMs(const QString& wavePath, int threshold);

}  // namespace testsupport
