/*
 * Turns one frame's features into sound scores in three stages: densityScores rates the Gaussians
 * of a codebook, reaching marks those at or above a threshold as bits, and mixFour blends the
 * weights of four densities into running 16-bit sums. Each picks its AVX2 twin or a scalar loop
 * from the caller's flag, so the flag may be true only where avx2() returned true. addSteps is run
 * beforehand on the addition table and gives mixFour's vector form comparisons in place of table
 * lookups.
 */
#include "platform/speech/engines/tiedmixturekernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define COURSEPLAYER_HAS_AVX2_FORMS 1
#endif

namespace platform::tiedmixture {

namespace {

void densityScoresPortable(const float* mean, const float* precision, const float* constant, const float* x, int length,
                           int densities, float* scores) {
    for (int i = 0; i < densities; ++i)
        scores[i] = constant[i];
    // Means and precisions hold one row of densities per dimension: with 128 densities, dimension
    // 2 of density 5 is at 2 * 128 + 5 = 261. Each operation below keeps its own rounding, and
    // regrouping them would break the match with the vector form.
    for (int d = 0; d < length; ++d) {
        const float* m = mean + d * densities;
        const float* p = precision + d * densities;
        for (int i = 0; i < densities; ++i) {
            const float difference = x[d] - m[i];
            const float square = difference * difference;
            const float term = square * p[i];
            scores[i] = scores[i] - term;
        }
    }
}

#ifdef COURSEPLAYER_HAS_AVX2_FORMS
// Four groups of eight densities at a time, their sums in registers through every dimension.
__attribute__((target("avx2"))) void densityScoresAvx2(const float* mean, const float* precision, const float* constant,
                                                       const float* x, int length, int densities, float* scores) {
    // Holds one broadcast feature per dimension, 64 at most; the loops below read value[d] up to
    // length, so densityScores sends longer vectors to the portable form.
    __m256 value[64];
    for (int d = 0; d < length && d < 64; ++d)
        value[d] = _mm256_set1_ps(x[d]);
    int i = 0;
    for (; i + 32 <= densities; i += 32) {
        __m256 sum[4];
        for (int g = 0; g < 4; ++g)
            sum[g] = _mm256_loadu_ps(constant + i + 8 * g);
        for (int d = 0; d < length; ++d) {
            const float* m = mean + d * densities + i;
            const float* p = precision + d * densities + i;
            for (int g = 0; g < 4; ++g) {
                const __m256 difference = _mm256_sub_ps(value[d], _mm256_loadu_ps(m + 8 * g));
                sum[g] = _mm256_sub_ps(sum[g], _mm256_mul_ps(_mm256_mul_ps(difference, difference), _mm256_loadu_ps(p + 8 * g)));
            }
        }
        for (int g = 0; g < 4; ++g)
            _mm256_storeu_ps(scores + i + 8 * g, sum[g]);
    }
    // Takes what the blocks of 32 leave, eight at a time: 40 densities make one block and one turn
    // here. A count that is no multiple of 8 would read and write past the arrays.
    for (; i < densities; i += 8) {
        __m256 sum = _mm256_loadu_ps(constant + i);
        for (int d = 0; d < length; ++d) {
            const __m256 difference = _mm256_sub_ps(value[d], _mm256_loadu_ps(mean + d * densities + i));
            sum = _mm256_sub_ps(sum, _mm256_mul_ps(_mm256_mul_ps(difference, difference), _mm256_loadu_ps(precision + d * densities + i)));
        }
        _mm256_storeu_ps(scores + i, sum);
    }
}

__attribute__((target("avx2"))) void reachingAvx2(const float* scores, float threshold, int densities,
                                                  std::uint64_t bits[4]) {
    const __m256 limit = _mm256_set1_ps(threshold);
    for (int i = 0; i < densities; i += 8) {
        // The ordered comparison is false for NaN, as the scalar >= is. Because i is a multiple of
        // 8, the eight bits stay within one word: i = 72 goes to word 1, shifted by 8.
        const auto mask = std::uint64_t(unsigned(_mm256_movemask_ps(_mm256_cmp_ps(_mm256_loadu_ps(scores + i), limit, _CMP_GE_OQ))));
        bits[i / 64] |= mask << (i % 64);
    }
}

__attribute__((target("avx2"))) void mixFourAvx2(const std::uint8_t* const rows[4], const int scores[4],
                                                 const std::int32_t* table, const AddSteps& steps, int n,
                                                 std::int16_t* sums) {
    __m256i step[16];
    for (int s = 0; s < steps.count; ++s)
        step[s] = _mm256_set1_epi16(steps.steps[s]);
    __m256i score[4];
    for (int j = 0; j < 4; ++j)
        score[j] = _mm256_set1_epi16(std::int16_t(scores[j]));
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        __m256i x = _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[0] + k))), score[0]);
        for (int j = 1; j < 4; ++j) {
            const __m256i y =
                _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[j] + k))), score[j]);
            const __m256i difference = _mm256_abs_epi16(_mm256_sub_epi16(x, y));
            x = _mm256_min_epi16(x, y);
            // Each step above the difference adds -1, so the loop subtracts table[difference]
            // without a lookup. With steps 2, 3 and 4, a difference of 2 lies below two of them
            // and x falls by 2.
            for (int s = 0; s < steps.count; ++s)
                x = _mm256_add_epi16(x, _mm256_cmpgt_epi16(step[s], difference));  // -1 where difference < step
        }
        __m256i* out = reinterpret_cast<__m256i*>(sums + k);
        _mm256_storeu_si256(out, _mm256_add_epi16(_mm256_loadu_si256(out), x));
    }
    // The last n % 16 sounds go one by one, since a load of 16 would run past the end of the rows.
    for (; k < n; ++k) {
        int x = rows[0][k] + scores[0];
        for (int j = 1; j < 4; ++j)
            x = addScores(x, rows[j][k] + scores[j], table);
        sums[k] = std::int16_t(sums[k] + x);
    }
}
#endif

}  // namespace

