#include "support/wavfixtures.h"

#include <QtEndian>
#include <cmath>

namespace testsupport {

QByteArray pcm16Wav(const QList<qint16>& samples, quint32 sampleRate) {
    QByteArray data(samples.size() * 2, '\0');
    for (qsizetype i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], data.data() + 2 * i);
    const auto format = platform::WavFormat::pcm(sampleRate, 1, 16);
    return platform::canonicalWavHeader(format, static_cast<quint32>(data.size())) + data;
}

QByteArray toneWav(const platform::WavFormat& format, int ms) {
    const qint64 frames = static_cast<qint64>(format.sampleRate) * ms / 1000;
    QByteArray data;
    for (qint64 i = 0; i < frames; ++i) {
        const double value = 0.25 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / format.sampleRate);
        for (int c = 0; c < format.channels; ++c) {
            if (format.bitsPerSample == 8) {
                data.append(static_cast<char>(static_cast<quint8>(128 + std::lround(value * 127))));
            } else {
                char bytes[2];
                qToLittleEndian(static_cast<qint16>(std::lround(value * 32767)), bytes);
                data.append(bytes, 2);
            }
        }
    }
    return platform::canonicalWavHeader(format, static_cast<quint32>(data.size())) + data;
}

}  // namespace testsupport
