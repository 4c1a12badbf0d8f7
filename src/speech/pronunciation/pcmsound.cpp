#include "speech/pronunciation/pcmsound.h"

#include <QtEndian>
#include <cmath>

#include "speech/audio/pcmview.h"
#include "speech/logging.h"

namespace speech {

namespace {

// Every 32nd sample frame of a window is weighed.
constexpr qint64 WindowSampleStride = 32;
constexpr int WindowsPerSecond = 20;

}  // namespace

PcmSound::PcmSound(std::unique_ptr<PcmView> view) : view_(std::move(view)) {
}

PcmSound::PcmSound(PcmSound&&) noexcept = default;
PcmSound& PcmSound::operator=(PcmSound&&) noexcept = default;
PcmSound::~PcmSound() = default;

std::optional<PcmSound> PcmSound::read(const QString& path) {
    PcmViewError error = PcmViewError::None;
    std::optional<PcmView> view = PcmView::open(path, &error);
    if (!view) {
        qCWarning(lcSpeech) << "the sound" << path
                            << "cannot be read as PCM samples:" << static_cast<int>(error);
        return std::nullopt;
    }
    PcmSound sound(std::make_unique<PcmView>(std::move(*view)));
    const PcmView& pcm = *sound.view_;
    sound.spanBytes = (pcm.dataOffset() + pcm.dataLength()) / 4 * 4 - pcm.dataOffset();
    sound.bytesPerSecond = static_cast<qint32>(pcm.format().bytesPerSecond);
    sound.bitsPerSample = pcm.bitsPerSample();
    sound.channels = pcm.channels();
    sound.frameBytes = pcm.frameBytes();
    // The span's whole frames: never past the file's end rounded down to a multiple of 4.
    sound.frames_ = std::min(pcm.frameCount(), std::max<qint64>(0, sound.spanBytes) / sound.frameBytes);
    sound.data_ = pcm.mapFrameBytes();
    if (!sound.data_) {
        sound.read_ = pcm.readFrameBytes(0, sound.frames_);
        sound.data_ = sound.read_.constData();
        sound.frames_ = sound.read_.size() / sound.frameBytes;
    }
    return sound;
}

namespace {

// The windows over a reader of the sound's sample magnitudes.
template <typename MagnitudeAt>
std::vector<qint32> windowsOf(const PcmSound& sound, qint64 step, MagnitudeAt magnitudeAt) {
    std::vector<qint32> windows;
    const qint64 strideBytes = WindowSampleStride * sound.frameBytes;
    for (qint64 start = 0; start <= sound.spanBytes && static_cast<int>(windows.size()) < MaximumChartWindows;
         start += step) {
        qint64 frame = start / sound.frameBytes;
        qint64 sum = 0;
        qint64 count = 0;
        for (qint64 distance = 0; distance <= step;
             distance += strideBytes, frame += WindowSampleStride, ++count)
            sum += magnitudeAt(frame);
        windows.push_back(static_cast<qint32>(std::nearbyint(double(sum) / double(count))));
    }
    return windows;
}

}  // namespace

std::vector<qint32> loudnessWindows(const PcmSound& sound) {
    const qint64 step = static_cast<qint64>(std::nearbyint(sound.bytesPerSecond / double(WindowsPerSecond)));
    if (sound.spanBytes < MinimumSampleBytes || step < 1)
        return {};
    if (sound.bitsPerSample != 16 || sound.channels != 1)
        return windowsOf(sound, step, [&sound](qint64 frame) { return sound.magnitudeAt(frame); });
    const char* data = sound.frameData();
    const qint64 frames = sound.frameCount();
    return windowsOf(sound, step, [data, frames](qint64 frame) -> qint32 {
        if (frame >= frames)
            return 0;
        const qint32 sample = qFromLittleEndian<qint16>(data + 2 * frame);
        return sample == -32768 ? 32767 : (sample < 0 ? -sample : sample);
    });
}

}  // namespace speech
