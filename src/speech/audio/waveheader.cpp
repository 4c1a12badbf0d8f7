#include "speech/audio/waveheader.h"

#include <QFile>

#include "platform/files/winpath.h"
#include "platform/media/wavformat.h"
#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

namespace speech {

namespace {

QByteArray uint32Bytes(quint32 value) {
    platform::RecordWriter writer;
    writer.writeInt32(static_cast<qint32>(value));
    return writer.data();
}

}  // namespace

std::optional<WaveHeader> parseWaveHeader(const QByteArray& first44) {
    if (first44.size() < WaveHeaderLength)
        return std::nullopt;
    platform::RecordReader reader(first44);
    WaveHeader header;
    reader.seek(4);
    header.riffLength = static_cast<quint32>(reader.readInt32());
    reader.seek(20);
    header.formatTag = static_cast<quint16>(reader.readInt16());
    header.channels = static_cast<quint16>(reader.readInt16());
    header.sampleRate = reader.readInt32();
    header.bytesPerSecond = reader.readInt32();
    header.blockAlign = static_cast<quint16>(reader.readInt16());
    header.bitsPerSample = reader.readInt16();
    reader.seek(40);
    header.dataLength = static_cast<quint32>(reader.readInt32());
    return header;
}

std::optional<WaveHeader> readWaveHeader(const QString& path) {
    QFile file(platform::resolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseWaveHeader(file.read(WaveHeaderLength));
}

QByteArray makeWaveHeader(qint32 sampleRate, qint16 bitsPerSample, quint16 channels, quint32 dataLength) {
    const auto format = platform::WavFormat::pcm(static_cast<quint32>(qMax(sampleRate, 0)), channels,
                                                 static_cast<quint16>(qMax<qint16>(bitsPerSample, 0)));
    return platform::canonicalWavHeader(format, dataLength);
}

void setWaveLengths(QByteArray& bytes, qint64 dataOffset, quint32 dataLength) {
    if (dataOffset < 12 || bytes.size() < dataOffset)
        return;
    bytes.replace(4, 4, uint32Bytes(static_cast<quint32>(dataOffset - 8 + dataLength)));
    bytes.replace(dataOffset - 4, 4, uint32Bytes(dataLength));
}

void setWaveHeaderLengths(QByteArray& header, quint32 dataLength) {
    setWaveLengths(header, WaveHeaderLength, dataLength);
}

}  // namespace speech
