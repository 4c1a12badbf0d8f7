#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "speech/audio/pcmview.h"

namespace speech {

// A sound read once for the pronunciation charts: the bytes of its samples as the file holds
// them, decoded frame by frame as they are weighed (16-bit signed or 8-bit unsigned widened to
// 16, the two channels of a stereo sound averaged), and the measures the envelope and the chart
// windows take from its header.
class PcmSound {
public:
    // Reads a PCM wave file (a program path text) through PcmView; nothing, with a log line,
    // when it is missing or not PCM that PcmView reads. The samples are mapped from the file
    // (read when it cannot be mapped) and stay valid while the sound lives.
    static std::optional<PcmSound> read(const QString& path);
    PcmSound(PcmSound&&) noexcept;
    PcmSound& operator=(PcmSound&&) noexcept;
    ~PcmSound();

    // The sample bytes the program takes: from the first sample to the file's end rounded down
    // to a multiple of 4 (on the canonical 44-byte header: the file length less 44, so rounded).
    qint64 spanBytes = 0;
    qint32 bytesPerSecond = 0;  // the header's average bytes per second
    int bitsPerSample = 16;
    int channels = 1;
    int frameBytes = 2;  // bytes of one sample frame, all channels

    qint64 frameCount() const { return frames_; }
    const char* frameData() const { return data_; }
    // The sample of a frame (0 past the end) and its magnitude, -32768 counted as 32767.
    qint16 at(qint64 frame) const {
        if (frame < 0 || frame >= frames_)
            return 0;
        return PcmView::monoSample(data_ + frame * frameBytes, bitsPerSample, channels);
    }
    qint32 magnitudeAt(qint64 frame) const {
        const qint32 sample = at(frame);
        return sample == -32768 ? 32767 : (sample < 0 ? -sample : sample);
    }

private:
    explicit PcmSound(std::unique_ptr<PcmView> view);

    std::unique_ptr<PcmView> view_;
    QByteArray read_;  // the frames, when the file could not be mapped
    const char* data_ = nullptr;
    qint64 frames_ = 0;
};

// Fewer sample bytes than this and a sound is not weighed or charted.
constexpr qint64 MinimumSampleBytes = 500;

// PcmSound::read.
inline std::optional<PcmSound> readPcmSound(const QString& path) {
    return PcmSound::read(path);
}

// The chart's 50 ms loudness windows of a sound, the one windowing step of the pronunciation
// window's chart and the voice comparison's: step = bytes per second ÷ 20, rounded; windows
// start at 0, step, 2 step, … up to and including the span's end, at most 39; each is the
// rounded mean magnitude of every 32nd sample frame while its distance from the window's start
// is not more than the step (frames past the end count 0). None for a sound of fewer than 500
// sample bytes or without bytes per second.
std::vector<qint32> loudnessWindows(const PcmSound& sound);

// At most this many windows: 1.95 seconds.
constexpr int MaximumChartWindows = 39;

}  // namespace speech
