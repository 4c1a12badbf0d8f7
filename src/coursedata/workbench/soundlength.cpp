#include "coursedata/workbench/soundlength.h"

#include "platform/media/wavformat.h"

namespace coursedata {

std::optional<qint64> waveFileLength(const QString& nativePath) {
    const std::optional<platform::WavLayout> layout = platform::readWavLayout(nativePath);
    if (!layout || layout->format.bytesPerSecond == 0)
        return std::nullopt;
    return platform::wavBytesToMs(layout->format, layout->dataLength);
}

std::optional<qint64> soundFileLength(const QString& nativePath, const Mp3LengthReader& mp3Length) {
    if (const std::optional<qint64> length = waveFileLength(nativePath))
        return length;
    if (mp3Length)
        return mp3Length(nativePath);
    return std::nullopt;
}

}  // namespace coursedata
