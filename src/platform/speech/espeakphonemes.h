#pragma once
#include <QString>

namespace platform {

// A pronunciation in the speech model's phone set (CMU phones, e.g. "T AA M K IH N Z") for a
// word its dictionary lacks, made from espeak-ng's US English phonemes through a small table.
// Empty when espeak-ng cannot be started, the speech engines' module does not load
// (speechengines.h) or a phoneme has no counterpart in the table.
QString pronunciationFromEspeak(const QString& word);

// espeak-ng's ASCII phonemes (separated by "_", stress marks kept) mapped to CMU phones; empty
// when one of them has no counterpart. Kept apart for tests.
QString cmuPhonesFromEspeak(const QString& espeakPhonemes);

}  // namespace platform
