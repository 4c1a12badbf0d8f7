#include "platform/speech/inputlevelmeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

using News = InputLevelMeter::News;

// Blocks of 100 ms, each a square wave whose samples reach `peak` (a negative peak: the
// negative half reaches it first).
std::vector<qint16> blocksOf(const std::vector<int>& peaks) {
    std::vector<qint16> samples;
    for (const int peak : peaks) {
        for (int i = 0; i < InputLevelMeter::BlockSamples; ++i) {
            const int value = (i / 20) % 2 == 0 ? peak : -peak;
            samples.push_back(static_cast<qint16>(std::clamp(value, -32768, 32767)));
        }
    }
    return samples;
}

bool has(const News& news, Interference kind) {
    return std::find(news.interferences.begin(), news.interferences.end(), kind) != news.interferences.end();
}

// The level a block reaching `peak` has when it is the first of a stream, which always tells it.
int levelOf(int peak) {
    InputLevelMeter meter;
    const std::vector<News> news = meter.feed(blocksOf({peak}));
    return news.empty() || !news[0].level ? -1 : *news[0].level;
}

TEST(InputLevelMeterTest, LevelIsTheLargestSampleAsAPercentageOfFullScale) {
    const struct {
        int peak;
        int level;
    } cases[] = {{0, 0}, {1, 0}, {327, 1}, {16384, 50}, {32767, 100}, {-32768, 100}};
    for (const auto& c : cases) {
        InputLevelMeter meter;
        const std::vector<News> news = meter.feed(blocksOf({c.peak}));
        ASSERT_EQ(news.size(), 1u) << c.peak;
        EXPECT_EQ(news[0].level, c.level) << c.peak;
    }
}

// Whatever the input, a block tells its level only when it differs from the block before, and
// an interference only in the first block of a run that shows it; however the samples come.
TEST(InputLevelMeterTest, EachChangeIsToldOnceWhereverTheBatchesEnd) {
    const std::vector<std::vector<int>> inputs = {
        {0, 0, 0, 8000, 8000, 0},
        {32767, 32767, 20000, -32768, 0, 0, 32767},
        {300, 8000, 300, 300, 16384, 16384, 16384},
        {5, 0, 5, 0},
    };
    for (const std::vector<int>& peaks : inputs) {
        const std::vector<qint16> samples = blocksOf(peaks);
        for (const std::size_t batch : {std::size_t(882), std::size_t(1000), samples.size()}) {
            SCOPED_TRACE(testing::Message() << "batch " << batch << " first peak " << peaks.front());
            InputLevelMeter meter;
            std::vector<News> news;
            for (std::size_t at = 0; at < samples.size(); at += batch) {
                const auto part = std::span(samples).subspan(at, std::min(batch, samples.size() - at));
                for (News& block : meter.feed(part))
                    news.push_back(std::move(block));
            }
            // Replay the blocks: the news told must be exactly the changes.
            std::size_t told = 0;
            int lastLevel = -1;
            bool lastSilent = false;
            bool lastClipped = false;
            for (const int peak : peaks) {
                const int level = levelOf(peak);
                const bool silent = peak == 0;
                const bool clipped = std::abs(peak) >= 32767;
                const bool levelNews = level != lastLevel;
                const bool silenceNews = silent && !lastSilent;
                const bool clipNews = clipped && !lastClipped;
                if (levelNews || silenceNews || clipNews) {
                    ASSERT_LT(told, news.size());
                    const News& block = news[told++];
                    EXPECT_EQ(block.level, levelNews ? std::optional<int>(level) : std::nullopt) << peak;
                    EXPECT_EQ(has(block, Interference::NoSignal), silenceNews) << peak;
                    EXPECT_EQ(has(block, Interference::TooLoud), clipNews) << peak;
                }
                lastLevel = level;
                lastSilent = silent;
                lastClipped = clipped;
            }
            EXPECT_EQ(told, news.size());
        }
    }
}

TEST(InputLevelMeterTest, ANewStreamTellsItsFirstBlockAgain) {
    InputLevelMeter meter;
    meter.feed(blocksOf({0, 32767}));
    const std::vector<qint16> half(InputLevelMeter::BlockSamples / 2, 1000);
    meter.feed(half);  // dropped by the reset: not part of the next stream's first block
    meter.reset();
    const std::vector<News> news = meter.feed(blocksOf({0}));
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].level, 0);
    EXPECT_TRUE(has(news[0], Interference::NoSignal));
    EXPECT_TRUE(meter.feed(blocksOf({0})).empty());
}

}  // namespace
}  // namespace platform
