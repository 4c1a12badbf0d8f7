#include "speech/pronunciation/pcmsound.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "speech/audio/pcmview.h"
#include "speech/logging.h"

namespace speech {

namespace {

// Every 32nd sample frame of a window is weighed.
constexpr qint64 WindowSampleStride = 32;
constexpr int WindowsPerSecond = 20;
// The samples are read in runs of this many bytes (a multiple of every frame size) through a
// buffer kept from sound to sound (one per thread), which stays in the cache while its run is
// weighed; larger runs save calls into the system, smaller ones leave the cache sooner.
constexpr qint64 ReadRunBytes = 128 * 1024;

// -32768 counts as 32767.
qint32 magnitudeOf(qint32 sample) {
    return std::min(std::abs(sample), 32767);
}

// The signed maximum of the samples, at least 0 (negative samples never raise it): sixteen
// samples a step in two rows of eight side by side, so that no step waits for the one before.
qint32 signedMaximum(std::span<const qint16> samples) {
    using Eight = qint16 __attribute__((vector_size(16)));
    Eight largest[2] = {};
    size_t k = 0;
    for (; k + 16 <= samples.size(); k += 16) {
        for (int row = 0; row < 2; ++row) {
            Eight next;
            std::memcpy(&next, samples.data() + k + 8 * row, sizeof next);
            largest[row] = next > largest[row] ? next : largest[row];
        }
    }
    qint16 result = 0;
    for (int lane = 0; lane < 8; ++lane)
        result = std::max({result, largest[0][lane], largest[1][lane]});
    for (; k < samples.size(); ++k)
        result = std::max(result, samples[k]);
    return result;
}

// The weighing of a sound's frames, run by run as they are read: every tenth sample and the
// sums of the 50 ms windows (see loudnessWindows).
class Weighing {
public:
    Weighing(const PcmSound& sound, qint64 frames) : frameBytes_(sound.frameBytes) {
        // Every element is written as its frame is read: no need to clear the store first.
        tenthCount_ = static_cast<size_t>((frames + WeighedSampleStride - 1) / WeighedSampleStride);
        tenths_ = std::make_shared_for_overwrite<qint16[]>(tenthCount_);
        windowStep_ = static_cast<qint64>(std::nearbyint(sound.bytesPerSecond / double(WindowsPerSecond)));
        if (sound.spanBytes < MinimumSampleBytes || windowStep_ < 1)
            return;  // not charted
        // Windows start at 0, step, 2 step, … up to and including the span's end.
        const qint64 windowCount = std::min<qint64>(sound.spanBytes / windowStep_ + 1, MaximumChartWindows);
        windowSums_.assign(static_cast<size_t>(windowCount), 0);
        // Each weighs the frames whose distance from its start is not more than the step.
        windowFrames_ = windowStep_ / (WindowSampleStride * frameBytes_) + 1;
    }

    // Frames [first, first + count), read by `sampleAt` (0 … count − 1).
    template <typename SampleAt>
    void add(qint64 first, qint64 count, SampleAt sampleAt) {
        addTenths(first, count, sampleAt);
        addToWindows(first, count, sampleAt);
        framesRead_ = first + count;
    }

    // The results, for the frames read (a file that ends early counts 0 past its end).
    std::shared_ptr<qint16[]> tenths() const { return tenths_; }
    size_t tenthCount() const {
        return std::min(tenthCount_,
                        static_cast<size_t>((framesRead_ + WeighedSampleStride - 1) / WeighedSampleStride));
    }
    std::vector<qint32> windows() const {
        std::vector<qint32> windows;
        windows.reserve(windowSums_.size());
        for (const qint64 sum : windowSums_)
            windows.push_back(static_cast<qint32>(std::nearbyint(double(sum) / double(windowFrames_))));
        return windows;
    }

private:
    // Four samples a step: the loop's own counting is a good part of so short a body.
    template <typename SampleAt>
    void addTenths(qint64 first, qint64 count, SampleAt sampleAt) {
        const qint64 endTenth = (first + count + WeighedSampleStride - 1) / WeighedSampleStride;
        qint16* taken = tenths_.get();
        const auto take = [&](qint64 k) { taken[k] = sampleAt(k * WeighedSampleStride - first); };
        qint64 k = (first + WeighedSampleStride - 1) / WeighedSampleStride;
        for (; k + 4 <= endTenth; k += 4) {
            take(k);
            take(k + 1);
            take(k + 2);
            take(k + 3);
        }
        for (; k < endTenth; ++k)
            take(k);
    }

