#pragma once
#include <QtGlobal>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// What stands in the way of hearing the learner, numbered as the recogniser's event log writes
// it.
enum class Interference {
    Noise = 1,     // sound the recogniser heard as speech, in which it heard no phrase of its grammar
    NoSignal = 2,  // the input gives nothing but zero samples: a muted or dead microphone
    TooLoud = 3,   // the input clips: samples at full scale
};

// The loudness of a sound input, measured in blocks of 100 ms: each block's level is its largest
// sample as a percentage of full scale (0 … 100). A block tells its level when it differs from
// the block before, and an interference when it is the first to show it (the first block of
// digital silence, the first clipping block), so a steady input says each thing once.
class InputLevelMeter {
public:
    static constexpr int BlockSamples = 4410;  // 100 ms at 44.1 kHz

    // What one finished block tells.
    struct News {
        std::optional<int> level;
        std::vector<Interference> interferences;
    };

    // The news of each block the samples finish, in order.
    std::vector<News> feed(std::span<const qint16> samples);
    // A new stream: the next block's level is told whatever it is; a part block is dropped.
    void reset();

private:
    News endBlock();

    int samplesInBlock_ = 0;
    int peak_ = 0;
    int lastLevel_ = -1;
    bool lastNoSignal_ = false;
    bool lastClipped_ = false;
};

}  // namespace platform
