#include "speech/pronunciation/envelope.h"

#include <algorithm>
#include <cmath>

#include "skins/drawing/antialiasedline.h"
#include "speech/audio/waveheader.h"
#include "speech/logging.h"
#include "speech/pronunciation/pcmsound.h"

namespace speech {

namespace {

constexpr double GaugeScale = 90;  // pixels of a gauge's colour scale

int roundToNearestEven(double value) {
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
    envelope.zeroLine = roundToNearestEven(scale.height() / 2.0);
    // The bytes of one column, counted as the program did from the file's start; never less than
    // one sample per column, however wide the picture.
    const qint64 end = sound.spanBytes + WaveHeaderLength;
    const qint64 bytesPerColumn = (end + 1) / std::max(1, scale.width());
    envelope.samplesPerColumn = std::max<qint64>(1, bytesPerColumn / sound.frameBytes);
    envelope.valuePerPixel = std::max(1, 32767 / std::max(1, scale.height() / 2));

    // Nothing is drawn before the first weighed sample that is not 0 (and those zeros never
    // raise the loudness).
    const std::span<const qint16> tenths = sound.tenthSamples();
    const auto first = std::find_if(tenths.begin(), tenths.end(), [](qint16 sample) { return sample != 0; });
    const size_t skipped = static_cast<size_t>(first - tenths.begin());
    envelope.firstDrawnSample = static_cast<qint64>(skipped) * WeighedSampleStride;
    envelope.sampleStore = sound.tenthsStore();
    envelope.drawnSamples = tenths.subspan(skipped);
    envelope.values.loudness = sound.tenthsMaximum();
    return envelope;
}

EnvelopeLine Envelope::line(size_t k) const {
    const auto heightOf = [this](qint32 sample) {
        // -32768 is drawn as -32767.
        return roundToNearestEven(zeroLine - double(std::max(sample, -32767)) / valuePerPixel);
    };
    const qint64 fromFirst = static_cast<qint64>(k) * WeighedSampleStride;
    const int x = static_cast<int>((k == 0 ? firstDrawnSample : fromFirst) / samplesPerColumn);
    const int fromY = k == 0 ? zeroLine : heightOf(drawnSamples[k - 1]);
    return {QPoint(x + 1, fromY), QPoint(x + 2, heightOf(drawnSamples[k]))};
}

void drawEnvelope(QImage& picture, const Envelope& envelope, QRgb colour) {
    // The line drawer takes red in the low byte.
    const quint32 bgr = quint32(qRed(colour)) | quint32(qGreen(colour)) << 8 | quint32(qBlue(colour)) << 16;
    for (size_t k = 0; k < envelope.lineCount(); ++k) {
        const EnvelopeLine line = envelope.line(k);
        skins::drawAntiAliasedLine(picture, line.from.x(), line.from.y(), line.to.x(), line.to.y(), bgr);
    }
}

int Gauges::score() const {
    return roundToNearestEven(overall);
}

Gauges gaugesOf(const SoundValues& model, const SoundValues& attempt) {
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
