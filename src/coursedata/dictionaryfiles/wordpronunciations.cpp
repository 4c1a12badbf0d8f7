/*
 * Turns a word into a wave file on disk and, when asked, starts playing it. The entry number found
 * in the word list also picks the record of the wave-name file, so the two files must keep the
 * same order. The name read there is what the extractor looks for in the book's archive pair. A
 * step that finds nothing ends the chain with an empty wave path.
 */
#include "coursedata/dictionaryfiles/wordpronunciations.h"

#include <QFile>

#include "core/paths/pathmanager.h"
#include "coursedata/archives/archiveformat.h"
#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/logging.h"
#include "platform/files/fileranges.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

constexpr int WaveNameSize = 8;

}  // namespace

DictionaryArchivePaths dictionaryBookArchive(const QString& dataRoot, const QString& bookFolder) {
    // The root is joined as it stands, so it must end with a separator.
    const QString folder = dataRoot + QStringLiteral("123.tzh\\") + bookFolder + u'\\';
    return {folder + QString::fromLatin1(WordPronunciations::ArchiveIndexName),
            folder + QString::fromLatin1(WordPronunciations::ArchiveDataName)};
}

QString readWaveNameRecord(const QString& pathText, qint64 n) {
    QFile file(platform::resolvePath(pathText));
    if (n < 1 || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // Records have no header or separators: n = 3 reads bytes 16 to 23.
    const std::optional<QByteArray> bytes =
        platform::readFileRange(file, (n - 1) * WaveNameSize, WaveNameSize);
    return bytes ? bytesToText(*bytes) : QString();
}

// The path manager is kept by reference and must outlive this object.
WordPronunciations::WordPronunciations(const core::PathManager& paths, JoinedFileExtractor extract,
                                       SoundStarter play)
    : paths_(paths), extract_(std::move(extract)), play_(std::move(play)) {
}

qint32 WordPronunciations::findPronouncedWord(const QString& word) const {
    // Upper-cased because the search upper-cases the entries and asks for exact equality.
    const QString key = platform::trimSpaces(word).toUpper();
    if (key.isEmpty())
        return 0;
    const QString words = paths_.filePath(QString::fromLatin1(WordFileName), {.courseData = true});
    const QString fallback = paths_.filePath(QString::fromLatin1(FallbackWordFileName), {.courseData = true});
    IndexedWordResult result = findIndexedWord(key, words, true, CompareMode::Binary, fallback);
    // The second search takes another path through the list, for words placed by collation rather
    // than by code unit. It widens the path, not the match: the entry must still equal the key.
    if (!result.found)
        result = findIndexedWord(key, words, true, CompareMode::Text, fallback);
    // A failed search also leaves an entry number, that of its last probe, so `found` decides.
    return result.found && result.entry > 0 ? result.entry : 0;
}

PronunciationResult WordPronunciations::playWordPronunciation(const QString& word, bool play,
                                                              const QString& bookFolder,
                                                              const PronunciationFolders& folders) const {
    PronunciationResult result;
    const qint32 entry = findPronouncedWord(word);
    if (entry < 1)
        return result;
    const QString waveName = readWaveNameRecord(
        paths_.filePath(QString::fromLatin1(WaveNameFileName), {.courseData = true}), entry);
    if (waveName.isEmpty()) {
        qCWarning(lcCoursedata) << "no wave name for" << word << "entry" << entry;
        return result;
    }
    const DictionaryArchivePaths archive = dictionaryBookArchive(folders.dataRoot, bookFolder);
    // One fixed name, so each extraction into the same temp folder uses the same output path.
    const QString output = folders.tempFolder + QString::fromLatin1(PronunciationTempName);
    // Calling an empty std::function would throw; without an extractor the path stays empty.
    if (extract_)
        result.wavePath = extract_(waveName, output, archive.indexPathText, archive.dataPathText, true);
    if (result.wavePath.isEmpty() || !play)
        return result;
    if (!play_) {
        qCWarning(lcCoursedata) << "no sound player given; not playing" << result.wavePath;
        // The extracted path is still returned, with `played` false.
        return result;
    }
    result.played = play_(result.wavePath);
    return result;
}

}  // namespace coursedata
