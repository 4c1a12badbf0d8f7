/*
 * Reads wave headers at fixed offsets, builds new ones and corrects the two lengths in existing
 * bytes. readWaveHeader() hands the start of a file to parseWaveHeader(), and
 * setWaveHeaderLengths() is setWaveLengths() with the samples at offset 44.
 */
#include "speech/audio/waveheader.h"

#include <QFile>

#include "platform/files/winpath.h"
#include "platform/media/wavformat.h"
#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"

namespace speech {

namespace {

// The record writer takes signed values; the cast keeps the bits, so a length of 2 GiB or more
// still gives the right four bytes.
QByteArray uint32Bytes(quint32 value) {
    platform::RecordWriter writer;
    writer.writeInt32(static_cast<qint32>(value));
    return writer.data();
}

}  // namespace

std::optional<WaveHeader> parseWaveHeader(const QByteArray& first44) {
    if (first44.size() < WaveHeaderLength)
        return std::nullopt;
    // The format fields where the canonical header keeps its "fmt " chunk's body.
    const std::optional<platform::WavFormat> format = platform::parseWavFormatChunk(first44.mid(20, 16));
    // Format fields that the parser refuses give nothing too, not only input that is too short.
    if (!format)
        return std::nullopt;
    platform::RecordReader reader(first44);
    WaveHeader header;
    reader.seek(4);
    header.riffLength = static_cast<quint32>(reader.readInt32());
    reader.seek(40);
    header.dataLength = static_cast<quint32>(reader.readInt32());
    header.formatTag = format->formatTag;
    header.channels = format->channels;
    header.sampleRate = static_cast<qint32>(format->sampleRate);
    header.bytesPerSecond = static_cast<qint32>(format->bytesPerSecond);
    header.blockAlign = format->blockAlign;
    header.bitsPerSample = static_cast<qint16>(format->bitsPerSample);
    return header;
}

std::optional<WaveHeader> readWaveHeader(const QString& path) {
    QFile file(platform::resolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A shorter file yields fewer bytes here, which the size check in parseWaveHeader() turns into
    // nothing.
    return parseWaveHeader(file.read(WaveHeaderLength));
}

QByteArray makeWaveHeader(qint32 sampleRate, qint16 bitsPerSample, quint16 channels, quint32 dataLength) {
    // Negative values become 0 before the unsigned casts; a rate of -1 would otherwise turn into
    // 4294967295.
    const auto format = platform::WavFormat::pcm(static_cast<quint32>(qMax(sampleRate, 0)), channels,
                                                 static_cast<quint16>(qMax<qint16>(bitsPerSample, 0)));
    return platform::canonicalWavHeader(format, dataLength);
}

void setWaveLengths(QByteArray& bytes, qint64 dataOffset, quint32 dataLength) {
    // From offset 12 on, the length field before the samples starts at 8 or later and cannot
    // overlap the RIFF length in bytes 4 to 7.
    if (dataOffset < 12 || bytes.size() < dataOffset)
        return;
    // With samples at 46 and 1000 bytes of them, 1038 goes to offset 4 and 1000 to offset 42.
    bytes.replace(4, 4, uint32Bytes(static_cast<quint32>(dataOffset - 8 + dataLength)));
    bytes.replace(dataOffset - 4, 4, uint32Bytes(dataLength));
}

void setWaveHeaderLengths(QByteArray& header, quint32 dataLength) {
    setWaveLengths(header, WaveHeaderLength, dataLength);
}

}  // namespace speech
