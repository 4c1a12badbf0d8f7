/*
 * Finds a sound's length by trying its WAV header first and the caller's MPEG reader second.
 */
#include "workbench/soundlength.h"

#include "platform/media/wavformat.h"

namespace workbench {

std::optional<qint64> soundFileLength(const QString& nativePath, const Mp3LengthReader& mp3Length) {
    if (const std::optional<qint64> length = platform::wavFileLengthMs(nativePath))
        return length;
    // Calling an empty std::function throws, so a missing reader means no length.
    if (mp3Length)
        return mp3Length(nativePath);
    return std::nullopt;
}

}  // namespace workbench
