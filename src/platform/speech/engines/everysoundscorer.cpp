#include "platform/speech/engines/everysoundscorer.h"

#include <pocketsphinx.h>
#include <sphinxbase/bio.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmd_ln.h>
#include <sphinxbase/fe.h>
#include <sphinxbase/feat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// The library's limits of sound scores (its hmm.h and tied_mgau_common.h).
constexpr int SoundScoreShift = TiedMixtureModel::ScoreShift;
constexpr int LowestDensityScore = 96;  // a normalised density score is never worse
constexpr std::int32_t NoScore = std::int32_t(0x80000000);
constexpr std::int32_t WorstNormaliser = std::int32_t(0xE0000000);

// A density's score as the library keeps it: its float truncated to 32 bits by a plain cast,
// which the x86 instruction makes the lowest integer when the float is out of range (a frame
// far from every density scores about -4e11). The same, without leaving the range undefined.
std::int32_t keptDensityScore(float score) {
    if (!(score > -2147483648.0f && score < 2147483648.0f))
        return NoScore;
    return std::int32_t(score);
}

// The frames whose codebooks are scored together: their densities' scores and tops stay small.
constexpr int FramesAtOnce = 128;

// A whole utterance's features as the library makes them (acmod_process_full_raw): its front
// end over all the samples at once, then the features of the whole utterance, normalised by
// its own mean.
class UtteranceFeatures {
public:
    UtteranceFeatures(fe_t* frontEnd, feat_t* features, std::span<const qint16> samples) {
        size_t count = samples.size();
        int32 frames = 0;
        if (fe_process_frames(frontEnd, nullptr, &count, nullptr, &frames, nullptr) < 0)
            return;
        cepstra_ = reinterpret_cast<mfcc_t**>(
            ckd_calloc_2d(size_t(frames) + 1, size_t(fe_get_output_size(frontEnd)), sizeof(mfcc_t)));
        fe_start_utt(frontEnd);
        const int16* at = samples.data();
        count = samples.size();
        if (fe_process_frames(frontEnd, &at, &count, cepstra_, &frames, nullptr) < 0)
            return;
        int32 tail = 0;
        fe_end_utt(frontEnd, cepstra_[frames], &tail);
        frames += tail;
        if (frames <= 0)
            return;
        vectors_ = feat_array_alloc(features, frames);
        int32 consumed = frames;
        frames_ = feat_s2mfc2feat_live(features, cepstra_, &consumed, TRUE, TRUE, vectors_);
    }
    ~UtteranceFeatures() {
        if (vectors_)
            feat_array_free(vectors_);
        if (cepstra_)
            ckd_free_2d(cepstra_);
    }
    UtteranceFeatures(const UtteranceFeatures&) = delete;
    UtteranceFeatures& operator=(const UtteranceFeatures&) = delete;

    int frames() const { return frames_; }
    // [stream][dimension] of a frame.
    const mfcc_t* const* frame(int index) const { return vectors_[index]; }

private:
    mfcc_t** cepstra_ = nullptr;
    mfcc_t*** vectors_ = nullptr;
    int frames_ = 0;
};

}  // namespace

