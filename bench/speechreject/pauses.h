#pragma once
#include <vector>

#include "speechreject/corpus.h"

namespace speechreject {

// The pause set: every sentence of the scripts that a voice or person said, with silences of
// 0.5, 1 and 1.5 s put between its words at two places (a learner who hesitates while reading
// a long line), heard against a grammar of the sentence alone by a listener that takes the words
// heard so far (as the sentence window does) and by one that takes none. Its own sentence is
// accepted as often as without the pauses, and the pieces of other sentences do not pass for a
// line (the other sentences are heard without pauses too, to tell what the pauses change).
// Prints the table by part, listener, pause and voice or person, with the real-time factor of
// each row, and returns 0; BENCH_PAUSES=1 runs this set alone, BENCH_PAUSES_PART=tuning or "held
// out" on that part's voices and people alone.
int hearPauses(const std::vector<Script>& scripts, const std::vector<Utterance>& utterances, int jobs);
bool onlyPauses();

}  // namespace speechreject
