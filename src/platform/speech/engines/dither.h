#pragma once
#include <QtGlobal>
#include <random>
#include <span>
#include <vector>

// Noise of the lowest bit added to 16-bit samples the way PocketSphinx's front end adds it
// ("-dither": each sample raised by one with a chance of one in four), but from a generator of
// its own. The library's dither draws on one generator for the whole process, which every
// decoder made reseeds and every decoder's input draws on, so a decision depended on what other
// decoders had heard before, or heard meanwhile in other threads. With its own generator, a
// decoder's noise depends on its own input alone, and a pass over an utterance dithered from a
// fresh generator on that utterance alone.
namespace platform {

class Dither {
public:
    explicit Dither(unsigned seed) : generator_(seed) {}

    std::vector<qint16> applied(std::span<const qint16> samples) {
        std::vector<qint16> out(samples.begin(), samples.end());
        for (qint16& sample : out)
            if (generator_() % 4 == 0 && sample < 32767)
                ++sample;
        return out;
    }

private:
    std::minstd_rand generator_;
};

}  // namespace platform
