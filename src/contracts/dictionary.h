#pragma once
#include <QString>

namespace contracts {

// The dictionary windows.
class Dictionary {
public:
    virtual ~Dictionary() = default;
    // `FormVelmoraDic`, modal; a non-empty word is looked up as it opens.
    virtual void showDictionary(const QString& searchWord) = 0;
    // The same window for an author (the sound-script editor's "Show Dic"): afterwards the
    // file name of the last pronunciation played while it was open, "" when none was.
    virtual QString showDictionaryForSoundName(const QString& searchWord) {
        showDictionary(searchWord);
        return {};
    }
    // `FormDic`, the pop-up word dictionary, modal.
    virtual void showWordDictionary() = 0;
};

// The dictionary's recorded pronunciation of a word.
class WordSounds {
public:
    virtual ~WordSounds() = default;
    // The path of a wave holding the word's pronunciation ("" when it has none); with `play`
    // it also starts playing, without waiting.
    virtual QString playWordPronunciation(const QString& word, bool play) = 0;
};

}  // namespace contracts
