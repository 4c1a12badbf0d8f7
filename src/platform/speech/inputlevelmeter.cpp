/*
 * Cuts a stream that comes in batches of any size into equal blocks, carrying the count and peak
 * from call to call, and compares each finished block with the one before it.
 */
#include "platform/speech/inputlevelmeter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

constexpr int FullScale = 32767;

}  // namespace

std::vector<InputLevelMeter::News> InputLevelMeter::feed(std::span<const qint16> samples) {
    std::vector<News> news;
    for (const qint16 sample : samples) {
        peak_ = std::max(peak_, std::abs(int(sample)));
        if (++samplesInBlock_ == BlockSamples) {
            News block = endBlock();
            if (block.level || !block.interferences.empty())
                news.push_back(std::move(block));
        }
    }
    return news;
}

void InputLevelMeter::reset() {
    samplesInBlock_ = 0;
    peak_ = 0;
    // Outside 0 … 100, so the first block's level always differs.
    lastLevel_ = -1;
    lastNoSignal_ = false;
    lastClipped_ = false;
}

InputLevelMeter::News InputLevelMeter::endBlock() {
    // A sample of -32768 has a peak above FullScale, hence the cap. A peak of 100 rounds to level
    // 0 (0.305), yet is no NoSignal, which takes a peak of exactly 0.
    const int level = std::min(100, int(std::lround(peak_ * 100.0 / FullScale)));
    const bool noSignal = peak_ == 0;
    const bool clipped = peak_ >= FullScale;
    News news;
    if (level != lastLevel_)
        news.level = level;
    if (noSignal && !lastNoSignal_)
        news.interferences.push_back(Interference::NoSignal);
    if (clipped && !lastClipped_)
        news.interferences.push_back(Interference::TooLoud);
    lastLevel_ = level;
    lastNoSignal_ = noSignal;
    lastClipped_ = clipped;
    samplesInBlock_ = 0;
    peak_ = 0;
    return news;
}

}  // namespace platform
