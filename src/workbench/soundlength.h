#pragma once
#include <QString>
#include <functional>
#include <optional>

// Sound lengths for the workbench's reports, read from the files' headers: nothing is played.
namespace workbench {

// The length of an MPEG audio file in milliseconds; nothing when it holds no MPEG audio. The
// caller hands it in: the speech library's MPEG header reader, or a test's stand-in.
using Mp3LengthReader = std::function<std::optional<qint64>(const QString& nativePath)>;

// The length of a course sound: from its WAV header (platform::wavFileLengthMs), or else from
// the MPEG reader.
std::optional<qint64> soundFileLength(const QString& nativePath, const Mp3LengthReader& mp3Length);

}  // namespace workbench
