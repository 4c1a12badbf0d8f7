#pragma once
#include <QString>

#include "coursedata/dictionaryfiles/wordpronunciations.h"

namespace core {
class PathManager;
}
namespace coursedata {
class ShortMeanings;
}

namespace dictionary {

// What a change of the pop-up dictionary's word box does.
struct TypedWord {
    bool clearBox = false;  // the content filter empties the box (its change runs again)
    QString meaning;        // the label's text otherwise
};

// The pop-up word dictionary without its window: the short meaning of the typed word, the
// content filter of its box, and the word's sound: its 8-character wave name is the record of
// "WaveIdx.far" with the word's record number, and the wave comes out of the dictionary-wave
// archive of the course data's "123.tzh\d\" folder (the book's archive names) into
// "Temp135~2.wav" in the temp folder and plays without waiting.
class WordDictionary {
public:
    static constexpr const char* WaveNameFileName = "WaveIdx.far";

    WordDictionary(const core::PathManager& paths, const coursedata::ShortMeanings& meanings,
                   coursedata::SoundStarter play);

    // The pronounce button is shown only when the edition has word sounds (`DicSoundEnabled`)
    // and "WaveIdx.far" is in the "Far" folder of the program's "Res" folder.
    bool pronounceButtonVisible() const;

    // TextWord_Change.
    TypedWord textWordChanged(const QString& text) const;

    // Button1_Click: false when the word is not in the short dictionary, has no wave name, its
    // wave is not in the archive or does not start (logged).
    bool pronounce(const QString& text) const;

private:
    QString waveNameFilePath() const;

    const core::PathManager& paths_;
    const coursedata::ShortMeanings& meanings_;
    coursedata::SoundStarter play_;
};

}  // namespace dictionary
