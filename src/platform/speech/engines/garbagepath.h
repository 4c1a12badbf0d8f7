#pragma once
#include <QString>
#include <QStringList>

struct fsg_model_s;
struct logmath_s;
struct ps_decoder_s;

namespace platform {

// The competitor of a grammar's phrases in the search that follows the learner while they speak:
// a path from the grammar's start to its end that says any sequence of the model's phones, or
// nothing at all. A grammar search alone always follows its nearest phrase, whatever was said;
// beside this path, speech that is no phrase of the grammar (a cough, noise, silence, another
// sentence) follows the path of phones, while a phrase said fits its own path better than the
// phones with their penalties: one to enter the path, one for each phone on it, so that the
// phones' advantage in a long utterance does not outgrow a fixed penalty.

// Adds one word per phone of the model to the decoder's dictionary, each spelt "~" and the
// phone in lower case; the words added. Phones the model lacks are left out.
QStringList addGarbageWords(ps_decoder_s* decoder);
// A word of the garbage path.
bool isGarbageWord(const QString& word);

// A new graph: `grammar`'s states and transitions, and a state of its own that the start enters
// with probability `entryProbability` and that loops over the garbage words, each with
// probability `phoneProbability`, until it leaves for the final state. The caller frees both.
fsg_model_s* withGarbagePath(fsg_model_s* grammar, const QStringList& garbageWords, logmath_s* logMath,
                             float languageWeight, double entryProbability, double phoneProbability);

// A new graph named `name` that says any sequence of the garbage words (one or more), each with
// probability `phoneProbability`: the likeliest phones said, whatever was said, as the measure a
// phrase is held against. The caller frees it.
fsg_model_s* freePhonesGraph(const char* name, const QStringList& garbageWords, logmath_s* logMath,
                             float languageWeight, double phoneProbability);

}  // namespace platform