std::unique_ptr<EverySoundScorer> EverySoundScorer::create(ps_decoder_s* decoder, QString* error) {
    std::unique_ptr<TiedMixtureModel> model = TiedMixtureModel::load(decoder, error);
    if (!model)
        return nullptr;
    if (model->densities % 8 != 0 || model->densities > 256 || model->senones >= 32768 || model->streams > 16 ||
        model->topN > model->densities) {
        *error = QStringLiteral("the speech model's sizes are beyond the scorer's");
        return nullptr;
    }
    // The front end and the features as the decoder's own (acmod_init_feat).
    cmd_ln_t* config = ps_get_config(decoder);
    fe_t* frontEnd = fe_init_auto_r(config);
    // And the same without the front end's noise removal (decode); the setting is put back at once.
    const long noiseRemoval = cmd_ln_int_r(config, "-remove_noise");
    cmd_ln_set_int_r(config, "-remove_noise", FALSE);
    fe_t* plainFrontEnd = fe_init_auto_r(config);
    cmd_ln_set_int_r(config, "-remove_noise", noiseRemoval);
    feat_t* features = feat_init(cmd_ln_str_r(config, "-feat"), cmn_type_from_str(cmd_ln_str_r(config, "-cmn")),
                                 cmd_ln_boolean_r(config, "-varnorm"),
                                 agc_type_from_str(cmd_ln_str_r(config, "-agc")), 0, cmd_ln_int32_r(config, "-ceplen"));
    auto scorer = std::unique_ptr<EverySoundScorer>(new EverySoundScorer(std::move(model), frontEnd, features));
    scorer->plainFrontEnd_ = plainFrontEnd;
    if (!frontEnd || !plainFrontEnd || !features) {
        *error = QStringLiteral("the speech model's front end cannot be made");
        return nullptr;
    }
    if (const char* lda = cmd_ln_str_r(config, "_lda"); lda && feat_read_lda(features, lda, cmd_ln_int32_r(config, "-ldadim")) < 0) {
        *error = QStringLiteral("the speech model's feature transform cannot be read");
        return nullptr;
    }
    if (const char* subvectorList = cmd_ln_str_r(config, "-svspec")) {
        int32** subvectors = parse_subvecs(subvectorList);
        if (!subvectors || feat_set_subvecs(features, subvectors) < 0) {
            *error = QStringLiteral("the speech model's feature streams cannot be set");
            return nullptr;
        }
    }
    if (cmd_ln_exists_r(config, "-agcthresh") && std::string(cmd_ln_str_r(config, "-agc")) != "none")
        agc_set_threshold(features->agc_struct, cmd_ln_float32_r(config, "-agcthresh"));
    if (features->cmn_struct && cmd_ln_exists_r(config, "-cmninit")) {
        // The initial mean, as the decoder reads it (comma-separated values).
        std::string values = cmd_ln_str_r(config, "-cmninit");
        size_t at = 0;
        for (int i = 0; i < features->cmn_struct->veclen && at < values.size(); ++i) {
            const size_t comma = values.find(',', at);
            features->cmn_struct->cmn_mean[i] = mfcc_t(std::atof(values.substr(at, comma - at).c_str()));
            at = comma == std::string::npos ? values.size() : comma + 1;
        }
    }
    const TiedMixtureModel& m = *scorer->model_;
    if (!scorer->writeHeader(decoder)) {
        *error = QStringLiteral("the header of the senone scores cannot be written");
        return nullptr;
    }
    if (int(feat_dimension1(features)) != m.streams) {
        *error = QStringLiteral("the speech model's feature streams do not match its densities");
        return nullptr;
    }
    for (int stream = 0; stream < m.streams; ++stream) {
        if (int(feat_dimension2(features, stream)) != m.streamLength[size_t(stream)]) {
            *error = QStringLiteral("the speech model's feature streams do not match its densities");
            return nullptr;
        }
    }
    return scorer;
}

EverySoundScorer::EverySoundScorer(std::unique_ptr<TiedMixtureModel> model, fe_s* frontEnd, feat_s* features)
    : model_(std::move(model)), frontEnd_(frontEnd), features_(features), avx2_(tiedmixture::avx2()) {
    const TiedMixtureModel& m = *model_;
    steps_ = tiedmixture::addSteps(m.addTable().data(), int(m.addTable().size()));
    // The library starts every codebook's top with its first densities, unscored.
    carried_.resize(size_t(m.codebooks) * size_t(m.streams) * size_t(m.topN));
    for (size_t i = 0; i < carried_.size(); ++i)
        carried_[i] = {std::int32_t(i % size_t(m.topN)), NoScore};
    full_.resize(size_t(m.densities));
    size_t largest = 0;
    for (int phone = 0; phone < m.codebooks; ++phone)
        largest = std::max(largest, m.phone(phone).sounds.size());
    sums_.resize(size_t(FramesAtOnce) * largest);
    top_.resize(size_t(FramesAtOnce) * carried_.size());
}

EverySoundScorer::~EverySoundScorer() {
    if (features_)
        feat_free(features_);
    if (frontEnd_)
        fe_free(frontEnd_);
    if (plainFrontEnd_)
        fe_free(plainFrontEnd_);
}

