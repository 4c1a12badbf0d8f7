#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "coursedata/archives/archiveextraction.h"
#include "coursedata/archives/archiveindex.h"

namespace core {
class PathManager;
}

// The five extractors of the course data. They share one contract: (entry name, output path,
// index name, data name) gives the output path, or "" when the entry is not in the index or
// cannot be taken out. Each deletes an old file at the output path first; the caller deletes
// the output after use.
namespace coursedata {

class PictureIndex;

// The book's picture and sound archive (ArchiveIndexName + ArchiveDataName, or the update pair,
// those names with "u" appended, with fromCourseData False). Entry name without extension.
// Complemented in edition 7. `writeFailure` as for extractEntry: why an entry that is there
// could not be written.
QString extractArchiveEntry(const core::PathManager& paths, const QString& entryName,
                            const QString& outputPath, const QString& indexName, const QString& dataName,
                            bool fromCourseData, QString* writeFailure = nullptr);
// The same entry taken out into memory; nothing when the archive lacks it or it cannot be
// taken out.
std::optional<QByteArray> extractArchiveEntryBytes(const core::PathManager& paths, const QString& entryName,
                                                   const QString& indexName, const QString& dataName,
                                                   bool fromCourseData);

// `FormMain.LoadData`: a page picture of the book's own archive, as extractArchiveEntry with
// fromCourseData True, but looked up in the picture index the page window holds in memory
// rather than in the index file. An index that never read the book's index (a window opened
// in design mode) sends the look-up to the file.
QString extractIndexedPicture(const core::PathManager& paths, const PictureIndex& index,
                              const QString& entryName, const QString& outputPath, const QString& indexName,
                              const QString& dataName);

// The same page picture taken out into memory; nothing when the archive lacks it or it cannot
// be taken out.
std::optional<QByteArray> extractIndexedPictureBytes(const core::PathManager& paths, const PictureIndex& index,
                                                     const QString& entryName, const QString& indexName,
                                                     const QString& dataName);

// The course text archive ("index.COX" + "Joined.COD"). Entry name with extension.
// Complemented when `inverted` (the edition's `InvertedArchive`, as the caller has it now).
QString extractContentFile(const core::PathManager& paths, const QString& entryName,
                           const QString& outputPath, const QString& indexName, const QString& dataName,
                           bool inverted);
// That archive as extractContentFile finds it, its two files placed now: for taking several
// entries out with extractEntryBytes without placing the files again for each.
ArchiveSource contentArchiveSource(const core::PathManager& paths, const QString& indexName,
                                   const QString& dataName, bool inverted);

// The word-sound archive under the course data folder `dataRoot` + "123.tzh\A\" (72-byte
// records, no 12-character retry). Complemented in editions 7 and 14.
QString extractWordSound(const QString& dataRoot, const QString& word, const QString& outputPath,
                         const QString& indexName, const QString& dataName);

// The dictionary-wave archive under the course data folder `dataRoot` + "123.tzh\d\" (no
// retry, never complemented).
QString extractDictionaryWave(const QString& dataRoot, const QString& name, const QString& outputPath,
                              const QString& indexName, const QString& dataName);

// Both archive files by their path texts (the workbench's export). Complemented in edition 7.
QString extractArchiveEntryByPath(const QString& entryName, const QString& outputPath,
                                  const QString& indexPath, const QString& dataPath);

// The look-up behind extractContentFile, over the same files and with the same key rules,
// but for exactly the given name (the 12-character retry belongs to the extractors). The
// data file gives the last record's length.
std::optional<ArchiveEntryLocation> findContentEntry(const core::PathManager& paths, const QString& name,
                                                     const QString& indexName, const QString& dataName,
                                                     bool inverted);

// The key under which a phrase is packed in the word-sound archive: every "-" turned into a
// space, then every space removed.
QString wordSoundKey(const QString& phrase);

}  // namespace coursedata
