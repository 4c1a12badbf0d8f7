#pragma once
#include <QString>

namespace core {
class PathManager;
}

namespace dictionary {

// The word files of the dictionary, as path texts of the course data's "123.tzh\DATA\Index\v\".
struct DictionaryFiles {
    static constexpr const char* EnglishEntryWordsName = "AHD4b.ind";
    static constexpr const char* FrenchEntryWordsName = "Frdic.ind";
    static constexpr const char* FrenchMeaningsName = "FrDicM.ind";
    static constexpr const char* SearchIndexName = "ahd4.ind";
    static constexpr const char* ReferencesName = "ahd4ref.ind";

    QString englishEntryWords;  // the list's words, English courses
    QString frenchEntryWords;   // the list's words, French course
    QString frenchMeanings;     // entry n: the Persian meaning of French entry n
    QString searchIndex;        // upper case, sorted; a word may stand in several entries
    QString references;         // record n: the article reference of search entry n

    static DictionaryFiles fromCourseData(const core::PathManager& paths);
};

}  // namespace dictionary
