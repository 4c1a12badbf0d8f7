/*
 * Turns typed text into a short meaning and, on request, into a playing sound. Both start from the
 * same lookup in ShortMeanings, whose record number then leads to a wave name, an extracted file
 * and the player. It keeps no state between calls, and its paths and meanings are references that
 * must outlive it.
 */
#include "dictionary/window/worddictionary.h"

#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "dictionary/logging.h"
#include "dictionary/lookup/contentfilter.h"
#include "platform/files/winpath.h"

namespace dictionary {

WordDictionary::WordDictionary(const core::PathManager& paths, const coursedata::ShortMeanings& meanings,
                               coursedata::SoundStarter play)
    : paths_(paths), meanings_(meanings), play_(std::move(play)) {
}

QString WordDictionary::waveNameFilePath() const {
    return paths_.filePath(QString::fromLatin1(WaveNameFileName));
}

bool WordDictionary::pronounceButtonVisible() const {
    return core::appState().edition.dicSoundEnabled &&
           QFileInfo(platform::resolvePath(waveNameFilePath())).isFile();
}

TypedWord WordDictionary::textWordChanged(const QString& text) const {
    TypedWord typed;
    // The meaning stays empty here, since the caller empties the box and does not use it.
    if (clearsWordBox(text, core::appState().edition.filterContent)) {
        typed.clearBox = true;
        return typed;
    }
    qint32 record = -1;
    typed.meaning = meanings_.getShortMeaning(text, record);
    return typed;
}

bool WordDictionary::pronounce(const QString& text) const {
    qint32 record = -1;
    meanings_.getShortMeaning(text, record);
    // Records with a sound count from 1; 0 and the starting value -1 both mean that there is
    // nothing to play.
    if (record < 1)
        return false;
    // Trimming removes blanks around the name and turns a blank record into an empty name, caught
    // below.
    const QString waveName = coursedata::readWaveNameRecord(waveNameFilePath(), record).trimmed();
    if (waveName.isEmpty()) {
        qCWarning(lcDictionary) << "no wave name for" << text << "in" << waveNameFilePath();
        return false;
    }
    const core::AppState& s = core::appState();
    // The folder and the file name are simply joined, so tempFolder must end in a separator. Each
    // word is extracted under the same temporary name.
    const QString wave = coursedata::extractDictionaryWave(
        s.paths.dataRoot, waveName, s.paths.tempFolder + QString::fromLatin1(coursedata::PopupDictionarySoundTempName),
        s.paths.archiveIndexName, s.paths.archiveDataName);
    if (wave.isEmpty()) {
        qCWarning(lcDictionary) << "wave" << waveName << "of" << text
                                << "is not in the dictionary-wave archive";
        return false;
    }
    // A missing starter counts as a sound that did not start.
    if (!play_ || !play_(platform::resolvePath(wave))) {
        qCWarning(lcDictionary) << "wave" << waveName << "of" << text << "did not start";
        return false;
    }
    return true;
}

}  // namespace dictionary
