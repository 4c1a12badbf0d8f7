#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace speech {

// The header fields as the program reads them: at the fixed offsets of the canonical 44-byte
// header, without walking the chunk list. (The recogniser's 46-byte-header files are read the
// same way, so their samples seem to start two bytes early: that is how the program took them.)
struct WaveHeader {
    quint32 riffLength = 0;     // offset 4: file length - 8
    quint16 formatTag = 0;      // offset 20: 1 = PCM
    quint16 channels = 0;       // offset 22
    qint32 sampleRate = 0;      // offset 24
    qint32 bytesPerSecond = 0;  // offset 28
    quint16 blockAlign = 0;     // offset 32
    qint16 bitsPerSample = 0;   // offset 34
    quint32 dataLength = 0;     // offset 40

    bool isPcm() const { return formatTag == 1; }
};

// Where the samples start in the files the program writes and the readers take them from.
constexpr qint64 WaveHeaderLength = 44;

// The fields of the first 44 bytes; nothing when fewer bytes are given.
std::optional<WaveHeader> parseWaveHeader(const QByteArray& first44);
// The header of a file (a program path text); nothing when it is missing or shorter than 44 bytes.
std::optional<WaveHeader> readWaveHeader(const QString& path);

// A new header for mono PCM samples: the one canonical layout of the platform's wave writer.
QByteArray makeWaveHeader(qint32 sampleRate, qint16 bitsPerSample, quint16 channels, quint32 dataLength);

// Sets the two lengths of a wave file whose samples start at `dataOffset`: the RIFF length
// (dataOffset - 8 + dataLength) at offset 4 and the data length just before the samples.
// Nothing changes when the bytes end before the samples.
void setWaveLengths(QByteArray& bytes, qint64 dataOffset, quint32 dataLength);

// Sets the two lengths of a 44-byte header for `dataLength` bytes of samples: the RIFF length
// (data length + 36) at offset 4 and the data length at offset 40.
void setWaveHeaderLengths(QByteArray& header, quint32 dataLength);

}  // namespace speech
