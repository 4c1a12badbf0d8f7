#include "speech/pronunciation/envelope.h"

#include <QtEndian>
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

namespace {

// The weighing of every tenth sample, over a reader of the sound's samples: nothing is drawn
// before the first sample that is not 0 (and those zeros never raise the loudness).
template <typename SampleAt>
void weighSamples(Envelope& envelope, qint64 frames, SampleAt sampleAt) {
    qint64 first = 0;
    while (first < frames && sampleAt(first) == 0)
        first += DrawnSampleStride;
    envelope.firstDrawnSample = first;
    if (first >= frames)
        return;
    envelope.drawnSamples.resize(
        static_cast<size_t>((frames - first + DrawnSampleStride - 1) / DrawnSampleStride));
    qint16* drawn = envelope.drawnSamples.data();
    qint32 loudness = 0;
    for (qint64 i = first; i < frames; i += DrawnSampleStride) {
        const qint16 sample = sampleAt(i);
        loudness = std::max<qint32>(loudness, sample);  // the signed maximum: negative samples never raise it
        *drawn++ = sample == -32768 ? qint16(-32767) : sample;
    }
    envelope.values.loudness = loudness;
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
    envelope.zeroLine = roundHalfEven(scale.height() / 2.0);
    // The bytes of one column, counted as the program did from the file's start; never less than
    // one sample per column, however wide the picture.
    const qint64 end = sound.spanBytes + WaveHeaderLength;
    const qint64 bytesPerColumn = (end + 1) / std::max(1, scale.width());
    envelope.samplesPerColumn = std::max<qint64>(1, bytesPerColumn / sound.frameBytes);
    envelope.valuePerPixel = std::max(1, 32767 / std::max(1, scale.height() / 2));

    const qint64 frames = sound.frameCount();
    const char* data = sound.frameData();
    if (sound.bitsPerSample == 16 && sound.channels == 1)
        weighSamples(envelope, frames, [data](qint64 i) { return qFromLittleEndian<qint16>(data + 2 * i); });
    else
        weighSamples(envelope, frames, [&sound](qint64 i) { return sound.at(i); });
    return envelope;
}

EnvelopeLine Envelope::line(size_t k) const {
    const auto heightOf = [this](qint32 sample) {
        return roundHalfEven(zeroLine - double(sample) / valuePerPixel);
    };
    const qint64 fromFirst = static_cast<qint64>(k) * DrawnSampleStride;
    const int x = static_cast<int>((k == 0 ? firstDrawnSample : fromFirst) / samplesPerColumn);
    const int fromY = k == 0 ? zeroLine : heightOf(drawnSamples[k - 1]);
    return {QPoint(x + 1, fromY), QPoint(x + 2, heightOf(drawnSamples[k]))};
}

Envelope makeGraph2(const QString& waveFile, QSize scale) {
    const std::optional<PcmSound> sound = readPcmSound(waveFile);
    return sound ? envelopeOf(*sound, scale) : Envelope();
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
