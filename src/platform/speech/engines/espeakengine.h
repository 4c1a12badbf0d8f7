#pragma once
#include <QString>

#include "platform/speech/speechengines.h"

// espeak-ng in the speech engines' module. It keeps one translator and one voice for the
// process: these functions take turns under one lock and share one start (synchronous output,
// US English).
namespace platform {

// The text spoken into memory; empty samples when espeak-ng cannot be started or says nothing.
SynthesizedSpeech espeakSynthesize(const QString& text);

// The word's pronunciation in the speech model's phones (espeakphonemes.h); empty when
// espeak-ng cannot be started or a phoneme has no counterpart.
QString espeakPronunciation(const QString& word);

}  // namespace platform
