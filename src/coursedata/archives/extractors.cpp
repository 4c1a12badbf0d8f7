/*
 * Takes single entries out of the course's joined archives, or only finds them. Each public
 * function describes its archive as an ArchiveSource: the two file paths, the record layout,
 * whether the bytes are complemented and whether the 12-character retry applies. That description
 * goes to extractEntry, extractEntryBytes or findEntry, which do the work. The archives differ
 * only in this description, so a change to one archive's rules belongs in its source function.
 * Page pictures can also bring their own look-up, which searches an index already in memory.
 */
#include "coursedata/archives/extractors.h"

#include "core/editions/editionbehaviour.h"
#include "core/paths/pathmanager.h"
#include "coursedata/archives/archiveextraction.h"
#include "coursedata/archives/pictureindex.h"
#include "platform/files/winpath.h"

namespace coursedata {
namespace {

// Asked for at each use and not kept, so a source built after a change of edition follows the new
// one.
const core::EditionBehaviour& edition() {
    return core::currentEditionBehaviour();
}

// Both names are placed with the same `courseData` choice, so an index and its data file are
// looked for under the same rule. The closing `true` allows the 12-character retry.
ArchiveSource pictureSource(const core::PathManager& paths, const QString& indexName, const QString& dataName,
                            bool fromCourseData) {
    return {platform::resolvePath(paths.filePath(indexName, {.courseData = fromCourseData})),
            platform::resolvePath(paths.filePath(dataName, {.courseData = fromCourseData})), ShortIndexLayout,
            edition().pictureArchivesInverted, true};
}

// The parts are joined as plain text, so `dataRoot` must already end in a separator: "C:\Data\"
// and "A" give "C:\Data\123.tzh\A\".
QString courseFolder(const QString& dataRoot, const char* folder) {
    return dataRoot + QStringLiteral("123.tzh\\") + QLatin1String(folder) + u'\\';
}

// The one source here with the long layout. A layout that differs from the one used in packing
// would make the search cut the index into records at the wrong places.
ArchiveSource wordSoundSource(const QString& dataRoot, const QString& indexName, const QString& dataName) {
    const QString folder = courseFolder(dataRoot, "A");
    return {platform::resolvePath(folder + indexName), platform::resolvePath(folder + dataName),
            LongIndexLayout, edition().wordSoundArchiveInverted, false};
}

ArchiveSource dictionaryWaveSource(const QString& dataRoot, const QString& indexName, const QString& dataName) {
    const QString folder = courseFolder(dataRoot, "d");
    return {platform::resolvePath(folder + indexName), platform::resolvePath(folder + dataName),
            ShortIndexLayout, false, false};
}

// The index file was found when the window read it: only the data file is looked for.
ArchiveSource indexedPictureSource(const core::PathManager& paths, const PictureIndex& index,
                                   const QString& dataName) {
    return {index.bookIndexPath(), platform::resolvePath(paths.filePath(dataName, {.courseData = true})),
            ShortIndexLayout, edition().pictureArchivesInverted, true};
}

// The look-up holds a reference to the index, not a copy, so it must not outlive it. The callers
// below pass it straight into an extraction, while their own reference is still valid.
EntryLookup indexedPictureLookup(const PictureIndex& index) {
    return [&index](const QString& name, qint64 dataLength) { return index.findBookEntry(name, dataLength); };
}

ArchiveSource byPathSource(const QString& indexPath, const QString& dataPath) {
    return {platform::resolvePath(indexPath), platform::resolvePath(dataPath), ShortIndexLayout,
            edition().pictureArchivesInverted, true};
}

}  // namespace

QString extractArchiveEntry(const core::PathManager& paths, const QString& entryName,
                            const QString& outputPath, const QString& indexName, const QString& dataName,
                            bool fromCourseData, QString* writeFailure) {
    return extractEntry(pictureSource(paths, indexName, dataName, fromCourseData), entryName, outputPath,
                        writeFailure);
}

std::optional<QByteArray> extractArchiveEntryBytes(const core::PathManager& paths, const QString& entryName,
                                                   const QString& indexName, const QString& dataName,
                                                   bool fromCourseData) {
    return extractEntryBytes(pictureSource(paths, indexName, dataName, fromCourseData), entryName);
}

QString extractIndexedPicture(const core::PathManager& paths, const PictureIndex& index,
                              const QString& entryName, const QString& outputPath, const QString& indexName,
                              const QString& dataName) {
    // `indexName` matters only on this path. Once the book's index is in memory, its own path and
    // records are used and the name is ignored.
    if (!index.holdsBookIndex())
        return extractArchiveEntry(paths, entryName, outputPath, indexName, dataName, true);
    return extractEntry(indexedPictureSource(paths, index, dataName), entryName, outputPath,
                        indexedPictureLookup(index));
}

std::optional<QByteArray> extractIndexedPictureBytes(const core::PathManager& paths, const PictureIndex& index,
                                                     const QString& entryName, const QString& indexName,
                                                     const QString& dataName) {
    // The same choice as in extractIndexedPicture; the two must stay alike, or a picture could be
    // found in one form and missed in the other.
    if (!index.holdsBookIndex())
        return extractArchiveEntryBytes(paths, entryName, indexName, dataName, true);
    return extractEntryBytes(indexedPictureSource(paths, index, dataName), entryName, indexedPictureLookup(index));
}

QString extractContentFile(const core::PathManager& paths, const QString& entryName,
                           const QString& outputPath, const QString& indexName, const QString& dataName,
                           bool inverted) {
    return extractEntry(contentArchiveSource(paths, indexName, dataName, inverted), entryName, outputPath);
}

// The paths are settled when this is called, so a source that is kept for several entries goes on
// using the same two files. `inverted` comes from the caller and is not read from the edition
// here.
ArchiveSource contentArchiveSource(const core::PathManager& paths, const QString& indexName,
                                   const QString& dataName, bool inverted) {
    return {platform::resolvePath(paths.filePath(indexName)), platform::resolvePath(paths.filePath(dataName)),
            ShortIndexLayout, inverted, true};
}

QString extractWordSound(const QString& dataRoot, const QString& word, const QString& outputPath,
                         const QString& indexName, const QString& dataName) {
    return extractEntry(wordSoundSource(dataRoot, indexName, dataName), word, outputPath);
}

QString extractDictionaryWave(const QString& dataRoot, const QString& name, const QString& outputPath,
                              const QString& indexName, const QString& dataName) {
    return extractEntry(dictionaryWaveSource(dataRoot, indexName, dataName), name, outputPath);
}

QString extractArchiveEntryByPath(const QString& entryName, const QString& outputPath,
                                  const QString& indexPath, const QString& dataPath) {
    return extractEntry(byPathSource(indexPath, dataPath), entryName, outputPath);
}

std::optional<ArchiveEntryLocation> findContentEntry(const core::PathManager& paths, const QString& name,
                                                     const QString& indexName, const QString& dataName,
                                                     bool inverted) {
    ArchiveSource source = contentArchiveSource(paths, indexName, dataName, inverted);
    // Changes only this local copy. With the retry left on, a longer name could be answered with
    // the entry of its first 12 characters, though the caller asked about exactly that name.
    source.retryFirst12 = false;
    return findEntry(source, name);
}

// "ice-cream cone" becomes "ice cream cone" and then "icecreamcone"; letter case and other
// punctuation stay. extractWordSound searches for its word as given, so a phrase has to be turned
// into its key before that call.
QString wordSoundKey(const QString& phrase) {
    QString key = phrase;
    key.replace(u'-', u' ');
    key.remove(u' ');
    return key;
}

}  // namespace coursedata
