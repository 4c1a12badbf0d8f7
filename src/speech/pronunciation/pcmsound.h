#pragma once
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace speech {

// A sound read once for the pronunciation charts: the measures its header gives, and the two
// things the window weighs it by, taken from its samples in one pass as it is read — every
// tenth sample (the envelope and the loudness) and the 50 ms loudness windows (the chart).
// Samples are decoded by format: 16-bit signed, or 8-bit unsigned widened to 16, the two
// channels of a stereo sound averaged.
class PcmSound {
public:
    // Reads a PCM wave file (a program path text) through PcmView; nothing, with a log line,
    // when it is missing or not PCM that PcmView reads. The sample bytes are read in runs
    // through a small buffer kept from sound to sound and weighed while they are still in the
    // cache: a take costs about a copy from the page cache (fresh memory, or a mapping of the
    // file, costs a fault per page and the unmapping besides), and no more than the few values
    // kept stays in memory.
    static std::optional<PcmSound> read(const QString& path);

    // The sample bytes the program takes: from the first sample to the file's end rounded down
    // to a multiple of 4 (on the canonical 44-byte header: the file length less 44, so rounded).
    qint64 spanBytes = 0;
    qint32 bytesPerSecond = 0;  // the header's average bytes per second
    int bitsPerSample = 16;
    int channels = 1;
    int frameBytes = 2;  // bytes of one sample frame, all channels

    // The samples of frames 0, 10, 20, … of the span's whole frames; an envelope drawn from the
    // sound shares them (tenthsStore) rather than copying them.
    std::span<const qint16> tenthSamples() const { return {tenthsStore_.get(), tenthCount_}; }
    const std::shared_ptr<const qint16[]>& tenthsStore() const { return tenthsStore_; }
    // The signed maximum of those samples, at least 0: negative samples never raise it.
    qint32 tenthsMaximum() const { return tenthsMaximum_; }
    // The chart's 50 ms loudness windows (loudnessWindows).
    const std::vector<qint32>& windows() const { return windows_; }

private:
    PcmSound() = default;

    std::shared_ptr<const qint16[]> tenthsStore_;
    size_t tenthCount_ = 0;
    qint32 tenthsMaximum_ = 0;
    std::vector<qint32> windows_;
};

// Every tenth sample is weighed for the envelope.
constexpr qint64 WeighedSampleStride = 10;

// Fewer sample bytes than this and a sound is not weighed or charted.
constexpr qint64 MinimumSampleBytes = 500;

// PcmSound::read.
inline std::optional<PcmSound> readPcmSound(const QString& path) {
    return PcmSound::read(path);
}

// The chart's 50 ms loudness windows of a sound, the one windowing step of the pronunciation
// window's chart and the voice comparison's: step = bytes per second ÷ 20, rounded; windows
// start at 0, step, 2 step, … up to and including the span's end, at most 39; each is the
// rounded mean magnitude (-32768 counted as 32767) of every 32nd sample frame while its
// distance from the window's start is not more than the step (frames past the end count 0).
// None for a sound of fewer than 500 sample bytes or without bytes per second.
inline const std::vector<qint32>& loudnessWindows(const PcmSound& sound) {
    return sound.windows();
}

// At most this many windows: 1.95 seconds.
constexpr int MaximumChartWindows = 39;

}  // namespace speech
