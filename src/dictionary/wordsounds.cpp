/*
 * Fetches a word's recorded wave and optionally plays it, by giving `pronunciations_` two
 * callbacks: one extracts the entry by name, the other starts the wave on the clip player. The
 * player is captured by reference, so it must outlive this object.
 */
#include "dictionary/wordsounds.h"

#include "core/state/appstate.h"
#include "coursedata/dictionaryfiles/joinedfile.h"
#include "platform/media/clipplayer.h"

namespace dictionary {

DictionaryWordSounds::DictionaryWordSounds(const core::PathManager& paths, platform::ClipPlayer& clips)
    : pronunciations_(
          paths,
          [](const QString& entry, const QString& output, const QString& index, const QString& data,
             bool complement) {
              return coursedata::extractJoinedFile(entry, output, index, data, complement,
                                                   coursedata::JoinedLookup::ByName);
          },
          [&clips](const QString& wave) { return clips.playaFile(wave, 0, 0, false); }) {
}

QString DictionaryWordSounds::playWordPronunciation(const QString& word, bool play) {
    // The folders are read from the program state at each call, so no path is cached here.
    const core::ProgramPaths& folders = core::appState().paths;
    return pronunciations_
        .playWordPronunciation(word, play, QStringLiteral("D"), {folders.dataRoot, folders.tempFolder})
        .wavePath;
}

}  // namespace dictionary
