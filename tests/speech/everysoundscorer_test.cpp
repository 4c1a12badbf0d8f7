// The decision's scores of every sound against PocketSphinx's own. The library's "-compallsen"
// pass logs the score of every sound in every frame ("-senlogdir"); the scorer's, in its
// portable form and in its AVX2 form, must be the same bit for bit, and the library's search
// over them must end on the same words with the same segments and segment scores, on a
// person's recordings, a synthetic voice and noise. Neither side dithers, so that both hear the
// same samples.
#include "platform/speech/engines/everysoundscorer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pocketsphinx.h>
#include <sphinxbase/bio.h>
#include <sphinxbase/err.h>

#include "platform/components/components.h"
#include "platform/media/resampler.h"
#include "platform/speech/engines/jsgfsearch.h"
#include "platform/speech/speechdecoder.h"
#include "spokenfixtures.h"

namespace platform {
namespace {

const char* const Grammar =
    "#JSGF V1.0;\ngrammar test;\npublic <line> = go forward ten meters | where is the station | "
    "good morning | thank you very much;\n";

struct DecoderFree {
    void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderFree>;

Decoder makeDecoder(const std::vector<const char*>& more) {
    static const bool quiet = [] {
        err_set_logfp(nullptr);
        err_set_callback(nullptr, nullptr);
        return true;
    }();
    Q_UNUSED(quiet);
    const QString folder = defaultSpeechModelFolder() + QStringLiteral("/");
    const QByteArray hmm = QString(folder + QStringLiteral("en-us")).toLocal8Bit();
    const QByteArray dict = QString(folder + QStringLiteral("cmudict-en-us.dict")).toLocal8Bit();
    std::vector<const char*> arguments = {"-hmm", hmm.constData(), "-dict", dict.constData(), "-dither", "no"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    cmd_ln_t* config = cmd_ln_parse_r(nullptr, ps_args(), int32(arguments.size()), const_cast<char**>(arguments.data()), TRUE);
    if (!config)
        return nullptr;
    Decoder decoder(ps_init(config));
    cmd_ln_free_r(config);
    if (decoder && (!setJsgfSearch(decoder.get(), "test", Grammar) || ps_set_search(decoder.get(), "test") != 0))
        return nullptr;
    return decoder;
}

// The scores the library logged of its one utterance: [frame][senone].
std::vector<std::vector<std::int16_t>> loggedScores(const QString& folder) {
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.sen")}, QDir::Files);
    if (files.size() != 1)
        return {};
    FILE* file = std::fopen(QFile::encodeName(folder + u'/' + files.first()).constData(), "rb");
    if (!file)
        return {};
    char** names = nullptr;
    char** values = nullptr;
    int32 swap = 0;
    std::vector<std::vector<std::int16_t>> frames;
    if (bio_readhdr(file, &names, &values, &swap) >= 0) {
        bio_hdrarg_free(names, values);
        std::int16_t count = 0;
        while (std::fread(&count, 2, 1, file) == 1 && count > 0) {
            std::vector<std::int16_t> scores(static_cast<size_t>(count));
            if (std::fread(scores.data(), 2, scores.size(), file) != scores.size())
                break;
            frames.push_back(std::move(scores));
        }
    }
    std::fclose(file);
    return frames;
}

struct Segment {
    std::string word;
    int first = 0;
    int last = 0;
    int32 acoustic = 0;
    bool operator==(const Segment&) const = default;
};

std::vector<Segment> segments(ps_decoder_t* decoder) {
    std::vector<Segment> path;
    for (ps_seg_t* s = ps_seg_iter(decoder); s; s = ps_seg_next(s)) {
        Segment segment;
        segment.word = ps_seg_word(s);
        ps_seg_frames(s, &segment.first, &segment.last);
        int32 language = 0;
        int32 backoff = 0;
        ps_seg_prob(s, &segment.acoustic, &language, &backoff);
        path.push_back(segment);
    }
    return path;
}

std::string hypothesis(ps_decoder_t* decoder) {
    const char* words = ps_get_hyp(decoder, nullptr);
    return words ? words : "";
}

TEST(EverySoundScorerTest, ScoresAreTheLibrarysOwnAndItsSearchEndsAlike) {
    struct Case {
        const char* name;
        std::vector<qint16> samples16k;
    };
    const auto at16k = [](const std::vector<qint16>& samples44k) {
        return resampleMono16(samples44k, SpeechDecoder::InputRate, SpeechDecoder::ModelRate);
    };
    const std::vector<Case> cases = {
        {"a person: go forward",
         at16k(testsupport::recordedSentence(testsupport::recordingsFolder() + QStringLiteral("goforward.raw")))},
        {"a person: something", at16k(testsupport::recordedSentence(testsupport::recordingsFolder() + QStringLiteral("something.raw")))},
        {"espeak-ng", at16k(testsupport::spokenSentence(QStringLiteral("Where is the station")))},
        {"white noise", at16k(testsupport::whiteNoise())},
    };
    bool avx2Tried = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.samples16k.empty()) << "pocketsphinx-testdata or espeak-ng is missing (scripts/setup installs them)";
        QTemporaryDir logs;
        ASSERT_TRUE(logs.isValid());
        const QByteArray logFolder = QFile::encodeName(logs.path());
        const Decoder library = makeDecoder({"-compallsen", "yes", "-senlogdir", logFolder.constData()});
        ASSERT_TRUE(library);
        ASSERT_EQ(ps_start_utt(library.get()), 0);
        ps_process_raw(library.get(), c.samples16k.data(), c.samples16k.size(), FALSE, TRUE);
        ps_end_utt(library.get());
        const std::vector<std::vector<std::int16_t>> expected = loggedScores(logs.path());
        ASSERT_GT(expected.size(), 50u);

        for (const bool portable : {true, false}) {
            SCOPED_TRACE(portable ? "portable form" : "AVX2 form");
            if (!portable && !tiedmixture::avx2())
                continue;
            avx2Tried = avx2Tried || !portable;
            const Decoder ours = makeDecoder({});
            ASSERT_TRUE(ours);
            QString error;
            std::unique_ptr<EverySoundScorer> scorer = EverySoundScorer::create(ours.get(), &error);
            ASSERT_TRUE(scorer) << error.toStdString();
            if (portable)
                scorer->usePortableForms();
            const std::vector<std::vector<std::int16_t>> scores = scorer->scores(c.samples16k);
            ASSERT_EQ(scores.size(), expected.size());
            size_t differing = 0;
            for (size_t f = 0; f < scores.size(); ++f)
                differing += scores[f] != expected[f];
            EXPECT_EQ(differing, 0u) << "frames whose scores differ";

            const Decoder searched = makeDecoder({});
            ASSERT_TRUE(searched);
            std::unique_ptr<EverySoundScorer> deciding = EverySoundScorer::create(searched.get(), &error);
            ASSERT_TRUE(deciding) << error.toStdString();
            if (portable)
                deciding->usePortableForms();
            ASSERT_TRUE(deciding->decode(searched.get(), c.samples16k));
            EXPECT_EQ(hypothesis(searched.get()), hypothesis(library.get()));
            EXPECT_EQ(segments(searched.get()), segments(library.get()));
        }
    }
    if (!avx2Tried)
        std::printf("this processor has no AVX2: only the portable form was checked\n");
}

}  // namespace
}  // namespace platform
