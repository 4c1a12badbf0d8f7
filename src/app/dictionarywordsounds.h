#pragma once
#include <functional>

#include "coursedata/dictionaryfiles/wordpronunciations.h"
#include "player/scriptwindowlinks.h"

namespace app {

// The dictionary's word sounds for the page window: the word's wave comes out of the
// dictionary's archive pair (book folder "D" of the course data) and plays on the clip player.
class DictionaryWordSounds : public player::WordPronunciationLink {
public:
    // `play` starts a wave without waiting; false when it cannot.
    DictionaryWordSounds(const core::PathManager& paths, coursedata::SoundStarter play);

    QString playWordPronunciation(const QString& word, bool play) override;

private:
    coursedata::WordPronunciations pronunciations_;
};

}  // namespace app
