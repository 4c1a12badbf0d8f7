#pragma once
#include "contracts/dictionary.h"
#include "coursedata/dictionaryfiles/wordpronunciations.h"

namespace platform {
class ClipPlayer;
}

namespace dictionary {

// The dictionary's recorded word sounds: the word's wave comes out of the dictionary's archive
// pair (book folder "D" of the course data) and plays on the program's clip player.
class DictionaryWordSounds : public contracts::WordSounds {
public:
    DictionaryWordSounds(const core::PathManager& paths, platform::ClipPlayer& clips);

    QString playWordPronunciation(const QString& word, bool play) override;

private:
    coursedata::WordPronunciations pronunciations_;
};

}  // namespace dictionary
