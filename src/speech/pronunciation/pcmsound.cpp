#include "speech/pronunciation/pcmsound.h"

#include <cmath>

#include "speech/audio/pcmview.h"
#include "speech/logging.h"

namespace speech {

namespace {

// Every 32nd sample frame of a window is weighed.
constexpr qint64 WindowSampleStride = 32;
constexpr int WindowsPerSecond = 20;

}  // namespace

qint16 PcmSound::at(qint64 frame) const {
    return frame >= 0 && frame < static_cast<qint64>(samples.size()) ? samples[static_cast<size_t>(frame)]
                                                                     : 0;
}

qint32 PcmSound::magnitudeAt(qint64 frame) const {
    const qint32 sample = at(frame);
    return sample == -32768 ? 32767 : std::abs(sample);
}

std::optional<PcmSound> readPcmSound(const QString& path) {
    PcmViewError error = PcmViewError::None;
    const std::optional<PcmView> view = PcmView::open(path, &error);
    if (!view) {
        qCWarning(lcSpeech) << "the sound" << path
                            << "cannot be read as PCM samples:" << static_cast<int>(error);
        return std::nullopt;
    }
    PcmSound sound;
    sound.spanBytes = (view->dataOffset() + view->dataLength()) / 4 * 4 - view->dataOffset();
    sound.bytesPerSecond = static_cast<qint32>(view->format().bytesPerSecond);
    sound.frameBytes = view->frameBytes();
    sound.samples = view->readMono(0, std::max<qint64>(0, sound.spanBytes) / sound.frameBytes);
    return sound;
}

std::vector<qint32> loudnessWindows(const PcmSound& sound) {
    std::vector<qint32> windows;
    const qint64 step = static_cast<qint64>(std::nearbyint(sound.bytesPerSecond / double(WindowsPerSecond)));
    if (sound.spanBytes < MinimumSampleBytes || step < 1)
        return windows;
    const qint64 strideBytes = WindowSampleStride * sound.frameBytes;
    for (qint64 start = 0; start <= sound.spanBytes && static_cast<int>(windows.size()) < MaximumChartWindows;
         start += step) {
        const qint64 firstFrame = start / sound.frameBytes;
        qint64 sum = 0;
        qint64 count = 0;
        for (qint64 distance = 0; distance <= step; distance += strideBytes, ++count)
            sum += sound.magnitudeAt(firstFrame + distance / sound.frameBytes);
        windows.push_back(static_cast<qint32>(std::nearbyint(double(sum) / double(count))));
    }
    return windows;
}

}  // namespace speech
