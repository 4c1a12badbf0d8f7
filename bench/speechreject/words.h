#pragma once
#include <QStringList>
#include <vector>

#include "speechreject/corpus.h"

namespace speechreject {

// Single words, the shortest lines a course holds: numbers, days, months, answers and things,
// some that sound alike ("thirteen", "thirty"), some short ("oh", "at").
QStringList singleWords();

// Every word in every synthesiser's voice, as the sentences are spoken (corpus.h).
std::vector<Utterance> synthesizedWords(int jobs);

// The single words of the recordings of people: a recording whose pauses part it into as many
// pieces as it has words gives each piece as its word (the speaker test's "Front" and "Left",
// the cards' "five" and "five"), with the silence the sentences have around them.
std::vector<Utterance> recordedWords(const std::vector<Utterance>& recorded);

}  // namespace speechreject
