/*
 * Turns the names of the word files into course-data paths through the path manager.
 */
#include "dictionary/lookup/dictionaryfiles.h"

#include "core/paths/pathmanager.h"

namespace dictionary {

DictionaryFiles DictionaryFiles::fromCourseData(const core::PathManager& paths) {
    const auto path = [&paths](const char* name) {
        return paths.filePath(QString::fromLatin1(name), {.courseData = true});
    };
    // The values fill the struct by position, so they must keep the order of its fields.
    return {path(EnglishEntryWordsName), path(FrenchEntryWordsName), path(FrenchMeaningsName),
            path(SearchIndexName), path(ReferencesName)};
}

}  // namespace dictionary
