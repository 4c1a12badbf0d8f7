#include "speech/pronunciation/envelope.h"

#include <algorithm>
#include <cmath>

#include "skins/drawing/antialiasedline.h"
#include "speech/audio/waveheader.h"
#include "speech/logging.h"
#include "speech/pronunciation/pcmsound.h"

namespace speech {

namespace {

constexpr int DrawnSampleStride = 10;  // every tenth sample is weighed and drawn
constexpr double GaugeScale = 90;      // pixels of a gauge's colour scale

int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode: halves to even
}

// The smaller over the larger; 0 when either is 0.
double ratio(double a, double b) {
    if (a == 0 || b == 0)
        return 0;
    return a == b ? 1 : std::min(a, b) / std::max(a, b);
}

}  // namespace

Envelope envelopeOf(const PcmSound& sound, QSize scale) {
    Envelope envelope;
    if (sound.spanBytes < MinimumSampleBytes)
        return envelope;
    if (sound.bytesPerSecond <= 0) {
        qCWarning(lcSpeech) << "a sound without bytes per second is not weighed";
        return envelope;
    }
    envelope.values.timing = static_cast<qint32>(sound.spanBytes);
    envelope.values.bytesPerSecond = sound.bytesPerSecond;

    const int mid = roundHalfEven(scale.height() / 2.0);
    // The bytes of one column, counted as the program did from the file's start; never less than
    // one sample per column, however wide the picture.
    const qint64 end = sound.spanBytes + WaveHeaderLength;
    const qint64 bytesPerColumn = (end + 1) / std::max(1, scale.width());
    const qint64 samplesPerColumn = std::max<qint64>(1, bytesPerColumn / sound.frameBytes);
    const int valuePerPixel = std::max(1, 32767 / std::max(1, scale.height() / 2));

    qint32 loudness = 0;
    int previousY = mid;
    bool drawn = false;
    const qint64 count = static_cast<qint64>(sound.samples.size());
    for (qint64 i = 0; i < count; i += DrawnSampleStride) {
        qint32 sample = sound.samples[static_cast<size_t>(i)];
        loudness = std::max(loudness, sample);  // the signed maximum: negative samples never raise it
        if (sample == -32768)
            sample = -32767;
        const int y = roundHalfEven(mid - double(sample) / valuePerPixel);
        const int x = static_cast<int>((i - envelope.firstDrawnSample) / samplesPerColumn);
        if (sample != 0 || drawn) {
            envelope.lines.push_back({QPoint(x + 1, previousY), QPoint(x + 2, y)});
            if (!drawn) {
                drawn = true;
                envelope.firstDrawnSample = i;
            }
        }
        previousY = y;
    }
    envelope.values.loudness = loudness;
    return envelope;
}

Envelope makeGraph2(const QString& waveFile, QSize scale) {
    const std::optional<PcmSound> sound = readPcmSound(waveFile);
    return sound ? envelopeOf(*sound, scale) : Envelope();
}

void drawEnvelope(QImage& picture, const Envelope& envelope, QRgb colour) {
    // The line drawer takes red in the low byte.
    const quint32 bgr = quint32(qRed(colour)) | quint32(qGreen(colour)) << 8 | quint32(qBlue(colour)) << 16;
    for (const EnvelopeLine& line : envelope.lines)
        skins::drawAntiAliasedLine(picture, line.from.x(), line.from.y(), line.to.x(), line.to.y(), bgr);
}

int Gauges::score() const {
    return roundHalfEven(overall);
}

Gauges setGajes(const SoundValues& model, const SoundValues& attempt) {
    Gauges gauges;
    // Durations compared across formats: attempt bytes ÷ its rate against model bytes ÷ its rate,
    // cross-multiplied so that equal rates give exactly the byte ratio.
    gauges.timing = GaugeScale * ratio(double(attempt.timing) * model.bytesPerSecond,
                                       double(model.timing) * attempt.bytesPerSecond);
    gauges.loudness = GaugeScale * ratio(attempt.loudness, model.loudness);
    gauges.overall = (gauges.loudness + gauges.timing) / 2;
    return gauges;
}

}  // namespace speech
