/*
 * Reads the headers of RIFF wave files into a format and the place of the samples, writes such a
 * header, and converts between sample bytes and milliseconds. The path overload opens the file and
 * hands it to the chunk walk, which passes the format chunk to its parser; the length query feeds
 * the resulting layout to the byte-to-time conversion. A failure at any step comes back as an
 * empty optional, so a caller gets a full layout or none. RecordReader and RecordWriter know only
 * signed 16- and 32-bit numbers, hence the casts around the unsigned fields, which keep every bit.
 */
#include "platform/media/wavformat.h"

#include <QFile>

#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

namespace platform {

namespace {

// A wave file with more chunks in front of its samples than this is taken for garbage.
constexpr int MaxChunks = 64;

}  // namespace

// The reads follow the order of the chunk, not that of the struct, where the sample width comes
// before the alignment. Bytes after the first 16 are ignored.
std::optional<WavFormat> parseWavFormatChunk(const QByteArray& body) {
    RecordReader reader(body);
    WavFormat format;
    format.formatTag = static_cast<quint16>(reader.readInt16());
    format.channels = static_cast<quint16>(reader.readInt16());
    format.sampleRate = static_cast<quint32>(reader.readInt32());
    format.bytesPerSecond = static_cast<quint32>(reader.readInt32());
    format.blockAlign = static_cast<quint16>(reader.readInt16());
    format.bitsPerSample = static_cast<quint16>(reader.readInt16());
    if (!reader.ok())
        return std::nullopt;
    return format;
}

WavFormat WavFormat::pcm(quint32 sampleRate, quint16 channels, quint16 bitsPerSample) {
    WavFormat format;
    format.formatTag = 1;
    format.channels = channels;
    format.sampleRate = sampleRate;
    format.bitsPerSample = bitsPerSample;
    // The width is rounded up to whole bytes: 12 bits take 2 bytes, so a stereo frame takes 4. The
    // byte rate below needs this result, giving 176400 for 44100 frames a second.
    format.blockAlign = static_cast<quint16>(channels * ((bitsPerSample + 7) / 8));
    format.bytesPerSecond = sampleRate * format.blockAlign;
    return format;
}

QByteArray canonicalWavHeader(const WavFormat& format, quint32 dataLength) {
    RecordWriter writer;
    writer.writeBytes("RIFF");
    // The RIFF length leaves out its own id and length field, so it is the 44 header bytes less 8,
    // plus the samples: 1000 bytes of samples give 1036.
    writer.writeInt32(static_cast<qint32>(dataLength + 36));
    writer.writeBytes("WAVEfmt ");
    writer.writeInt32(16);
    writer.writeInt16(static_cast<qint16>(format.formatTag));
    writer.writeInt16(static_cast<qint16>(format.channels));
    writer.writeInt32(static_cast<qint32>(format.sampleRate));
    writer.writeInt32(static_cast<qint32>(format.bytesPerSecond));
    writer.writeInt16(static_cast<qint16>(format.blockAlign));
    writer.writeInt16(static_cast<qint16>(format.bitsPerSample));
    writer.writeBytes("data");
    writer.writeInt32(static_cast<qint32>(dataLength));
    return writer.data();
}

std::optional<WavLayout> readWavLayout(QIODevice& file) {
    const qint64 fileSize = file.size();
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<WavFormat> format;
    qint64 position = 12;
    // The walk stops where no full 8-byte chunk header is left, and each turn moves at least 8
    // bytes on, even for an empty chunk.
    for (int chunk = 0; chunk < MaxChunks && position + 8 <= fileSize; ++chunk) {
        if (!file.seek(position))
            return std::nullopt;
        RecordReader header(file.read(8));
        const QByteArray id = header.readBytes(4);
        // The cast through quint32 keeps a length with its top bit set positive: FF FF FF FF
        // becomes 4294967295 and not -1, which would send the walk backwards.
        const qint64 size = static_cast<quint32>(header.readInt32());
        if (!header.ok())
            return std::nullopt;
        const qint64 body = position + 8;
        if (id == "fmt ") {
            format = parseWavFormatChunk(file.read(qMin<qint64>(size, 40)));
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            // The format has to come before the samples: a "data" chunk met first ends the walk
            // with nothing.
            if (!format)
                return std::nullopt;
            WavLayout layout;
            layout.format = *format;
            layout.dataOffset = body;
            // The loop condition guarantees that the body starts no later than the end of the
            // file, so this is never negative. A chunk claiming 5000 bytes with 1000 left gives
            // 1000.
            layout.dataLength = qMin(size, fileSize - body);
            return layout;
        }
        // A chunk of odd length is followed by a pad byte its length does not count: 5 bytes of
        // body move the position on by 8 + 5 + 1.
        position = body + size + (size & 1);  // chunks are word-aligned
    }
    return std::nullopt;
}

std::optional<WavLayout> readWavLayout(const QString& nativePath) {
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readWavLayout(file);
}

std::optional<qint64> wavFileLengthMs(const QString& nativePath) {
    const std::optional<WavLayout> layout = readWavLayout(nativePath);
    // The zero rate is caught here because wavBytesToMs would answer 0, which a caller could not
    // tell from a file without samples.
    if (!layout || layout->format.bytesPerSecond == 0)
        return std::nullopt;
    return wavBytesToMs(layout->format, layout->dataLength);
}

qint64 wavBytesToMs(const WavFormat& format, qint64 bytes) {
    if (format.bytesPerSecond == 0)
        return 0;
    // Multiplying first keeps the fraction of a second: 44100 bytes at 88200 a second give 500,
    // while dividing first would give 0.
    return bytes * 1000 / format.bytesPerSecond;
}

qint64 wavMsToBytes(const WavFormat& format, qint64 ms) {
    const qint64 bytes = ms * format.bytesPerSecond / 1000;
    // A block alignment of 0 counts as 1, so the remainder below never divides by zero.
    const qint64 frame = qMax<qint64>(format.blockAlign, 1);
    // Rounds down to a frame boundary: 3 ms at 176400 bytes a second are 529 bytes, cut to 528 for
    // frames of 4.
    return bytes - bytes % frame;
}

}  // namespace platform
