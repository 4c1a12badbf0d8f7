#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace platform {

// The format fields of a RIFF wave file's "fmt " chunk.
struct WavFormat {
    quint16 formatTag = 1;  // 1 = PCM
    quint16 channels = 1;
    quint32 sampleRate = 44100;
    quint16 bitsPerSample = 16;
    quint16 blockAlign = 2;  // bytes of one sample frame, all channels
    quint32 bytesPerSecond = 88200;

    bool isPcm() const { return formatTag == 1; }
    // The fields of PCM with this rate, channel count and width (block alignment and bytes per
    // second worked out from them).
    static WavFormat pcm(quint32 sampleRate, quint16 channels, quint16 bitsPerSample);
};

// Where a wave file's format and samples lie.
struct WavLayout {
    WavFormat format;
    qint64 dataOffset = 0;  // first byte of the samples
    qint64 dataLength = 0;  // bytes of samples, never more than the file holds
};

// The length of the canonical header: "RIFF", "WAVE", a 16-byte "fmt " chunk, "data".
constexpr qint64 CanonicalWavHeaderLength = 44;

// The canonical 44-byte header for `dataLength` bytes of samples: the one header layout the
// program writes (RIFF length = data length + 36, data length at offset 40).
QByteArray canonicalWavHeader(const WavFormat& format, quint32 dataLength);

// The fields of a "fmt " chunk's body, from its first 16 bytes; nothing when it is shorter.
std::optional<WavFormat> parseWavFormatChunk(const QByteArray& body);

// Walks the chunk list of a RIFF wave file for its "fmt " and "data" chunks, reading chunk
// headers only. Nothing when the bytes are no RIFF wave or either chunk is missing. A data
// length past the end of the file (a recorder that never closed its file) is cut to what
// the file holds.
std::optional<WavLayout> readWavLayout(QIODevice& file);
std::optional<WavLayout> readWavLayout(const QString& nativePath);

// A wave file's length in whole milliseconds: the bytes of its "data" chunk (cut to what the
// file holds) times 1000 divided by the average bytes per second of its "fmt " chunk, whatever
// its format tag, as the wave device measured it. Nothing for a file that is no RIFF wave,
// lacks either chunk or has no byte rate.
std::optional<qint64> wavFileLengthMs(const QString& nativePath);

// Milliseconds of `bytes` sample bytes in this format (0 for a format without a byte rate).
qint64 wavBytesToMs(const WavFormat& format, qint64 bytes);
// Sample bytes of `ms` milliseconds, whole sample frames.
qint64 wavMsToBytes(const WavFormat& format, qint64 ms);

}  // namespace platform
