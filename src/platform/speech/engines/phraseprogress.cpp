/*
 * Compares the heard words with the start of each phrase, where a whole match outranks a
 * beginning.
 */
#include "platform/speech/engines/phraseprogress.h"

#include <algorithm>

namespace platform {

PhraseProgress phraseProgress(const QString& words, const QStringList& phrases) {
    const QStringList heard = words.split(u' ', Qt::SkipEmptyParts);
    if (heard.isEmpty())
        return PhraseProgress::Outside;
    bool begun = false;
    for (const QString& phrase : phrases) {
        const QStringList phraseWords = phrase.split(u' ', Qt::SkipEmptyParts);
        // The size check comes first, as std::equal would otherwise read past a shorter phrase's
        // end.
        if (phraseWords.size() < heard.size() || !std::equal(heard.begin(), heard.end(), phraseWords.begin()))
            continue;
        if (phraseWords.size() == heard.size())
            return PhraseProgress::Complete;
        // No return yet: after "go home", a later phrase "go" still makes "go" complete.
        begun = true;
    }
    return begun ? PhraseProgress::Beginning : PhraseProgress::Outside;
}

}  // namespace platform