    template <typename SampleAt>
    void addToWindows(qint64 first, qint64 count, SampleAt sampleAt) {
        const qint64 end = first + count;
        for (size_t n = firstOpenWindow_; n < windowSums_.size(); ++n) {
            const qint64 start = static_cast<qint64>(n) * windowStep_ / frameBytes_;
            if (start >= end)
                break;
            const qint64 last = start + (windowFrames_ - 1) * WindowSampleStride;
            if (last < end)
                firstOpenWindow_ = n + 1;  // its last frame is in this run: windows end in order
            qint64 frame = start < first ? start + (first - start + WindowSampleStride - 1) /
                                                       WindowSampleStride * WindowSampleStride
                                         : start;
            const qint64 stop = std::min(last + 1, end);
            qint64 sum = 0;
            for (; frame < stop; frame += WindowSampleStride)
                sum += magnitudeOf(sampleAt(frame - first));
            windowSums_[n] += sum;
        }
    }

    int frameBytes_;
    std::shared_ptr<qint16[]> tenths_;
    size_t tenthCount_ = 0;
    qint64 windowStep_ = 0;
    qint64 windowFrames_ = 1;
    std::vector<qint64> windowSums_;
    size_t firstOpenWindow_ = 0;  // the windows before it have all their frames
    qint64 framesRead_ = 0;
};

// Weighs the run of frames [first, first + count) of `sound` read into `data`, decoded by format.
void weighRun(Weighing& weighing, const PcmSound& sound, qint64 first, const char* data, qint64 count) {
    if (sound.bitsPerSample == 16 && sound.channels == 1) {
        weighing.add(first, count,
                     [data](qint64 frame) { return qFromLittleEndian<qint16>(data + 2 * frame); });
    } else {
        weighing.add(first, count, [&sound, data](qint64 frame) {
            return PcmView::monoSample(data + frame * sound.frameBytes, sound.bitsPerSample, sound.channels);
        });
    }
}

}  // namespace

std::optional<PcmSound> PcmSound::read(const QString& path) {
    PcmViewError error = PcmViewError::None;
    const std::optional<PcmView> pcm = PcmView::open(path, &error);
    if (!pcm) {
        qCWarning(lcSpeech) << "the sound" << path
                            << "cannot be read as PCM samples:" << static_cast<int>(error);
        return std::nullopt;
    }
    PcmSound sound;
    sound.spanBytes = (pcm->dataOffset() + pcm->dataLength()) / 4 * 4 - pcm->dataOffset();
    sound.bytesPerSecond = static_cast<qint32>(pcm->format().bytesPerSecond);
    sound.bitsPerSample = pcm->bitsPerSample();
    sound.channels = pcm->channels();
    sound.frameBytes = pcm->frameBytes();
    // The span's whole frames: never past the file's end rounded down to a multiple of 4.
    const qint64 frames =
        std::min(pcm->frameCount(), std::max<qint64>(0, sound.spanBytes) / sound.frameBytes);

    Weighing weighing(sound, frames);
    thread_local std::vector<char> buffer(static_cast<size_t>(ReadRunBytes));
    const qint64 runFrames = ReadRunBytes / sound.frameBytes;
    for (qint64 first = 0; first < frames; first += runFrames) {
        const qint64 wanted = std::min(runFrames, frames - first);
        const qint64 count = pcm->readFrameBytes(first, wanted, buffer.data()) / sound.frameBytes;
        weighRun(weighing, sound, first, buffer.data(), count);
        if (count < wanted)
            break;  // the file ended early
    }
    sound.tenthsStore_ = weighing.tenths();
    sound.tenthCount_ = weighing.tenthCount();
    sound.tenthsMaximum_ = signedMaximum(sound.tenthSamples());
    sound.windows_ = weighing.windows();
    return sound;
}

}  // namespace speech
