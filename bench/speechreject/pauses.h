#pragma once
#include <vector>

#include "speechreject/corpus.h"

namespace speechreject {

// The pause set: every sentence of the scripts that a voice or person said, with silences of
// 0.5, 1 and 1.5 s put between its words at two places (a learner who hesitates while reading
// a long line), heard as the sentence window hears them (the words heard so far shown) against
// a grammar of the sentence alone. Its own sentence is accepted as often as without the pauses,
// and the pieces of other sentences do not pass for a line. Prints the table by part, pause and
// voice or person, and returns 0; BENCH_PAUSES=1 runs this set alone, BENCH_PAUSES_PART=tuning
// or "held out" on that part's voices and people alone.
int hearPauses(const std::vector<Script>& scripts, const std::vector<Utterance>& utterances, int jobs);
bool onlyPauses();

}  // namespace speechreject
