#pragma once
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/speech/engines/tiedmixturekernels.h"
#include "platform/speech/engines/tiedmixturemodel.h"

struct ps_decoder_s;
struct fe_s;
struct feat_s;

// A decoder's search over a whole utterance with every sound (senone) of the model scored in
// every frame, as the library's "-compallsen" scores them, for the rejection rule's measure
// against free speech (speechdecoder.h). The library scores every sound plainly, one after the
// other, and that pass cost three bare decodes of the utterance; this class computes the same
// scores bit for bit (ties between equal densities aside, which the library breaks by its own
// history) some four times faster: each codebook's densities over all the utterance's frames
// while they are in the cache, several densities and sounds at once. The library then searches
// those scores (ps_decode_senscr, its path for scores computed elsewhere) under the decoder's
// active search, so that its words, segments and segment scores are those of a "-compallsen"
// pass. The utterance's features are made as the library makes them for a whole utterance (its
// front end and feature code, on the decoder's settings, normalised by the utterance's own mean).
namespace platform {

class EverySoundScorer {
public:
    // The scorer of `decoder`'s model; nothing, with `error`, when the model is of a kind it does
    // not score (tiedmixturemodel.h) or the front end cannot be made.
    static std::unique_ptr<EverySoundScorer> create(ps_decoder_s* decoder, QString* error);
    ~EverySoundScorer();
    EverySoundScorer(const EverySoundScorer&) = delete;
    EverySoundScorer& operator=(const EverySoundScorer&) = delete;

    // Searches `samples16k`, a whole utterance at the model's rate, under `decoder`'s active
    // search (the decoder this scorer was made for, no utterance open), which then holds its
    // result; false when nothing could be searched. Without `noiseRemoved`, the features are
    // made without the front end's noise removal, which the decoder's settings otherwise ask.
    bool decode(ps_decoder_s* decoder, std::span<const qint16> samples16k, bool noiseRemoved = true);
    // Searches the utterance the last decode scored again, under `decoder`'s active search now,
    // from the scores that decode kept (an utterance of up to KeptFrames frames) or, for a longer
    // one, scored anew from `samples16k` as that decode had them. The same scores either way.
    bool decodeAgain(ps_decoder_s* decoder, std::span<const qint16> samples16k, bool noiseRemoved = true);
    // The frames of an utterance whose scores are kept for another search (some 10 KB a frame).
    static constexpr int KeptFrames = 1500;

    // Every sound's score of each frame of `samples16k`, normalised as the library normalises
    // them (the best 0, the others above it): [frame][senone]. For the check against the
    // library's own scores.
    std::vector<std::vector<std::int16_t>> scores(std::span<const qint16> samples16k);

    // The portable forms even on a processor with AVX2, for the check that both agree.
    void usePortableForms() { avx2_ = false; }

private:
    struct Density {
        std::int32_t index;
        std::int32_t score;
    };
    EverySoundScorer(std::unique_ptr<TiedMixtureModel> model, fe_s* frontEnd, feat_s* features);
    class ScoreStream;
    bool writeHeader(ps_decoder_s* decoder);
    void appendRecords(const float* const* const* frames, int count, std::vector<char>& out);
    void topDensities(const float* const* frame, int frames, int stream, int phone);
    void soundScores(int frames, std::int16_t* out, size_t stride);

    std::unique_ptr<TiedMixtureModel> model_;
    fe_s* frontEnd_ = nullptr;
    fe_s* plainFrontEnd_ = nullptr;  // the same without noise removal
    feat_s* features_ = nullptr;
    bool avx2_ = false;
    tiedmixture::AddSteps steps_;
    std::vector<char> header_;  // of the library's file of senone scores
    std::vector<char> kept_;    // the last decode's file of scores, when it was short enough
    // The top densities of each codebook of each stream, best first, for each of the frames
    // scored together: [frame][phone][stream][n]. The last frame's carry over to the next frame
    // and the next utterance, as the library keeps them.
    std::vector<Density> top_;
    std::vector<Density> carried_;
    std::vector<float> full_;         // one codebook's density scores in one frame
    std::vector<std::int16_t> sums_;  // one phone's sounds' scores in the frames scored together
};

}  // namespace platform
