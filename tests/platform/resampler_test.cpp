#include "platform/media/resampler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<qint16> tone(double frequency, double rate, int samples, double amplitude = 12000.0) {
    std::vector<qint16> values(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i)
        values[static_cast<size_t>(i)] =
            static_cast<qint16>(std::lround(amplitude * std::sin(2.0 * M_PI * frequency * i / rate)));
    return values;
}

// The tone's frequency from its rising zero crossings over the middle of the sound (the
// filter's start and end left out).
double measuredFrequency(const std::vector<qint16>& samples, double rate) {
    const size_t from = samples.size() / 10;
    const size_t to = samples.size() - samples.size() / 10;
    size_t first = 0;
    size_t last = 0;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    return (crossings - 1) * rate / static_cast<double>(last - first);
}

double rms(const std::vector<qint16>& samples) {
    double sum = 0.0;
    for (qint16 s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace

// A tone keeps its pitch, its loudness and its length (within one output sample).
TEST(Resampler, KeepsPitchLoudnessAndLength) {
    const struct {
        double from;
        double to;
        double frequency;
    } cases[] = {
        {44100, 16000, 1000},  // the microphone's rate to the recogniser's
        {22050, 16000, 1000},
        {48000, 16000, 440},
        {16000, 44100, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " Hz to " << c.to << " Hz");
        const int inputSamples = static_cast<int>(c.from * 2.5);  // 2.5 seconds
        const std::vector<qint16> input = tone(c.frequency, c.from, inputSamples);
        const std::vector<qint16> output = platform::resampleMono16(input, c.from, c.to);
        EXPECT_NEAR(static_cast<double>(output.size()), inputSamples * c.to / c.from, 1.0);
        EXPECT_NEAR(measuredFrequency(output, c.to), c.frequency, c.frequency * 0.002);
        EXPECT_NEAR(rms(output), rms(input), rms(input) * 0.02);
    }
}

// What lies above the new rate's half is filtered out, not folded back into the band the
// recogniser hears (as a linear interpolation would leave it).
TEST(Resampler, FiltersOutWhatTheNewRateCannotHold) {
    const std::vector<qint16> high = tone(12000, 44100, 44100);
    const std::vector<qint16> output = platform::resampleMono16(high, 44100, 16000);
    ASSERT_FALSE(output.empty());
    const std::vector<qint16> middle(output.begin() + 1000, output.end() - 1000);
    EXPECT_LT(rms(middle), 20.0);
}

// Fed in pieces of any size, the stream gives the one-shot result.
TEST(Resampler, StreamingGivesTheOneShotResult) {
    const std::vector<qint16> input = tone(1000, 44100, 44100);
    const std::vector<qint16> whole = platform::resampleMono16(input, 44100, 16000);

    platform::MonoResampler stream(44100, 16000);
    ASSERT_TRUE(stream.isValid());
    std::vector<qint16> pieces;
    const size_t sizes[] = {1, 7, 441, 4410, 100, 30000};
    size_t at = 0;
    for (size_t i = 0; at < input.size(); ++i) {
        const size_t n = std::min(sizes[i % std::size(sizes)], input.size() - at);
        const std::vector<qint16> out = stream.process(std::span<const qint16>(input).subspan(at, n));
        pieces.insert(pieces.end(), out.begin(), out.end());
        at += n;
    }
    const std::vector<qint16> rest = stream.finish();
    pieces.insert(pieces.end(), rest.begin(), rest.end());
    EXPECT_EQ(pieces, whole);
    EXPECT_FALSE(stream.isValid());  // nothing more after the end
}

TEST(Resampler, RefusesRatesThatAreNotAboveZero) {
    const std::vector<qint16> input = tone(1000, 44100, 441);
    for (const auto& [from, to] : {std::pair{0.0, 16000.0}, {44100.0, 0.0}, {-1.0, 16000.0}}) {
        EXPECT_FALSE(platform::MonoResampler(from, to).isValid());
        EXPECT_TRUE(platform::resampleMono16(input, from, to).empty());
    }
    EXPECT_TRUE(platform::resampleMono16({}, 44100, 16000).empty());
}
