#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct ps_decoder_s;

// The acoustic model of a PocketSphinx decoder, for scoring outside the library
// (everysoundscorer.h): the US English model's kind, phonetically tied mixtures, where each base
// phone has one codebook of Gaussian densities per feature stream and every sound (senone) of
// that phone mixes the densities of its phone's codebooks by weights of its own. It is read from
// the files the decoder itself loaded and prepared as the library prepares it (the variances
// floored, the densities' constants in the decoder's logarithm base, the weights as the sendump
// file stores them), so that scores computed from it are the library's own.
namespace platform {

class TiedMixtureModel {
public:
    // The library's sound scores are in units of 2^ScoreShift of its logarithm base.
    static constexpr int ScoreShift = 10;
    // The most densities of a codebook a sound's score mixes that the scorer takes.
    static constexpr int MostTopN = 16;

    // The model of `decoder` (its "_mean", "_var", "_sendump" and "_mdef" files); nothing, with
    // `error`, when a file cannot be read or the model is of another kind.
    static std::unique_ptr<TiedMixtureModel> load(ps_decoder_s* decoder, QString* error);

    int codebooks = 0;  // one a base phone
    int streams = 0;
    int densities = 0;  // Gaussians in each codebook of each stream
    int senones = 0;
    int topN = 0;       // the densities of a codebook that a sound's score mixes ("-topn")
    std::vector<int> streamLength;

    // One codebook of one stream: its densities' means and precisions, one row of `densities`
    // values for each dimension (the densities side by side, so that one dimension of all of
    // them is scored at once), and each density's constant.
    struct Codebook {
        std::vector<float> mean;       // [dimension][density]
        std::vector<float> precision;  // [dimension][density]: 1 / (2 variance), in the log base
        std::vector<float> constant;   // [density]: log of the normal density's factor
    };
    const Codebook& codebook(int phone, int stream) const { return codebooks_[size_t(phone) * size_t(streams) + size_t(stream)]; }

    // The sounds of one codebook in order, and their mixture weights (negated logarithms, 8 bits,
    // as stored): `weights[(stream * densities + density) * sounds.size() + k]` is sound k's.
    struct Phone {
        std::vector<int> sounds;
        std::vector<std::uint8_t> weights;
    };
    const Phone& phone(int codebook) const { return phones_[size_t(codebook)]; }

    // The library's table for adding two scores of 8-bit resolution (the "logadd" table of its
    // senone scores): 256 entries, and zeros after them for differences it never meets.
    const std::vector<std::int32_t>& addTable() const { return addTable_; }

private:
    std::vector<Codebook> codebooks_;
    std::vector<Phone> phones_;
    std::vector<std::int32_t> addTable_;
};

}  // namespace platform
