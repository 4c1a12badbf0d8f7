#pragma once
#include <QString>
#include <QtEndian>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/wavformat.h"

class QFile;

namespace speech {

// Why a file cannot be read as PCM samples.
enum class PcmViewError {
    None,
    CannotOpen,           // missing, or not readable
    NotWave,              // no RIFF wave with a "fmt " chunk before its "data" chunk
    NotPcm,               // a format tag other than 1 (compressed samples)
    UnsupportedBits,      // neither 8 nor 16 bits per sample
    UnsupportedChannels,  // neither one nor two channels
    NoSampleRate,         // a sample rate of 0
};

// The samples of a PCM wave file, found by walking its chunks (the media layer's readWavLayout):
// wherever its "data" chunk lies, whatever the header's length, rate or width. 8-bit unsigned
// and 16-bit signed samples, one or two channels. Nothing is read past what the file holds: a
// data length beyond the file's end is cut to it, and only whole frames count. The frame size
// comes from the channels and the width, never from the header's block alignment (which may
// be 0 or wrong).
//
// On the canonical mono 16-bit files the program writes, the data starts at byte 44 and its
// length is the file's length less 44.
class PcmView {
public:
    // How the samples are read: in long runs (buffered), or frame by frame far apart (each read
    // goes straight to the file, so a seek does not refill a buffer that is never used).
    enum class Access { Runs, Seeking };

    // Opens a sound file (a program path text, resolved by the path layer).
    static std::optional<PcmView> open(const QString& path, PcmViewError* error = nullptr,
                                       Access access = Access::Runs);

    PcmView(PcmView&&) noexcept;
    PcmView& operator=(PcmView&&) noexcept;
    ~PcmView();

    const platform::WavFormat& format() const { return layout_.format; }
    quint32 sampleRate() const { return layout_.format.sampleRate; }
    int channels() const { return layout_.format.channels; }
    int bitsPerSample() const { return layout_.format.bitsPerSample; }
    int frameBytes() const { return channels() * bitsPerSample() / 8; }

    qint64 dataOffset() const { return layout_.dataOffset; }  // first byte of the samples
    qint64 dataLength() const { return layout_.dataLength; }  // sample bytes the file holds
    qint64 frameCount() const { return dataLength() / frameBytes(); }
    qint64 durationMs() const { return msAtFrame(frameCount()); }

    // The frame at a time (whole part of ms × rate ÷ 1000) and the time of a frame (whole ms).
    qint64 frameAtMs(qint64 ms) const;
    qint64 msAtFrame(qint64 frame) const;

    // The frames [first, first + count) as signed 16-bit values, channels interleaved; 8-bit
    // samples widened ((b − 128) × 256). Cut to the frames the data holds.
    std::vector<qint16> readFrames(qint64 first, qint64 count) const;
    // The same frames as one channel, the two channels of a stereo sound averaged.
    std::vector<qint16> readMono(qint64 first, qint64 count) const;
    // The bytes of the frames [first, first + count) as the file holds them (cut to the frames
    // the data holds), for a reader that decodes only the frames it weighs, with monoSample.
    QByteArray readFrameBytes(qint64 first, qint64 count) const;
    // The same bytes into `into`, which has room for `count` frames (a buffer the caller keeps
    // and reuses); the number of bytes read, whole frames only.
    qint64 readFrameBytes(qint64 first, qint64 count, char* into) const;

    // One frame of such bytes as one channel: 16-bit little-endian signed, 8-bit unsigned
    // widened ((b − 128) × 256), the two channels of a stereo frame averaged.
    static qint16 monoSample(const char* frame, int bitsPerSample, int channels) {
        const qint32 first = sampleAt(frame, bitsPerSample, 0);
        return static_cast<qint16>(channels == 2 ? (first + sampleAt(frame, bitsPerSample, 1)) / 2 : first);
    }

private:
    PcmView(std::unique_ptr<QFile> file, const platform::WavLayout& layout);
    static qint32 sampleAt(const char* frame, int bitsPerSample, int channel) {
        if (bitsPerSample == 16)
            return qFromLittleEndian<qint16>(frame + 2 * channel);
        return (static_cast<quint8>(frame[channel]) - 128) * 256;
    }

    std::unique_ptr<QFile> file_;
    platform::WavLayout layout_;
};

}  // namespace speech
