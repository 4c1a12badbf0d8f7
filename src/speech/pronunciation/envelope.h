#pragma once
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <memory>
#include <span>

namespace speech {

// The two numbers the pronunciation window weighs a sound by.
struct SoundValues {
    qint32 timing = 0;          // `Timing`: the sample bytes taken (0 for a sound under 500 bytes)
    qint32 loudness = 0;        // `loadness`: the signed maximum of every tenth sample
    qint32 bytesPerSecond = 0;  // what `timing` is measured in

    bool isEmpty() const { return timing == 0; }
};

// One anti-aliased stroke of an envelope, from `from` to `to` (both ends drawn).
struct EnvelopeLine {
    QPoint from;
    QPoint to;
};

// A sound's envelope as `MakeGraph2` draws it into a picture of a given size: a polyline of
// one line per tenth sample from the first sample that is not 0 on, each line one column wide,
// from the previous line's end (the zero line for the first) to the sample's height.
struct Envelope {
    SoundValues values;
    // `d`: the number of the first drawn sample. The first line is placed by its own number,
    // the lines after it from this one, so a sound that starts with exact zeros is drawn from
    // the left edge after its first line.
    qint64 firstDrawnSample = 0;
    int zeroLine = 0;                  // the picture's middle
    qint64 samplesPerColumn = 1;       // never 0, however wide the picture
    int valuePerPixel = 1;             // sample value per pixel of height
    // The drawn samples (-32768 is drawn as -32767), in the sound's store of tenth samples,
    // which the envelope keeps.
    std::span<const qint16> drawnSamples;
    std::shared_ptr<const qint16[]> sampleStore;

    size_t lineCount() const { return drawnSamples.size(); }
    // Line k in the picture's pixels.
    EnvelopeLine line(size_t k) const;
};

class PcmSound;

// `MakeGraph2` over a sound's decoded samples (8 or 16 bits, the two channels of a stereo
// sound averaged; the window reads each sound once for its envelope and its chart windows,
// readPcmSound): every tenth sample is weighed for the loudness and drawn as a line from the
// zero line in the middle of `scale`. The sample bytes are those of the data chunk up to the
// file length rounded down to a multiple of 4, as the program always measured them. A sound of
// fewer than 500 sample bytes or one whose header gives no bytes per second has empty values
// and no lines. A picture narrower than the sound has
// columns of samples, a wider one at least one sample per column.
Envelope envelopeOf(const PcmSound& sound, QSize scale);

// Draws the lines in `colour` (anti-aliased) on `picture`.
void drawEnvelope(QImage& picture, const Envelope& envelope, QRgb colour);

// The three gauges of an attempt against its model: the readings 0 to 90 of Timing and
// Loadness, each the smaller of the model's and the attempt's value over the larger (0 when
// either is 0), and Overall, the mean of the two. Timing compares durations (bytes over bytes
// per second), so a model and an attempt of one length read 90 whatever their formats.
struct Gauges {
    double timing = 0;
    double loudness = 0;
    double overall = 0;

    // The attempt's score: Overall rounded, halves to even.
    int score() const;
};
Gauges gaugesOf(const SoundValues& model, const SoundValues& attempt);

}  // namespace speech