// The header of the library's file of senone scores (acmod.c).
bool EverySoundScorer::writeHeader(ps_decoder_s* decoder) {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out)
        return false;
    const std::string senones = std::to_string(model_->senones);
    char base[32];
    std::snprintf(base, sizeof base, "%f", logmath_get_base(ps_get_logmath(decoder)));
    const bool written = bio_writehdr(out, "version", "0.1", "mdef_file", cmd_ln_str_r(ps_get_config(decoder), "_mdef"),
                                      "n_sen", senones.c_str(), "logbase", base, nullptr) >= 0;
    std::fclose(out);
    header_.assign(text, text + size);
    std::free(text);
    return written && !header_.empty();
}

// The top densities of one codebook of one stream for `frames` frames, as the library finds
// them (ptm_mgau.c): the previous frame's top scored first, in its order, then, in order, every
// density that reaches the current worst of the top. The worst only rises along the way, so the
// densities below the first worst are passed over at once.
void EverySoundScorer::topDensities(const float* const* frame, int frames, int stream, int phone) {
    const TiedMixtureModel& m = *model_;
    const TiedMixtureModel::Codebook& book = m.codebook(phone, stream);
    const int n = m.topN;
    const int length = m.streamLength[size_t(stream)];
    const size_t block = (size_t(phone) * size_t(m.streams) + size_t(stream)) * size_t(n);
    const size_t perFrame = carried_.size();
    Density* top = &carried_[block];
    for (int f = 0; f < frames; ++f) {
        tiedmixture::densityScores(book.mean.data(), book.precision.data(), book.constant.data(), frame[f], length,
                                   m.densities, full_.data(), avx2_);
        for (int i = 0; i < n; ++i) {
            const std::int32_t score = keptDensityScore(full_[size_t(top[i].index)]);
            top[i].score = score;
            const Density moved = top[i];
            int j = i - 1;
            for (; j >= 0 && score > top[j].score; --j)
                top[j + 1] = top[j];
            top[j + 1] = moved;
        }
        Density* worst = top + (n - 1);
        std::uint64_t candidates[4];
        tiedmixture::reaching(full_.data(), float(worst->score), m.densities, candidates, avx2_);
        for (int word = 0; word < 4; ++word) {
            for (std::uint64_t bits = candidates[word]; bits; bits &= bits - 1) {
                const int density = word * 64 + __builtin_ctzll(bits);
                const float full = full_[size_t(density)];
                if (!(full >= float(worst->score)))
                    continue;
                bool there = false;
                for (int i = 0; i < n && !there; ++i)
                    there = top[i].index == density;
                if (there)
                    continue;
                const std::int32_t score = keptDensityScore(full);
                Density* at = worst - 1;
                for (; at >= top && score >= at->score; --at)
                    at[1] = at[0];
                ++at;
                *at = {density, score};
            }
        }
        std::copy(top, top + n, &top_[perFrame * size_t(f) + block]);
    }
}

