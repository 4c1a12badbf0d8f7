#pragma once
#include <QtGlobal>
#include <memory>
#include <span>
#include <vector>

struct soxr;

namespace platform {

// Changes the sample rate of mono signed 16-bit samples with libsoxr at its high quality
// (SOXR_HQ), a band-limited filter: the recogniser hears 16 kHz taken from a 44.1 kHz
// microphone without the aliasing a linear interpolation leaves, which spoils recognition.
//
// Streaming form: feed the samples as they come with process(), then finish() once for the
// samples the filter still holds. The whole output of a stream is the one-shot result.
class MonoResampler {
public:
    MonoResampler(double inputRate, double outputRate);
    ~MonoResampler();
    MonoResampler(const MonoResampler&) = delete;
    MonoResampler& operator=(const MonoResampler&) = delete;

    // False when the rates are not both above zero or the library refused them.
    bool isValid() const { return resampler_ != nullptr; }

    // The samples resampled from `input` so far (the filter holds some back until later input
    // or finish()).
    std::vector<qint16> process(std::span<const qint16> input);
    // Ends the stream: the samples still held back. Nothing more is taken after it.
    std::vector<qint16> finish();

private:
    std::vector<qint16> run(const qint16* input, size_t count);

    ::soxr* resampler_ = nullptr;
    double ratio_ = 1.0;
};

// The whole of `input` resampled at once: about input.size() × outputRate ÷ inputRate samples.
// Empty when the rates are not both above zero.
std::vector<qint16> resampleMono16(std::span<const qint16> input, double inputRate, double outputRate);

}  // namespace platform
