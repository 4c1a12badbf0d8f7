/*
 * Reads a recorded wave file back as samples and measures how long it is loud, with soundingMs()
 * working on the samples and the rate that monoSamples() hands it.
 */
#include "support/recordings.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "platform/media/wavformat.h"

namespace testsupport {

std::vector<qint16> monoSamples(const QString& wavePath, int* rate) {
    const auto layout = platform::readWavLayout(wavePath);
    QFile file(wavePath);
    // A refused file leaves `*rate` as the caller set it.
    if (!layout || layout->format.bitsPerSample != 16 || layout->format.channels != 1 ||
        !file.open(QIODevice::ReadOnly) || !file.seek(layout->dataOffset))
        return {};
    const QByteArray bytes = file.read(layout->dataLength);
    // Sized by the bytes read, so a file cut short gives fewer samples.
    std::vector<qint16> samples(static_cast<size_t>(bytes.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    *rate = static_cast<int>(layout->format.sampleRate);
    return samples;
}

qint64 soundingMs(const QString& wavePath, int threshold) {
    constexpr int PieceMs = 10;
    int rate = 0;
    const std::vector<qint16> samples = monoSamples(wavePath, &rate);
    // 22050 Hz gives pieces of 220 samples. The rate 0 left by a refused file gives 0, with which
    // the loop below would not advance.
    const size_t piece = static_cast<size_t>(rate * PieceMs / 1000);
    if (piece == 0)
        return 0;
    qint64 sounding = 0;
    // A rest shorter than one piece is not counted.
    for (size_t start = 0; start + piece <= samples.size(); start += piece) {
        const auto [low, high] =
            std::minmax_element(samples.begin() + static_cast<std::ptrdiff_t>(start),
                                samples.begin() + static_cast<std::ptrdiff_t>(start + piece));
        if (std::max(std::abs(int(*low)), std::abs(int(*high))) >= threshold)
            sounding += PieceMs;
    }
    return sounding;
}

}  // namespace testsupport
