/*
 * Gives a sound file's length in milliseconds, taking the WAV reading first and asking the
 * caller's MP3 reader, if one was passed, only when that yields nothing.
 */
#include "coursedata/workbench/soundlength.h"

#include "platform/media/wavformat.h"

namespace coursedata {

std::optional<qint64> soundFileLength(const QString& nativePath, const Mp3LengthReader& mp3Length) {
    if (const std::optional<qint64> length = platform::wavFileLengthMs(nativePath))
        return length;
    if (mp3Length)
        return mp3Length(nativePath);
    return std::nullopt;
}

}  // namespace coursedata
