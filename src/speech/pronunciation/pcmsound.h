#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace speech {

// A sound read once for the pronunciation charts: its samples decoded by their format (8-bit
// widened to 16, the two channels of a stereo sound averaged) and the measures the envelope
// and the chart windows take from its header.
struct PcmSound {
    // The sample bytes the program takes: from the first sample to the file's end rounded down
    // to a multiple of 4 (on the canonical 44-byte header: the file length less 44, so rounded).
    qint64 spanBytes = 0;
    qint32 bytesPerSecond = 0;  // the header's average bytes per second
    int frameBytes = 2;         // bytes of one sample frame, all channels
    std::vector<qint16> samples;

    // The sample (0 past the end) and its magnitude, -32768 counted as 32767.
    qint16 at(qint64 frame) const;
    qint32 magnitudeAt(qint64 frame) const;
};

// Fewer sample bytes than this and a sound is not weighed or charted.
constexpr qint64 MinimumSampleBytes = 500;

// Reads a PCM wave file (a program path text) through PcmView; nothing, with a log line, when
// it is missing or not PCM that PcmView reads.
std::optional<PcmSound> readPcmSound(const QString& path);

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