// Every sound's score of `frames` frames from their codebooks' tops (ptm_mgau.c): the density
// scores normalised by each stream's best, negated and limited; each sound's weights of its
// phone's top densities added to them and summed over the streams; all less the frame's best
// sound's. One phone's weights serve all the frames at once while they are in the cache. Frame
// f's scores go to `out + f * stride`.
void EverySoundScorer::soundScores(int frames, std::int16_t* out, size_t stride) {
    const TiedMixtureModel& m = *model_;
    const int n = m.topN;
    const size_t streams = size_t(m.streams);
    const size_t perFrame = carried_.size();
    const auto topOf = [&](int f, int phone, size_t stream) {
        return &top_[perFrame * size_t(f) + (size_t(phone) * streams + stream) * size_t(n)];
    };
    std::vector<int> normaliser(size_t(frames) * streams, WorstNormaliser);
    for (int f = 0; f < frames; ++f)
        for (size_t stream = 0; stream < streams; ++stream)
            for (int phone = 0; phone < m.codebooks; ++phone)
                normaliser[size_t(f) * streams + stream] =
                    std::max(normaliser[size_t(f) * streams + stream], topOf(f, phone, stream)->score >> SoundScoreShift);
    const std::int32_t* table = m.addTable().data();
    std::vector<int> best(size_t(frames), 0x7fffffff);
    for (int phone = 0; phone < m.codebooks; ++phone) {
        const TiedMixtureModel::Phone& sounds = m.phone(phone);
        const size_t count = sounds.sounds.size();
        std::fill(sums_.begin(), sums_.begin() + std::ptrdiff_t(size_t(frames) * count), std::int16_t(0));
        for (size_t stream = 0; stream < streams; ++stream) {
            for (int f = 0; f < frames; ++f) {
                const Density* top = topOf(f, phone, stream);
                const std::uint8_t* rows[TiedMixtureModel::MostTopN];
                int scores[TiedMixtureModel::MostTopN];
                for (int j = 0; j < n; ++j) {
                    rows[j] = &sounds.weights[(stream * size_t(m.densities) + size_t(top[j].index)) * count];
                    scores[j] = std::min(-((top[j].score >> SoundScoreShift) - normaliser[size_t(f) * streams + stream]),
                                         LowestDensityScore);
                }
                std::int16_t* sums = &sums_[size_t(f) * count];
                if (n == 4) {
                    tiedmixture::mixFour(rows, scores, table, steps_, int(count), sums, avx2_);
                    continue;
                }
                for (size_t k = 0; k < count; ++k) {
                    int x = rows[0][k] + scores[0];
                    for (int j = 1; j < n; ++j)
                        x = tiedmixture::addScores(x, rows[j][k] + scores[j], table);
                    sums[k] = std::int16_t(sums[k] + x);
                }
            }
        }
        for (int f = 0; f < frames; ++f) {
            const std::int16_t* sums = &sums_[size_t(f) * count];
            std::int16_t* frameOut = out + size_t(f) * stride;
            int lowest = best[size_t(f)];
            for (size_t k = 0; k < count; ++k) {
                frameOut[sounds.sounds[k]] = sums[k];
                lowest = std::min<int>(lowest, sums[k]);
            }
            best[size_t(f)] = lowest;
        }
    }
    for (int f = 0; f < frames; ++f) {
        std::int16_t* frameOut = out + size_t(f) * stride;
        const std::int16_t lowest = std::int16_t(best[size_t(f)]);
        for (int senone = 0; senone < m.senones; ++senone)
            frameOut[senone] = std::int16_t(frameOut[senone] - lowest);
    }
}

// Appends the library's record of each of `count` frames (each [stream][dimension]) to `out`:
// the count of its scores, then the scores, 16 bits each in this machine's order (acmod.c).
void EverySoundScorer::appendRecords(const float* const* const* frames, int count, std::vector<char>& out) {
    const TiedMixtureModel& m = *model_;
    const size_t stride = size_t(m.senones) + 1;
    std::vector<const float*> streamFrames(static_cast<size_t>(count));
    for (int s = 0; s < m.streams; ++s) {
        for (int f = 0; f < count; ++f)
            streamFrames[size_t(f)] = frames[f][s];
        for (int phone = 0; phone < m.codebooks; ++phone)
            topDensities(streamFrames.data(), count, s, phone);
    }
    // Made apart and copied in: in `out` they follow the header, whose length may be odd, where
    // no 16-bit number may be stored.
    std::vector<std::int16_t> records(size_t(count) * stride);
    for (int f = 0; f < count; ++f)
        records[size_t(f) * stride] = std::int16_t(m.senones);
    soundScores(count, records.data() + 1, stride);
    const char* bytes = reinterpret_cast<const char*>(records.data());
    out.insert(out.end(), bytes, bytes + records.size() * sizeof(std::int16_t));
}

// The library's file of senone scores for one utterance (the header, then each frame's record),
// made FramesAtOnce frames at a time as the library reads it, so that a long utterance's scores
// are never held whole, unless the stream is asked to keep them all (keepAll, for a search of
// the same scores again). The library reads on and asks where it is (ftell); a seek back into
// the frames at hand works, one further back fails the search.
class EverySoundScorer::ScoreStream {
public:
    ScoreStream(EverySoundScorer& scorer, std::span<const qint16> samples16k, bool noiseRemoved = true)
        : scorer_(scorer),
          features_(noiseRemoved ? scorer.frontEnd_ : scorer.plainFrontEnd_, scorer.features_, samples16k),
          held_(scorer.header_) {}

