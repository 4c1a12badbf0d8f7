#include "coursedata/workbench/soundlength.h"

#include <QFile>

#include "platform/records/recordreader.h"

namespace coursedata {
namespace {

struct ChunkHeader {
    QByteArray id;
    quint32 size = 0;
};

std::optional<ChunkHeader> readChunkHeader(QFile& file) {
    platform::RecordReader reader(file.read(8));
    ChunkHeader header;
    header.id = reader.readBytes(4);
    header.size = static_cast<quint32>(reader.readInt32());
    if (!reader.ok())
        return std::nullopt;
    return header;
}

}  // namespace

std::optional<qint64> waveFileLength(const QString& nativePath) {
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<qint64> bytesPerSecond;
    while (const std::optional<ChunkHeader> chunk = readChunkHeader(file)) {
        const qint64 bodyStart = file.pos();
        if (chunk->id == "fmt ") {
            platform::RecordReader format(file.read(qMin<qint64>(chunk->size, 16)));
            format.skip(8);  // format tag, channels, samples per second
            const auto average = static_cast<quint32>(format.readInt32());
            if (format.ok())
                bytesPerSecond = average;
        } else if (chunk->id == "data") {
            if (!bytesPerSecond || *bytesPerSecond == 0)
                return std::nullopt;
            const qint64 dataBytes = qMin<qint64>(chunk->size, file.size() - bodyStart);
            return dataBytes * 1000 / *bytesPerSecond;
        }
        // Chunks are padded to an even length.
        if (!file.seek(bodyStart + chunk->size + (chunk->size & 1)))
            break;
    }
    return std::nullopt;
}

std::optional<qint64> soundFileLength(const QString& nativePath, const Mp3LengthReader& mp3Length) {
    if (const std::optional<qint64> length = waveFileLength(nativePath))
        return length;
    if (mp3Length)
        return mp3Length(nativePath);
    return std::nullopt;
}

}  // namespace coursedata
