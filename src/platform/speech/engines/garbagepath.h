#pragma once
#include <QStringList>

struct fsg_model_s;
struct logmath_s;
struct ps_decoder_s;

namespace platform {

// The competitor of a grammar's phrases: a path from the grammar's start to its end that says
// any sequence of the model's phones, or nothing at all. A grammar search always ends on its
// best path, so without a competitor every utterance comes out as a phrase; with it, speech
// that is no phrase of the grammar (or a cough, noise, silence) ends on the garbage path,
// while a phrase said fits its own path better than the garbage path with its entry penalty.

// Adds one word per phone of the model to the decoder's dictionary, each spelt "~" and the
// phone in lower case; the words added. Phones the model lacks are left out.
QStringList addGarbageWords(ps_decoder_s* decoder);
// A word of the garbage path.
bool isGarbageWord(const QString& word);

// A new grammar: `grammar`'s states and transitions, and a state of its own that the start
// enters with probability `entryProbability` and that loops over the garbage words (at no
// cost) until it leaves for the final state. The caller frees both.
fsg_model_s* withGarbagePath(fsg_model_s* grammar, const QStringList& garbageWords, logmath_s* logMath,
                             float languageWeight, double entryProbability);

}  // namespace platform
