/*
 * Builds wave files in memory, byte by byte, for tests. One way assembles them from loose chunks,
 * whose lengths may be made to disagree with their bodies; the other puts the canonical header
 * before samples. In the second the samples are written first, because the header needs their
 * size.
 */
#include "support/wavfixtures.h"

#include <cmath>

#include "platform/records/recordwriter.h"

namespace testsupport {

QByteArray riffChunk(const QByteArray& id, const QByteArray& body, qint64 declaredLength) {
    platform::RecordWriter writer;
    writer.writeBytes(id);
    // Any negative `declaredLength` means the body's own size.
    writer.writeInt32(static_cast<qint32>(declaredLength < 0 ? body.size() : declaredLength));
    writer.writeBytes(body);
    // The pad byte is not counted in the length: a body of 3 bytes declares 3 and takes up 4.
    if (body.size() % 2)
        writer.writeByte(0);
    return writer.data();
}

QByteArray riffWave(const QByteArray& chunks) {
    platform::RecordWriter writer;
    writer.writeBytes("RIFF");
    // The 4 counts the "WAVE" mark: 24 bytes of chunks declare 28.
    writer.writeInt32(static_cast<qint32>(chunks.size() + 4));
    writer.writeBytes("WAVE");
    writer.writeBytes(chunks);
    return writer.data();
}

QByteArray formatChunkBody(const platform::WavFormat& format, int extraBytes) {
    // The body is where the canonical header keeps it: 16 bytes from offset 20.
    return platform::canonicalWavHeader(format, 0).mid(20, 16) + QByteArray(extraBytes, '\0');
}

QByteArray formatAndDataWave(const platform::WavFormat& format, const QByteArray& data) {
    return riffWave(riffChunk("fmt ", formatChunkBody(format)) + riffChunk("data", data));
}

QByteArray pcm16Wav(const QList<qint16>& samples, quint32 sampleRate) {
    platform::RecordWriter data;
    for (const qint16 sample : samples)
        data.writeInt16(sample);
    const auto format = platform::WavFormat::pcm(sampleRate, 1, 16);
    return platform::canonicalWavHeader(format, static_cast<quint32>(data.size())) + data.data();
}

QByteArray toneWav(const platform::WavFormat& format, int ms) {
    // Multiplied in 64 bits, then rounded down: 11025 Hz for 1 ms gives 11 frames.
    const qint64 frames = static_cast<qint64>(format.sampleRate) * ms / 1000;
    platform::RecordWriter data;
    for (qint64 i = 0; i < frames; ++i) {
        const double value = 0.25 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / format.sampleRate);
        for (int c = 0; c < format.channels; ++c) {
            // Samples of 8 bits are unsigned around 128, so this quarter-scale tone runs from 96
            // to 160; those of 16 bits are signed and run from -8192 to 8192.
            if (format.bitsPerSample == 8)
                data.writeByte(static_cast<quint8>(128 + std::lround(value * 127)));
            else
                data.writeInt16(static_cast<qint16>(std::lround(value * 32767)));
        }
    }
    return platform::canonicalWavHeader(format, static_cast<quint32>(data.size())) + data.data();
}

}  // namespace testsupport
