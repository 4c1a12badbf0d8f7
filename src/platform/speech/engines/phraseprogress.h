#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// How far into a phrase of the grammar the words heard so far reach, which decides where an
// utterance ends: the voice activity hears a pause, and a learner who stopped in the middle of
// a phrase may go on with it (a long line read with hesitations), where one who said a whole
// phrase, or nothing of one, has finished.
enum class PhraseProgress {
    Outside,    // no word of a phrase heard yet, or words no phrase begins with
    Beginning,  // the first words of a phrase, not all of them
    Complete,   // every word of a phrase
};

// `words`: the words the grammar's search follows so far, separated by blanks (as the decoder
// gives its hypothesis); `phrases`: each phrase's words, separated by blanks. Compared word by
// word, as they are written.
PhraseProgress phraseProgress(const QString& words, const QStringList& phrases);

}  // namespace platform
