/*
 * Builds a tied-mixture model in memory from the acoustic model files named in a decoder's
 * configuration. load reads the means and variances first, then the mixture weights, whose column
 * count gives the number of senones, and then the model definition, which must agree with that
 * number. From these it prepares the density constants, groups the senones by base phone and
 * copies the weights into rows per phone. Each reader returns false on a short or unexpected file,
 * and load turns that into a null result with a message in `error`.
 */
#include "platform/speech/engines/tiedmixturemodel.h"

#include <pocketsphinx.h>
#include <sphinxbase/bio.h>
#include <sphinxbase/cmd_ln.h>
#include <sphinxbase/logmath.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

struct FileCloser {
    // unique_ptr calls this only for a non-null pointer, so a failed open does not reach fclose.
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A null path gives an empty holder, so the readers treat an unset path like a file that cannot be
// opened.
File openFile(const char* path) {
    return File(path ? std::fopen(path, "rb") : nullptr);
}

// A file of Gaussian parameters (means or variances): [codebook][stream][density][dimension].
struct GaussianFile {
    int codebooks = 0;
    int streams = 0;
    int densities = 0;
    std::vector<int> streamLength;
    std::vector<float> values;
};

// Values stay in file order, with the dimension running fastest and the codebook slowest; load
// relies on this when it walks them with a single index. `out` is filled only after the sizes have
// passed their checks, but it may hold partial values when the last read fails.
bool readGaussians(const char* path, GaussianFile& out) {
    const File file = openFile(path);
    if (!file)
        return false;
    char** names = nullptr;
    char** values = nullptr;
    int32 swap = 0;
    // The text header also tells whether the file has the other byte order; `swap` carries that
    // into each bio_fread below. The header's names and values are not needed and are freed at
    // once.
    if (bio_readhdr(file.get(), &names, &values, &swap) < 0)
        return false;
    bio_hdrarg_free(names, values);
    uint32 checksum = 0;
    int32 header[3];
    // The three numbers are codebooks, streams and densities. The limit of 16 streams keeps the
    // list of lengths small before anything is allocated from it.
    if (bio_fread(header, 4, 3, file.get(), swap, &checksum) != 3 || header[0] <= 0 || header[1] <= 0 ||
        header[2] <= 0 || header[1] > 16)
        return false;
    std::vector<int32> lengths(static_cast<size_t>(header[1]));
    if (bio_fread(lengths.data(), 4, header[1], file.get(), swap, &checksum) != header[1])
        return false;
    int64_t block = 0;
    for (const int32 length : lengths) {
        if (length <= 0 || length > 256)
            return false;
        block += length;
    }
    int32 count = 0;
    // The stored count has to match the sizes: 42 codebooks of 128 densities, with three streams
    // of 13 dimensions, need 42 * 128 * 39 = 209664 values.
    if (bio_fread(&count, 4, 1, file.get(), swap, &checksum) != 1 || int64_t(count) != int64_t(header[0]) * header[2] * block)
        return false;
    out.codebooks = header[0];
    out.streams = header[1];
    out.densities = header[2];
    out.streamLength.assign(lengths.begin(), lengths.end());
    out.values.resize(size_t(count));
    return bio_fread(out.values.data(), 4, count, file.get(), swap, &checksum) == count;
}

// The mixture weights of the sendump file: [stream][density][senone], 8 bits each.
bool readSendump(const char* path, int streams, int densities, std::vector<std::uint8_t>& weights, int* senones) {
    const File file = openFile(path);
    if (!file)
        return false;
    bool swap = false;
    // Reads in this machine's byte order until `swap` is set, which happens after the first length
    // has been looked at.
    const auto readInt = [&](int32* value) {
        if (std::fread(value, 4, 1, file.get()) != 1)
            return false;
        if (swap)
            *value = int32(__builtin_bswap32(uint32(*value)));
        return true;
    };
    int32 length = 0;
    if (!readInt(&length))
        return false;
    // The first length doubles as the test of byte order. A title of 20 bytes read the wrong way
    // round is 335544320, out of range, and swapping gives 20 again; a number that fits neither
    // way means another kind of file.
    if (length < 1 || length > 999) {
        swap = true;
        length = int32(__builtin_bswap32(uint32(length)));
        if (length < 1 || length > 999)
            return false;
    }
    std::vector<char> line(1000);
    // The title, the header, then header strings until one of length 0.
    int clusters = 0;
    for (int string = 0;; ++string) {
        // The first string's length was already read for the byte order test, so reading starts
        // with the second.
        if (string > 0 && !readInt(&length))
            return false;
        if (string >= 2 && length == 0)
            break;
        // The limit of 999 leaves one byte of the 1000 in `line` for the nul written below.
        if (length < 1 || length > 999 || std::fread(line.data(), 1, size_t(length), file.get()) != size_t(length))
            return false;
        if (string < 2 && line[size_t(length) - 1] != '\0')
            return false;  // the title and the header end in a nul, the strings after them need not
        line[size_t(length)] = '\0';
        if (std::strncmp(line.data(), "cluster_count ", 14) == 0)
            clusters = std::atoi(line.data() + 14);
    }
    int32 rows = 0;
    int32 columns = 0;
    // The calls run left to right, so rows is read before columns. Rows are densities and must
    // match the means; columns are senones, a number load learns here.
    if (clusters != 0 || !readInt(&rows) || !readInt(&columns) || rows != densities || columns <= 0)
        return false;  // 4-bit clustered weights are a kind this reader does not take
    // The weights are single bytes, so they need no swapping. Three streams of 128 densities and
    // 5000 senones take 1920000 bytes.
    weights.resize(size_t(streams) * size_t(rows) * size_t(columns));
    if (std::fread(weights.data(), 1, weights.size(), file.get()) != weights.size())
        return false;
    *senones = columns;
    return true;
}

// The base phone of every senone, from the binary model definition: the phone each senone's
// triphones (and its own phone) belong to.
bool readSenonePhones(const char* path, int senones, std::vector<int>& phoneOf, int* basePhones) {
    const File file = openFile(path);
    if (!file)
        return false;
    int32 head[3];
    // The third number is the length of a block that is skipped to reach the counts. A file in the
    // other byte order fails the first comparison and is refused, not swapped.
    if (std::fread(head, 4, 3, file.get()) != 3 || head[0] != 0x46444d42 /* "BMDF", this byte order */ ||
        std::fseek(file.get(), head[2], SEEK_CUR) != 0)
        return false;
    int32 counts[10];
    if (std::fread(counts, 4, 10, file.get()) != 10)
        return false;
    const int32 ciPhones = counts[0];
    const int32 phones = counts[1];
    const int32 emittingStates = counts[2];
    const int32 senoneCount = counts[4];
    const int32 sequences = counts[6];
    const int32 treeNodes = counts[8];
    // The senone count has to equal the columns of the weights, since the same ids index both. At
    // least as many phones as base phones are required because the base phones head the phone
    // table.
    if (ciPhones <= 0 || phones < ciPhones || emittingStates <= 0 || senoneCount != senones || sequences <= 0 ||
        treeNodes < 0)
        return false;
    const long start = std::ftell(file.get());
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return false;
    const long end = std::ftell(file.get());
    if (start < 0 || end <= start || std::fseek(file.get(), start, SEEK_SET) != 0)
        return false;
    // The rest is read in one piece, so that the variable-length names and the tables after them
    // can be reached by offset.
    std::vector<char> data(size_t(end - start));
    if (std::fread(data.data(), 1, data.size(), file.get()) != data.size())
        return false;
    // The phone names, padded to 4 bytes; the context tree (8 bytes a node); the phones (12
    // bytes each: senone sequence, transition matrix, context); the sequences' size; the
    // sequences (16-bit senone ids, one per emitting state).
    size_t at = 0;
    // Names have no stored length, so each is passed by finding its nul; the search is bounded by
    // the data that is left.
    for (int32 i = 0; i < ciPhones; ++i) {
        const void* nul = std::memchr(data.data() + at, '\0', data.size() - at);
        if (!nul)
            return false;
        at = size_t(static_cast<const char*>(nul) - data.data()) + 1;
    }
    // Rounds up to a multiple of 4: 10 becomes 12, and 12 stays 12.
    at = (at + 3) & ~size_t(3);
    at += size_t(treeNodes) * 8;
    const size_t phoneTable = at;
    at += size_t(phones) * 12 + 4;
    const size_t sequenceTable = at;
    // The sequences come last, so this one check covers the phone table before them as well.
    if (sequenceTable + size_t(sequences) * size_t(emittingStates) * 2 > data.size())
        return false;
    const auto int32At = [&](size_t offset) {
        int32 value;
        // Copied out bytewise, because a char buffer at a computed offset promises no alignment
        // for an int32.
        std::memcpy(&value, data.data() + offset, 4);
        return value;
    };
    phoneOf.assign(size_t(senones), -1);
    for (int32 p = 0; p < phones; ++p) {
        const int32 sequence = int32At(phoneTable + size_t(p) * 12);
        // A triphone's base phone is the first of its context bytes.
        const int base = p < ciPhones ? p : std::uint8_t(data[phoneTable + size_t(p) * 12 + 9]);
        if (sequence < 0 || sequence >= sequences || base >= ciPhones)
            return false;
        for (int32 state = 0; state < emittingStates; ++state) {
            std::uint16_t senone;
            std::memcpy(&senone, data.data() + sequenceTable + (size_t(sequence) * size_t(emittingStates) + size_t(state)) * 2, 2);
            if (senone >= senones)
                return false;
            // The first phone to use a senone keeps it, and base phones come first in the table. A
            // senone that no phone uses stays at -1, which load refuses.
            if (phoneOf[senone] == -1)
                phoneOf[senone] = base;
        }
    }
    *basePhones = ciPhones;
    return true;
}

}  // namespace