bool avx2() {
#ifdef COURSEPLAYER_HAS_AVX2_FORMS
    // The processor is asked on the first call and the static keeps the answer.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

void densityScores(const float* mean, const float* precision, const float* constant, const float* x, int length,
                   int densities, float* scores, bool useAvx2) {
#ifdef COURSEPLAYER_HAS_AVX2_FORMS
    if (useAvx2 && length <= 64) {
        densityScoresAvx2(mean, precision, constant, x, length, densities, scores);
        return;
    }
#endif
    (void)useAvx2;
    densityScoresPortable(mean, precision, constant, x, length, densities, scores);
}

void reaching(const float* scores, float threshold, int densities, std::uint64_t bits[4], bool useAvx2) {
    // Both forms only OR bits in, so the words have to be cleared first.
    bits[0] = bits[1] = bits[2] = bits[3] = 0;
#ifdef COURSEPLAYER_HAS_AVX2_FORMS
    if (useAvx2) {
        reachingAvx2(scores, threshold, densities, bits);
        return;
    }
#endif
    (void)useAvx2;
    for (int i = 0; i < densities; ++i)
        if (scores[i] >= threshold)
            bits[i / 64] |= std::uint64_t(1) << (i % 64);
}

AddSteps addSteps(const std::int32_t* table, int size) {
    AddSteps result;
    // An empty table, or a first entry outside 1 to 16, leaves count at 0, which sends mixFour to
    // its table lookups. 16 is the room in steps.
    const int top = size > 0 ? table[0] : 0;
    if (top <= 0 || top > 16)
        return result;
    // steps[s]: the first difference whose entry is below top - s.
    int entry = top;
    // The table 3, 3, 2, 1, 0 gives steps 2, 3, 4: the entry first drops to 2 at difference 2, to
    // 1 at 3 and to 0 at 4.
    for (int d = 0; d < size && entry > 0; ++d) {
        if (table[d] > entry || table[d] < entry - 1)
            return result;  // not a fall by ones
        if (table[d] == entry - 1) {
            result.steps[top - entry] = std::int16_t(d);
            --entry;
        }
    }
    // The table has to reach 0 and stay there, because the comparisons subtract nothing for a
    // difference at or beyond the last step.
    if (entry != 0)
        return {};
    for (int d = result.steps[top - 1]; d < size; ++d)
        if (table[d] != 0)
            return {};
    result.count = top;
    return result;
}

void mixFour(const std::uint8_t* const rows[4], const int scores[4], const std::int32_t* table, const AddSteps& steps,
             int n, std::int16_t* sums, bool useAvx2) {
#ifdef COURSEPLAYER_HAS_AVX2_FORMS
    if (useAvx2 && steps.count > 0) {
        mixFourAvx2(rows, scores, table, steps, n, sums);
        return;
    }
#endif
    (void)useAvx2;
    (void)steps;
    for (int k = 0; k < n; ++k) {
        int x = rows[0][k] + scores[0];
        // The order of the four is part of the result: the table holds whole numbers, so another
        // order can round to a different sum.
        for (int j = 1; j < 4; ++j)
            x = addScores(x, rows[j][k] + scores[j], table);
        sums[k] = std::int16_t(sums[k] + x);
    }
}

}  // namespace platform::tiedmixture
