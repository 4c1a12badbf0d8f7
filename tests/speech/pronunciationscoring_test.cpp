/*
 * Checks the path from a wave file to a pronunciation score and its charts. Sounds with known
 * samples are written to a temporary folder and read with readPcmSound(); envelopeOf() turns a
 * sound into drawable lines with its timing and loudness, and loudnessWindows() turns it into
 * averages over 50 ms. gaugesOf() compares the values of two sounds, while makeComparisonChart()
 * and makeVoiceChart() lay the windows out in rows. Constant sounds keep most results easy to work
 * out by hand; the long sound is checked against a second, plain calculation in the test.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "speech/audio/pcmview.h"
#include "speech/pronunciation/envelope.h"
#include "speech/pronunciation/loudnesscharts.h"
#include "speech/pronunciation/pcmsound.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

namespace speech {
namespace {

using platform::WavFormat;

// The envelope of a wave file; none for a file that cannot be read as a PCM sound.
Envelope envelopeOfFile(const QString& path, QSize scale) {
    const std::optional<PcmSound> sound = readPcmSound(path);
    return sound ? envelopeOf(*sound, scale) : Envelope();
}

// A mono sound of `count` samples, all `value`, at `rate` and `bits`.
QByteArray constantWave(qint64 count, int value, quint32 rate = 44100, quint16 bits = 16) {
    QByteArray data;
    if (bits == 8) {
        // 8-bit samples are unsigned around 128 and keep only the value's upper part: 3000 / 256 =
        // 11 is stored as 139 and reads back as 2816, not 3000. Values that are multiples of 256
        // come back unchanged.
        data.fill(static_cast<char>(128 + value / 256), count);
    } else {
        data.resize(count * 2);
        for (qint64 i = 0; i < count; ++i) {
            data[2 * i] = static_cast<char>(value & 0xff);
            data[2 * i + 1] = static_cast<char>((value >> 8) & 0xff);
        }
    }
    return testsupport::formatAndDataWave(WavFormat::pcm(rate, 1, bits), data);
}

// A stereo sound whose left channel holds `left` and right `right` in every frame.
QByteArray stereoWave(qint64 frames, qint16 left, qint16 right) {
    QByteArray data(frames * 4, '\0');
    for (qint64 i = 0; i < frames; ++i) {
        qToLittleEndian<qint16>(left, data.data() + 4 * i);
        qToLittleEndian<qint16>(right, data.data() + 4 * i + 2);
    }
    return testsupport::formatAndDataWave(WavFormat::pcm(44100, 2, 16), data);
}

// The default byte rate is that of 16-bit mono at 44.1 kHz, 44,100 x 2, so a timing of 88200
// stands for one second unless a test gives another rate.
SoundValues values(qint32 timing, qint32 loudness, qint32 bytesPerSecond = 88200) {
    return {timing, loudness, bytesPerSecond};
}

// A gauge is 90 times the smaller value divided by the larger, so too much costs as much as too
// little: 16000 against 20000 and 25000 against 20000 both give 72. A zero on either side gives 0.
// Timings are compared as seconds, bytes divided by bytes per second. The overall reading is the
// mean of the two gauges.
TEST(PronunciationGauges, ReadingsOfModelAndAttempt) {
    const struct {
        const char* name;
        SoundValues model;
        SoundValues attempt;
        double timing;
        double loudness;
        double overall;
        int score;
    } cases[] = {
        {"half as long", values(88200, 20000), values(44100, 20000), 45, 90, 67.5, 68},
        {"twice as long", values(88200, 20000), values(176400, 20000), 45, 90, 67.5, 68},
        {"equal", values(88200, 20000), values(88200, 20000), 90, 90, 90, 90},
        {"softer", values(88200, 20000), values(88200, 16000), 90, 72, 81, 81},
        {"louder and half as long", values(88200, 20000), values(44100, 25000), 45, 72, 58.5, 58},
        {"no attempt", values(88200, 20000), values(0, 0), 0, 0, 0, 0},
        {"no model", values(0, 0), values(88200, 20000), 0, 0, 0, 0},
        {"all samples negative", values(88200, 20000), values(88200, 0), 90, 0, 45, 45},
        // One second each: a model converted at 22.05 kHz against an attempt at 44.1 kHz.
        {"one length in two formats", values(44100, 20000, 44100), values(88200, 20000, 88200), 90, 90, 90,
         90},
        {"two formats, half as long", values(44100, 20000, 44100), values(44100, 20000, 88200), 45, 90, 67.5,
         68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Gauges gauges = gaugesOf(c.model, c.attempt);
        EXPECT_DOUBLE_EQ(gauges.timing, c.timing);
        EXPECT_DOUBLE_EQ(gauges.loudness, c.loudness);
        EXPECT_DOUBLE_EQ(gauges.overall, c.overall);
        // Halves go to the even number: 67.5 gives 68 but 58.5 gives 58, so rounding halves up
        // would fail the louder case.
        EXPECT_EQ(gauges.score(), c.score);
    }
}

TEST(PronunciationEnvelope, ValuesOfSoundFiles) {
    testsupport::TempWorkspace ws;
    WavFormat noRate = WavFormat::pcm(44100, 1, 16);
    noRate.bytesPerSecond = 0;
    const struct {
        const char* name;
        QByteArray file;
        // A length in bytes, though not in every case the exact one: 8820 stays 8820, while the
        // 22,050 bytes of the 8-bit sound give 22048.
        qint32 timing;
        // The highest sample above zero, not the largest distance from it, which is why a sound of
        // -12000 has loudness 0 and is still drawn.
        qint32 loudness;
        bool drawn;
    } cases[] = {
        {"543 bytes", testsupport::formatAndDataWave(WavFormat::pcm(44100, 1, 16), QByteArray(499, '\x10')),
         0, 0, false},
        {"544 bytes", constantWave(250, 1000), 500, 1000, true},
        {"all samples negative", constantWave(4410, -12000), 8820, 0, true},
        {"a sample of -32768", constantWave(4410, -32768), 8820, 0, true},
        {"8 bits, widened", constantWave(22050, 10 * 256, 22050, 8), 22048, 2560, true},
        {"stereo, the channels averaged", stereoWave(2205, 1000, 3000), 8820, 2000, true},
        {"no bytes per second", testsupport::formatAndDataWave(noRate, QByteArray(8820, '\x10')), 0, 0,
         false},
        {"not a wave", QByteArray(2000, 'x'), 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = ws.writeFile(QStringLiteral("sound.wav"), c.file);
        const Envelope envelope = envelopeOfFile(path, QSize(480, 130));
        EXPECT_EQ(envelope.values.timing, c.timing);
        EXPECT_EQ(envelope.values.loudness, c.loudness);
        EXPECT_EQ(envelope.lineCount() > 0, c.drawn);
    }
    EXPECT_TRUE(envelopeOfFile(ws.filePath(QStringLiteral("missing.wav")), QSize(480, 130)).values.isEmpty());
}

// A 544-byte sound in a picture wider than 545 pixels has at least one sample per column: it is
// drawn (at one sample per column) and stays inside the picture.
TEST(PronunciationEnvelope, ShortSoundInAWidePicture) {
    testsupport::TempWorkspace ws;
    const QString path = ws.writeFile(QStringLiteral("short.wav"), constantWave(250, 8000));
    // 600 columns for 250 samples would make less than one sample a column; with the step held at
    // one, sample 240 ends at x = 240 + 2 = 242.
    const Envelope envelope = envelopeOfFile(path, QSize(600, 100));
    ASSERT_EQ(envelope.lineCount(), 25u);  // samples 0, 10, … 240
    EXPECT_EQ(envelope.line(envelope.lineCount() - 1).to.x(), 242);
    QImage picture(600, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    drawEnvelope(picture, envelope, qRgb(0, 0, 255));
    EXPECT_NE(picture.pixel(242, envelope.line(envelope.lineCount() - 1).to.y()), qRgb(255, 255, 255));
}

// The lines run from the zero line; a sound that starts with exact zeros is drawn from the
// first sample that is not, and the lines after it are placed from there.
TEST(PronunciationEnvelope, LinesFromTheFirstDrawnSample) {
    testsupport::TempWorkspace ws;
    QList<qint16> samples(44100, 0);
    for (int i = 22050; i < 44100; ++i)
        samples[i] = 16384;
    const QString path = ws.writeFile(QStringLiteral("late.wav"), testsupport::pcm16Wav(samples));
    const Envelope envelope = envelopeOfFile(path, QSize(441, 100));
    // 88,245 bytes ÷ 441 columns = 200 bytes: 100 samples a column.
    EXPECT_EQ(envelope.firstDrawnSample, 22050);
    ASSERT_GT(envelope.lineCount(), 0u);
    EXPECT_EQ(envelope.line(0).from, QPoint(221, 50));  // x = 22050 ÷ 100 + 1
    EXPECT_EQ(envelope.line(0).to, QPoint(222, 25));    // 16384 ÷ (32767 ÷ 50) = 25
    EXPECT_EQ(envelope.line(1).to.x(), 2);              // the next one from the first drawn
}

// A sound longer than one read of its samples, its samples all different: every tenth sample,
// the loudness and the windows are the whole sound's, wherever a read ends.
TEST(PronunciationSound, ValuesOfASoundLongerThanARead) {
    const struct {
        const char* name;
        quint16 channels;
        quint16 bits;
    } cases[] = {{"16-bit mono", 1, 16}, {"16-bit stereo", 2, 16}, {"8-bit mono", 1, 8}};
    testsupport::TempWorkspace ws;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 frames = 3 * 44100 + 4;
        const int frameBytes = c.channels * c.bits / 8;
        QByteArray data(frames * frameBytes, '\0');
        // The bytes repeat only after 251 of them, a prime, so the pattern does not line up with a
        // read of some round size, and samples taken from the wrong place would show.
        for (qint64 i = 0; i < data.size(); ++i)
            data[i] = static_cast<char>((i * 7919) % 251);
        const WavFormat format = WavFormat::pcm(44100, c.channels, c.bits);
        const QString path =
            ws.writeFile(QStringLiteral("long.wav"), testsupport::formatAndDataWave(format, data));
        const auto sampleAt = [&](qint64 frame) -> qint32 {
            return frame < frames
                       ? PcmView::monoSample(data.constData() + frame * frameBytes, c.bits, c.channels)
                       : 0;
        };
        const std::optional<PcmSound> sound = readPcmSound(path);
        ASSERT_TRUE(sound);

        const Envelope envelope = envelopeOf(*sound, QSize(480, 130));
        qint64 first = 0;
        while (sampleAt(first) == 0)
            first += 10;
        EXPECT_EQ(envelope.firstDrawnSample, first);
        // Adding 9 rounds up: 132,304 frames from sample 0 give 13,231 samples, 0, 10 and so on to
        // 132,300.
        ASSERT_EQ(envelope.drawnSamples.size(), static_cast<size_t>((frames - first + 9) / 10));
        qint32 loudness = 0;
        for (size_t k = 0; k < envelope.drawnSamples.size(); ++k) {
            const qint32 sample = sampleAt(first + 10 * static_cast<qint64>(k));
            ASSERT_EQ(envelope.drawnSamples[k], sample) << k;
            loudness = std::max(loudness, sample);
        }
        EXPECT_EQ(envelope.values.loudness, loudness);

        // 50 ms in bytes: 4410 for 16-bit mono, 8820 for stereo and 2205 for 8 bits.
        const qint64 step = format.bytesPerSecond / 20;
        std::vector<qint32> windows;
        // A window may start exactly at the end of the data, hence <=, and there are at most 39.
        // This sound of three seconds would have about 60, so here the limit ends the loop.
        for (qint64 start = 0; start <= data.size() && windows.size() < 39; start += step) {
            qint64 sum = 0;
            qint64 count = 0;
            // One frame in 32 is averaged, from the window's start up to its end at most: for
            // 16-bit mono that is bytes 0, 64 and so on to 4352, 69 samples. The distance from
            // -32768 to zero is 32768, one more than a 16-bit sample can hold, so it is cut to
            // 32767.
            for (qint64 distance = 0; distance <= step; distance += 32 * frameBytes, ++count)
                sum += std::min(std::abs(sampleAt((start + distance) / frameBytes)), 32767);
            windows.push_back(static_cast<qint32>(std::nearbyint(double(sum) / double(count))));
        }
        EXPECT_EQ(loudnessWindows(*sound), windows);
    }
}

qint64 samplesOfBytes(qint64 bytes) {
    return bytes / 2;
}

TEST(PronunciationChart, WindowsOfFiftyMilliseconds) {
    const struct {
        const char* name;
        qint64 samples;
        quint32 rate;
        quint16 bits;
        // The whole steps of 50 ms that fit in the data, plus one for the window at 0: 125,244 /
        // 4410 = 28.4 gives 29 and 132,300 / 4410 = 30 gives 31. At 22.05 kHz and 8 bits a step is
        // 22,050 / 20 = 1102 bytes.
        size_t windows;
    } cases[] = {
        {"1.42 s", samplesOfBytes(125244), 44100, 16, 29},
        {"1.5 s: the end of the span starts a window", 66150, 44100, 16, 31},
        {"3 s: at most 39", 132300, 44100, 16, 39},
        {"1.2 s at 22.05 kHz", 26460, 22050, 16, 25},
        {"1.2 s at 22.05 kHz, 8 bits", 26460, 22050, 8, 25},
        {"499 sample bytes", 249, 44100, 16, 0},
    };
    testsupport::TempWorkspace ws;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            ws.writeFile(QStringLiteral("w.wav"), constantWave(c.samples, 4096, c.rate, c.bits));
        const std::optional<PcmSound> sound = readPcmSound(path);
        ASSERT_TRUE(sound);
        // Empty for the last case, whose 498 bytes are too few; k + 1 < size() below then ends at
        // once, where size() - 1 would wrap round.
        const std::vector<qint32> windows = loudnessWindows(*sound);
        EXPECT_EQ(windows.size(), c.windows);
        // Every window but the last (which starts at the span's end) averages the samples.
        for (size_t k = 0; k + 1 < windows.size(); ++k)
            ASSERT_EQ(windows[k], 4096) << k;
    }
}

// The pronunciation window's chart starts and ends at 0 and scales the attempt down to the
// model's peak.
TEST(PronunciationChart, AttemptScaledToTheModelsPeak) {
    testsupport::TempWorkspace ws;
    const std::optional<PcmSound> model =
        readPcmSound(ws.writeFile(QStringLiteral("m.wav"), constantWave(66150, 1000)));  // 31 windows
    const std::optional<PcmSound> attempt =
        readPcmSound(ws.writeFile(QStringLiteral("a.wav"), constantWave(44100, 4000)));  // 21 windows
    // 200 bytes of samples: enough to be read as a sound, too few to have windows.
    const std::optional<PcmSound> tiny =
        readPcmSound(ws.writeFile(QStringLiteral("t.wav"), constantWave(100, 4000)));
    ASSERT_TRUE(model && attempt && tiny);

    // The model sets the number of rows, and the attempt, ten windows shorter, is filled up to it.
    // Window k stands in row k, with the first and the last window of a series replaced by 0: the
    // attempt's 21 windows end in row 20.
    const ComparisonChart chart = makeComparisonChart(&*model, &*attempt);
    EXPECT_EQ(chart.rowCount, 31);
    ASSERT_EQ(chart.model.size(), 31u);
    ASSERT_EQ(chart.attempt.size(), 31u);
    EXPECT_EQ(chart.model.front(), 0);
    EXPECT_EQ(chart.model[29], 1000);
    EXPECT_EQ(chart.model[30], 0);
    EXPECT_EQ(chart.attempt[1], 1000);  // 4000 × 1000 ÷ 4000
    EXPECT_EQ(chart.attempt[19], 1000);
    EXPECT_EQ(chart.attempt[20], 0);

    const ComparisonChart softer = makeComparisonChart(&*attempt, &*model);
    EXPECT_EQ(softer.attempt[1], 1000);  // below the model's peak: not scaled

    EXPECT_EQ(makeComparisonChart(&*tiny, &*attempt).rowCount, 0);  // the attempt is not read
    const ComparisonChart alone = makeComparisonChart(&*model, nullptr);
    EXPECT_EQ(alone.rowCount, 31);
    EXPECT_TRUE(alone.attempt.empty());
}

// The voice comparison's chart: rows 2 + span ÷ 50 ms, window k in row k + 1, the last written
// row 0 again, average loudness whatever the sound's format, and no scaling between the series.
TEST(VoiceComparisonChart, RowsOfBothSeries) {
    testsupport::TempWorkspace ws;
    const std::optional<PcmSound> word16 =
        readPcmSound(ws.writeFile(QStringLiteral("w16.wav"), constantWave(26460, 3000, 22050, 16)));
    const std::optional<PcmSound> word8 =
        readPcmSound(ws.writeFile(QStringLiteral("w8.wav"), constantWave(26460, 3000, 22050, 8)));
    // Three seconds would need 62 rows by the rule above; the limit of 39 windows, the first of
    // them in row 1, makes it 40.
    const std::optional<PcmSound> mine =
        readPcmSound(ws.writeFile(QStringLiteral("me.wav"), constantWave(22050 * 3, 500, 22050, 8)));
    ASSERT_TRUE(word16 && word8 && mine);
    const struct {
        const char* name;
        // Pointers, because a recording not made yet is passed as null; it still gets its place in
        // the chart, as an empty series.
        std::vector<const PcmSound*> sounds;
        int rowCount;
        // Counted from 1 here, so they are indexes 0, 1, 24 and 25 below. A sound of 1.2 s has 25
        // windows at indexes 1 to 25, of which the last is set back to 0.
        std::vector<double> firstSeriesRows;  // rows 1, 2, 25, 26
        size_t secondSeriesRows;
    } cases[] = {
        {"16 bits at 22.05 kHz", {&*word16}, 26, {0, 3000, 3000, 0}, 0},
        {"8 bits at 22.05 kHz", {&*word8}, 26, {0, 2816, 2816, 0}, 0},  // (3000 ÷ 256 → 11) × 256
        {"with no recording yet", {&*word16, nullptr}, 26, {0, 3000, 3000, 0}, 0},
        {"the recording decides the rows", {&*word16, &*mine}, 40, {0, 3000, 3000, 0}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VoiceChart chart = makeVoiceChart(c.sounds);
        EXPECT_EQ(chart.rowCount, c.rowCount);
        ASSERT_EQ(chart.series.size(), c.sounds.size());
        const std::vector<double>& rows = chart.series[0];
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.rowCount));
        EXPECT_EQ((std::vector<double>{rows[0], rows[1], rows[24], rows[25]}), c.firstSeriesRows);
        if (c.sounds.size() > 1) {
            EXPECT_EQ(chart.series[1].size(), c.secondSeriesRows);
        }
    }
    const VoiceChart both = makeVoiceChart({&*word16, &*mine});
    EXPECT_EQ(both.series[1][38], 256);  // 500 ÷ 256 → 1, widened: not scaled to the word
    EXPECT_EQ(both.series[1][39], 0);
}

}  // namespace
}  // namespace speech