// `error` must point to a string, as each failure writes to it. The decoder is only asked for its
// settings and logarithm base; the model keeps no pointer to it.
std::unique_ptr<TiedMixtureModel> TiedMixtureModel::load(ps_decoder_s* decoder, QString* error) {
    cmd_ln_t* config = ps_get_config(decoder);
    logmath_t* logmath = ps_get_logmath(decoder);
    const auto fail = [&](const QString& why) {
        *error = why;
        return nullptr;
    };
    GaussianFile means;
    GaussianFile variances;
    // Both files must have the same shape, because one index later walks both arrays together.
    if (!readGaussians(cmd_ln_str_r(config, "_mean"), means) || !readGaussians(cmd_ln_str_r(config, "_var"), variances) ||
        means.codebooks != variances.codebooks || means.streams != variances.streams ||
        means.densities != variances.densities || means.streamLength != variances.streamLength)
        return fail(QStringLiteral("the speech model's means and variances cannot be read"));
    auto model = std::unique_ptr<TiedMixtureModel>(new TiedMixtureModel);
    model->codebooks = means.codebooks;
    model->streams = means.streams;
    model->densities = means.densities;
    model->streamLength = means.streamLength;
    model->topN = cmd_ln_int32_r(config, "-topn");
    if (model->topN < 1 || model->topN > model->densities || model->topN > MostTopN)
        return fail(QStringLiteral("the decoder's top-N setting does not fit the speech model"));

    std::vector<std::uint8_t> weights;
    if (!readSendump(cmd_ln_str_r(config, "_sendump"), model->streams, model->densities, weights, &model->senones))
        return fail(QStringLiteral("the speech model's mixture weights cannot be read (an 8-bit sendump file)"));
    std::vector<int> phoneOf;
    int basePhones = 0;
    if (!readSenonePhones(cmd_ln_str_r(config, "_mdef"), model->senones, phoneOf, &basePhones))
        return fail(QStringLiteral("the speech model's definition cannot be read (a binary mdef file)"));
    // A phonetically tied model has one codebook per base phone, so from here on a phone's number
    // is also its codebook's.
    if (basePhones != model->codebooks)
        return fail(QStringLiteral("the speech model is not one of phonetically tied mixtures"));

    // The densities as the library prepares them: variances floored, the normal density's factor
    // and 1 / (2 variance) in the decoder's logarithm base, summed and stored as it does.
    const float varianceFloor = cmd_ln_float32_r(config, "-varfloor");
    const size_t codebookCount = size_t(model->codebooks) * size_t(model->streams);
    model->codebooks_.resize(codebookCount);
    // Runs through the file's values without a break, so the loops must nest in file order:
    // codebook, stream, density, dimension.
    size_t at = 0;
    for (int phone = 0; phone < model->codebooks; ++phone) {
        for (int stream = 0; stream < model->streams; ++stream) {
            const int length = model->streamLength[size_t(stream)];
            Codebook& book = model->codebooks_[size_t(phone) * size_t(model->streams) + size_t(stream)];
            const size_t cells = size_t(length) * size_t(model->densities);
            book.mean.resize(cells);
            book.precision.resize(cells);
            book.constant.resize(size_t(model->densities));
            for (int density = 0; density < model->densities; ++density) {
                float constant = 0;
                for (int d = 0; d < length; ++d, ++at) {
                    float variance = variances.values[at];
                    // Flooring keeps tiny variances from giving huge precisions, and must come
                    // before both uses of the variance below.
                    if (variance < varianceFloor)
                        variance = varianceFloor;
                    // The sum is rounded to float after each dimension. Adding in double and
                    // rounding once could change the last bits, and with them the match with the
                    // library's scores.
                    constant += float(logmath_log(logmath, 1.0 / std::sqrt(double(variance) * 2.0 * M_PI)));
                    // Turns the file's order around, from dimensions within a density to densities
                    // within a dimension, which is the layout densityScores reads eight neighbours
                    // from.
                    const size_t cell = size_t(d) * size_t(model->densities) + size_t(density);
                    book.mean[cell] = means.values[at];
                    // Converting the factor to the decoder's logarithm units here lets the scoring
                    // loop subtract square times precision with no further conversion.
                    book.precision[cell] = float(logmath_ln_to_log(logmath, 1.0 / (double(variance) * 2.0)));
                }
                book.constant[size_t(density)] = constant;
            }
        }
    }

    model->phones_.resize(size_t(model->codebooks));
    for (int senone = 0; senone < model->senones; ++senone) {
        if (phoneOf[size_t(senone)] < 0)
            return fail(QStringLiteral("the speech model's definition leaves a senone without a phone"));
        // Senones are visited in ascending order, so each phone's list is sorted, and position k
        // in it names the same sound in the weight rows below.
        model->phones_[size_t(phoneOf[size_t(senone)])].sounds.push_back(senone);
    }
    for (Phone& phone : model->phones_) {
        const size_t n = phone.sounds.size();
        phone.weights.resize(size_t(model->streams) * size_t(model->densities) * n);
        for (int stream = 0; stream < model->streams; ++stream)
            for (int density = 0; density < model->densities; ++density) {
                // Gathers the weights of one phone's sounds side by side, so mixFour can load 16
                // at once. With 128 densities, stream 1 and density 3 make row 131; for a phone of
                // 40 sounds, sound 2 is at 131 * 40 + 2 = 5242.
                const size_t row = size_t(stream) * size_t(model->densities) + size_t(density);
                for (size_t k = 0; k < n; ++k)
                    phone.weights[row * n + k] = weights[row * size_t(model->senones) + size_t(phone.sounds[k])];
            }
    }

    // The same base with its scores shifted down by ScoreShift gives the addition table for 8-bit
    // scores.
    logmath_t* eightBits = logmath_init(logmath_get_base(logmath), ScoreShift, TRUE);
    if (!eightBits)
        return fail(QStringLiteral("the decoder's logarithm base cannot be used"));
    const logadd_t* table = LOGMATH_TABLE(eightBits);
    // The copy below reads the entries as single bytes, so a table with wider entries is refused
    // here, and the temporary logmath is freed on this way out too.
    if (table->width != 1 || table->table_size < 256) {
        logmath_free(eightBits);
        return fail(QStringLiteral("the decoder's logarithm base is too small for 8-bit sound scores"));
    }
    // Entries past the library's table stay 0: scores that far apart add up to the smaller one
    // unchanged. addScores does not check its index, so differences have to stay below 512.
    model->addTable_.assign(512, 0);
    for (uint32 i = 0; i < table->table_size && i < 512; ++i)
        model->addTable_[i] = static_cast<const std::uint8_t*>(table->table)[i];
    // The table belongs to this logmath, so it can be freed only after the copy.
    logmath_free(eightBits);
    return model;
}

}  // namespace platform
