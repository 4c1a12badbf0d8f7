#include "platform/media/resampler.h"

#include <soxr.h>

#include "platform/logging.h"

namespace platform {

namespace {

// Output room beyond the expected count, for what the filter releases at once.
constexpr size_t SpareOutput = 256;

}  // namespace

MonoResampler::MonoResampler(double inputRate, double outputRate) {
    if (!(inputRate > 0) || !(outputRate > 0))
        return;
    ratio_ = outputRate / inputRate;
    // Without dither: the same samples always give the same output.
    soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    io.flags |= SOXR_NO_DITHER;
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_error_t error = nullptr;
    resampler_ = soxr_create(inputRate, outputRate, 1, &error, &io, &quality, nullptr);
    if (error) {
        qCWarning(lcPlatform) << "The resampler cannot go from" << inputRate << "to" << outputRate
                              << "Hz:" << error;
        soxr_delete(resampler_);
        resampler_ = nullptr;
    }
}

MonoResampler::~MonoResampler() {
    soxr_delete(resampler_);
}

std::vector<qint16> MonoResampler::process(std::span<const qint16> input) {
    if (input.empty())
        return {};
    return run(input.data(), input.size());
}

std::vector<qint16> MonoResampler::finish() {
    std::vector<qint16> rest = run(nullptr, 0);
    soxr_delete(resampler_);
    resampler_ = nullptr;
    return rest;
}

std::vector<qint16> MonoResampler::run(const qint16* input, size_t count) {
    std::vector<qint16> output;
    if (!resampler_)
        return output;
    size_t taken = 0;
    for (;;) {
        const size_t room = static_cast<size_t>(static_cast<double>(count - taken) * ratio_) + SpareOutput;
        const size_t start = output.size();
        output.resize(start + room);
        size_t used = 0;
        size_t made = 0;
        // A null input tells the filter that no more will come.
        const soxr_error_t error = soxr_process(resampler_, input ? input + taken : nullptr, count - taken,
                                                &used, output.data() + start, room, &made);
        output.resize(start + made);
        taken += used;
        if (error) {
            qCWarning(lcPlatform) << "Resampling failed:" << error;
            break;
        }
        // Done when every input sample went in and the filter had less to give than there was room.
        if (taken >= count && made < room)
            break;
    }
    return output;
}

std::vector<qint16> resampleMono16(std::span<const qint16> input, double inputRate, double outputRate) {
    MonoResampler resampler(inputRate, outputRate);
    std::vector<qint16> output = resampler.process(input);
    const std::vector<qint16> rest = resampler.finish();
    output.insert(output.end(), rest.begin(), rest.end());
    return output;
}

}  // namespace platform
