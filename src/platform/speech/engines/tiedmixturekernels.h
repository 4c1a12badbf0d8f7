#pragma once
#include <cstdint>

// The two inner loops of scoring every sound of a tied-mixture model (everysoundscorer.h), each
// in a portable form and, where the processor has them, in AVX2 instructions. Both forms give
// the same results bit for bit, and the library's: the same operations in the same order on
// each value, only several values at once (the module is compiled without contracting a
// multiplication and an addition into one instruction, which would round differently).
namespace platform::tiedmixture {

// Whether the AVX2 forms run on this processor.
bool avx2();

// The log densities of one codebook's `densities` Gaussians for one frame of one stream, the
// library's way: from each density's constant, (x - mean)^2 * precision subtracted dimension
// by dimension in order. The precisions are positive, so each partial sum is below the one
// before it, rounding included: a density the library stops scoring early, once its partial sum
// has fallen below its threshold, is one whose full score is below it. `densities` is a
// multiple of 8.
void densityScores(const float* mean, const float* precision, const float* constant, const float* x, int length,
                   int densities, float* scores, bool useAvx2);

// The densities whose score reaches `threshold`, as bits (density i: bit i % 64 of word
// i / 64); `densities` is at most 256.
void reaching(const float* scores, float threshold, int densities, std::uint64_t bits[4], bool useAvx2);

// The library's sum of two scores of 8-bit resolution, x and y negated logarithms: the smaller
// less the table's entry for their difference.
inline int addScores(int x, int y, const std::int32_t* table) {
    const int difference = x > y ? x - y : y - x;
    const int smaller = x < y ? x : y;
    return smaller - table[difference];
}

// The table of addScores as steps: table[d] is the number of steps s with d < steps[s], when
// it falls from its first entry by ones (as the library's does); `count` 0 when it does not.
struct AddSteps {
    std::int16_t steps[16] = {};
    int count = 0;
};
AddSteps addSteps(const std::int32_t* table, int size);

// One stream's part of the scores of `n` sounds of one codebook: for each sound k, its four
// top densities' weights (`rows[j][k]`, negated logarithms) plus those densities' scores
// (`scores[j]`, normalised and negated), added in order, and the sum added to `sums[k]`.
void mixFour(const std::uint8_t* const rows[4], const int scores[4], const std::int32_t* table,
             const AddSteps& steps, int n, std::int16_t* sums, bool useAvx2);

}  // namespace platform::tiedmixture
