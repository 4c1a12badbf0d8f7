#include "support/wavfixtures.h"

#include <cmath>

#include "platform/records/recordwriter.h"

namespace testsupport {

QByteArray pcm16Wav(const QList<qint16>& samples, quint32 sampleRate) {
    platform::RecordWriter data;
    for (const qint16 sample : samples)
        data.writeInt16(sample);
    const auto format = platform::WavFormat::pcm(sampleRate, 1, 16);
    return platform::canonicalWavHeader(format, static_cast<quint32>(data.size())) + data.data();
}

QByteArray toneWav(const platform::WavFormat& format, int ms) {
    const qint64 frames = static_cast<qint64>(format.sampleRate) * ms / 1000;
    platform::RecordWriter data;
    for (qint64 i = 0; i < frames; ++i) {
        const double value = 0.25 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / format.sampleRate);
        for (int c = 0; c < format.channels; ++c) {
            if (format.bitsPerSample == 8)
                data.writeByte(static_cast<quint8>(128 + std::lround(value * 127)));
            else
                data.writeInt16(static_cast<qint16>(std::lround(value * 32767)));
        }
    }
    return platform::canonicalWavHeader(format, static_cast<quint32>(data.size())) + data.data();
}

}  // namespace testsupport
