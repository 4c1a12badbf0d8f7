#pragma once
#include <QSet>
#include <QString>
#include <vector>

struct ps_decoder_s;

namespace platform {

// The share of an utterance's speech that the grammar words of the decoder's final path take
// (frames of those words over `speechFrames`). The silence and noise fillers the search may put
// between words take speech too, and they fit speech of any kind: a phrase found inside other
// speech takes a small share of it, the fillers the rest.
double phraseCoverage(ps_decoder_s* decoder, const QSet<QString>& grammarWords, int speechFrames);

// The decoder's frames (10 ms at 16 kHz) of the samples that hold sound: those within
// LoudFrameRange decibels of the loudest frame. Silence before, between and after the words
// falls below it, any voiced or noisy sound above.
constexpr double LoudFrameRange = 30;
int loudFrames(const std::vector<qint16>& samples16k);

}  // namespace platform
