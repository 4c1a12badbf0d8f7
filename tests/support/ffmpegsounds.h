#pragma once
#include <QString>
#include <QStringList>

namespace testsupport {

// Sounds encoded by ffmpeg at test time (Debian package "ffmpeg", see scripts/setup).

// The ffmpeg program on the PATH; empty when there is none.
QString ffmpegProgram();

// Encodes a sine tone (`seconds` long at `frequency` Hz, made at 44.1 kHz) into `path`, with
// `options` between the input and the output (codec, rate, channels, filters, tags). Returns
// ffmpeg's complaint, empty when the file was made.
QString encodeTone(const QString& path, const QStringList& options, double seconds = 3.0,
                   int frequency = 440);

}  // namespace testsupport
