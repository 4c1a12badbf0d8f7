#pragma once
#include <QSet>
#include <QString>
#include <vector>

#include "platform/speech/speechdecoder.h"

struct ps_decoder_s;

namespace platform {

// A stretch of the decoder's frames (10 ms at 16 kHz) that its last search gave to one word or
// filler, with the acoustic score of those frames in the library's units (a logarithm).
struct ScoredSegment {
    QString word;  // without an alternative pronunciation's number: "hello", not "hello(2)"
    int phones = 0;  // in the pronunciation the search took (0: a filler or silence)
    int first = 0;
    int last = 0;
    double score = 0;
};
// The segments of the path the decoder's last search ended on, in order.
std::vector<ScoredSegment> finalPath(ps_decoder_s* decoder);

// How well the phrase of a path fits (PhraseFit in speechdecoder.h), from a decoder that scored
// every sound of the model in every frame: the library gives each segment's score less that of
// the best sound of each of its frames, the likeliest thing said there, so the path's scores
// are already measured against free speech. A path without a grammar word fits nowhere: every
// figure is then -infinity.
PhraseFit phraseFit(const std::vector<ScoredSegment>& path, const QSet<QString>& grammarWords);
// How much worse the phrase's path fits than `freePhones`, a path of any phones over the same
// utterance: the difference of their scores, per frame of the phrase's words (againstFreePhones
// in speechdecoder.h). 0 when the phrase has no word.
double fitAgainst(const std::vector<ScoredSegment>& phrasePath, const std::vector<ScoredSegment>& freePhones,
                  const QSet<QString>& grammarWords);
// Silences and fillers shorter than this many frames are not judged on their own: a few frames'
// score says little.
constexpr int MinimumJudgedGap = 10;

}  // namespace platform