    bool hasFrames() const { return features_.frames() > 0; }
    int frames() const { return features_.frames(); }
    // The bytes made are all held, from the header on; bytes() gives them up once read.
    void keepAll() { keepAll_ = true; }
    std::vector<char> bytes() && { return std::move(held_); }

    // Whether the next bytes could be made: false at the end.
    bool fill() {
        if (next_ >= features_.frames())
            return false;
        if (!keepAll_) {
            heldFrom_ += held_.size();
            held_.clear();
        }
        const int count = std::min(FramesAtOnce, features_.frames() - next_);
        std::vector<const float* const*> frames(static_cast<size_t>(count));
        for (int f = 0; f < count; ++f)
            frames[size_t(f)] = features_.frame(next_ + f);
        scorer_.appendRecords(frames.data(), count, held_);
        next_ += count;
        return true;
    }

    ssize_t read(char* buffer, size_t size) {
        size_t done = 0;
        while (done < size) {
            if (position_ >= heldFrom_ + held_.size() && !fill())
                break;
            const size_t offset = position_ - heldFrom_;
            const size_t part = std::min(size - done, held_.size() - offset);
            std::copy_n(held_.data() + offset, part, buffer + done);
            done += part;
            position_ += part;
        }
        return ssize_t(done);
    }

    int seek(off64_t* offset, int whence) {
        const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off64_t(position_) : -1;
        const off64_t target = base < 0 ? -1 : base + *offset;
        if (target < off64_t(heldFrom_) || target > off64_t(heldFrom_ + held_.size()))
            return -1;
        position_ = size_t(target);
        *offset = target;
        return 0;
    }

    FILE* open() {
        cookie_io_functions_t functions{};
        functions.read = [](void* cookie, char* buffer, size_t size) {
            return static_cast<ScoreStream*>(cookie)->read(buffer, size);
        };
        functions.seek = [](void* cookie, off64_t* offset, int whence) {
            return static_cast<ScoreStream*>(cookie)->seek(offset, whence);
        };
        return fopencookie(this, "rb", functions);
    }

private:
    EverySoundScorer& scorer_;
    const UtteranceFeatures features_;
    std::vector<char> held_;  // the bytes at hand, from heldFrom_ on
    size_t heldFrom_ = 0;
    size_t position_ = 0;
    int next_ = 0;  // the first frame not scored yet
    bool keepAll_ = false;
};

std::vector<std::vector<std::int16_t>> EverySoundScorer::scores(std::span<const qint16> samples16k) {
    std::vector<std::vector<std::int16_t>> frames;
    ScoreStream stream(*this, samples16k);
    std::vector<char> header(header_.size());
    if (stream.read(header.data(), header.size()) != ssize_t(header.size()))
        return frames;
    const size_t stride = size_t(model_->senones) + 1;
    std::vector<char> record(stride * sizeof(std::int16_t));
    while (stream.read(record.data(), record.size()) == ssize_t(record.size())) {
        const auto* at = reinterpret_cast<const std::int16_t*>(record.data());
        frames.emplace_back(at + 1, at + stride);
    }
    return frames;
}

namespace {

// Searches the score file `in` under `decoder`'s active search, and closes it; false when there
// is no file or nothing was searched.
bool searchScores(ps_decoder_s* decoder, FILE* in) {
    if (!in)
        return false;
    const bool searched = ps_decode_senscr(decoder, in) > 0;
    std::fclose(in);
    return searched;
}

}  // namespace

bool EverySoundScorer::decode(ps_decoder_s* decoder, std::span<const qint16> samples16k, bool noiseRemoved) {
    kept_.clear();
    ScoreStream stream(*this, samples16k, noiseRemoved);
    if (!stream.hasFrames())
        return false;
    const bool keep = stream.frames() <= KeptFrames;
    if (keep)
        stream.keepAll();
    const bool searched = searchScores(decoder, stream.open());
    if (searched && keep)
        kept_ = std::move(stream).bytes();
    return searched;
}

bool EverySoundScorer::decodeAgain(ps_decoder_s* decoder, std::span<const qint16> samples16k, bool noiseRemoved) {
    if (kept_.empty())
        return decode(decoder, samples16k, noiseRemoved);
    return searchScores(decoder, fmemopen(kept_.data(), kept_.size(), "rb"));
}

}  // namespace platform
