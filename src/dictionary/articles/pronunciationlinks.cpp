/*
 * Plays the sound behind a pronunciation link by extracting it to one fixed temp file and starting
 * it. The extractor, player, stopper and clipboard writer are passed in as callables, and an empty
 * one is skipped or counts as a failure. pronunciationLinksOn binds them to the program's clip
 * player and clipboard.
 */
#include "dictionary/articles/pronunciationlinks.h"

#include "core/state/appstate.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/dictionaryfiles/joinedfile.h"
#include "dictionary/articles/articlelinks.h"
#include "dictionary/logging.h"
#include "platform/clipboard/clipboardtext.h"
#include "platform/media/clipplayer.h"

namespace dictionary {

PronunciationLinks::PronunciationLinks(coursedata::JoinedFileExtractor extract, coursedata::SoundStarter play,
                                       SoundStopper stop, ClipboardWriter toClipboard)
    : extract_(std::move(extract)),
      play_(std::move(play)),
      stop_(std::move(stop)),
      toClipboard_(std::move(toClipboard)) {
}

bool PronunciationLinks::playLink(const QString& address) {
    const QString waveName = classifyLink(address).waveName;
    // The temp file may still be playing: release it before it is written again.
    if (stop_)
        stop_();
    const coursedata::DictionaryArchivePaths archive = coursedata::dictionaryBookArchive(core::appState().paths.dataRoot, QStringLiteral("D"));
    const QString output =
        core::appState().paths.tempFolder + QString::fromLatin1(coursedata::PronunciationTempName);
    // chopped() needs a length no greater than the text's, hence the min: "cat.wav" gives "cat",
    // and a name shorter than four characters gives an empty entry. An empty result means that
    // nothing was extracted.
    const QString wave = extract_ ? extract_(waveName.chopped(std::min<qsizetype>(4, waveName.size())),
                                             output, archive.indexPathText, archive.dataPathText, true)
                                  : QString();
    bool played = false;
    if (wave.isEmpty())
        qCWarning(lcDictionary) << "pronunciation" << waveName << "is not in the dictionary's archive";
    else if (!play_ || !play_(wave))
        qCWarning(lcDictionary) << "pronunciation" << waveName << "did not start";
    else
        played = true;
    // A link that fails leaves the name of the last wave that did start.
    if (played)
        lastWaveName_ = waveName;
    // The name is copied even when the wave did not play.
    if (core::appState().modes.designMode && toClipboard_)
        toClipboard_(waveName);
    return played;
}

// The callables hold `clips` by reference, so the player must outlive the returned object.
PronunciationLinks pronunciationLinksOn(platform::ClipPlayer& clips) {
    return PronunciationLinks(
        [](const QString& entry, const QString& output, const QString& index, const QString& data,
           bool complement) {
            return coursedata::extractJoinedFile(entry, output, index, data, complement,
                                                 coursedata::JoinedLookup::ByName);
        },
        [&clips](const QString& wave) { return clips.playaFile(wave, 0, 0, false); },
        [&clips] { clips.close(); }, platform::setClipboardText);
}

}  // namespace dictionary
