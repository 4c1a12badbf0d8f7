/*
 * Turns the path a decoder's search ended on into figures per frame for judging a phrase.
 * finalPath copies the segments out of the decoder, so a phrase's path can be taken before another
 * search replaces the result; the two judging functions work on such copies alone.
 */
#include "platform/speech/engines/phrasefit.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace platform {

std::vector<ScoredSegment> finalPath(ps_decoder_s* decoder) {
    std::vector<ScoredSegment> path;
    // ps_seg_next frees the iterator when it returns null, so leaving this loop early would leak
    // it.
    for (ps_seg_t* segment = ps_seg_iter(decoder); segment; segment = ps_seg_next(segment)) {
        ScoredSegment scored;
        const char* spelt = ps_seg_word(segment);
        scored.word = QString::fromUtf8(spelt);
        // Looked up before the number is cut off: "hello(2)" must count the phones of its own
        // pronunciation.
        if (char* pronunciation = ps_lookup_word(decoder, spelt)) {
            scored.phones = int(QString::fromLatin1(pronunciation).split(u' ', Qt::SkipEmptyParts).size());
            std::free(pronunciation);
        }
        if (const qsizetype bracket = scored.word.indexOf(u'('); bracket > 0)
            scored.word.truncate(bracket);
        ps_seg_frames(segment, &scored.first, &scored.last);
        int32 acoustic = 0;
        int32 language = 0;
        int32 backoff = 0;
        ps_seg_prob(segment, &acoustic, &language, &backoff);
        scored.score = acoustic;
        path.push_back(scored);
    }
    return path;
}

PhraseFit phraseFit(const std::vector<ScoredSegment>& path, const QSet<QString>& grammarWords) {
    constexpr double Nowhere = -std::numeric_limits<double>::infinity();
    constexpr double Anything = std::numeric_limits<double>::infinity();
    PhraseFit fit{0, 0, Anything, Anything};
    int frames = 0;
    int wordFrames = 0;
    for (const ScoredSegment& s : path) {
        // Both ends belong to the segment: frames 10 to 19 make 10.
        const int length = s.last - s.first + 1;
        if (length <= 0)
            continue;
        fit.utterance += s.score;
        frames += length;
        if (grammarWords.contains(s.word)) {
            fit.words += s.score;
            wordFrames += length;
            fit.phones += s.phones;
            fit.weakestWord = std::min(fit.weakestWord, s.score / length);
        }
        else if (length >= MinimumJudgedGap)
            fit.weakestGap = std::min(fit.weakestGap, s.score / length);
    }
    // Also keeps the divisions below from dividing by zero: a finite weakest word means that both
    // frame counts are positive.
    if (fit.weakestWord == Anything)
        return {Nowhere, Nowhere, Nowhere, Nowhere, 0};
    fit.utterance /= frames;
    fit.words /= wordFrames;
    if (fit.weakestGap == Anything)
        fit.weakestGap = 0;  // no gap long enough to judge: nothing left out
    return fit;
}

double fitAgainst(const std::vector<ScoredSegment>& phrasePath, const std::vector<ScoredSegment>& freePhones,
                  const QSet<QString>& grammarWords) {
    double difference = 0;
    int wordFrames = 0;
    for (const ScoredSegment& s : phrasePath) {
        const int length = s.last - s.first + 1;
        if (length <= 0)
            continue;
        difference += s.score;
        if (grammarWords.contains(s.word))
            wordFrames += length;
    }
    for (const ScoredSegment& s : freePhones)
        if (s.last >= s.first)
            difference -= s.score;
    // Gaps count in the difference but not in the divisor: -900 against -600 over 50 word frames
    // gives -6, and below zero the phrase fits worse.
    return wordFrames ? difference / wordFrames : 0;
}

}  // namespace platform
