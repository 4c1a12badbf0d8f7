/*
 * Looks a word up through pronunciations_ under book folder "D" and hands back only the wave path
 * of what that lookup returns.
 */
#include "app/dictionarywordsounds.h"

#include "coursedata/dictionaryfiles/joinedfile.h"

namespace app {

DictionaryWordSounds::DictionaryWordSounds(const core::PathManager& paths, coursedata::SoundStarter play)
    : pronunciations_(paths, coursedata::extractJoinedFile, std::move(play)) {}

QString DictionaryWordSounds::playWordPronunciation(const QString& word, bool play) {
    return pronunciations_.playWordPronunciation(word, play, QStringLiteral("D")).wavePath;
}

}  // namespace app
