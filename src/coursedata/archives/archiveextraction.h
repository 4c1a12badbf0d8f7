#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "coursedata/archives/archiveindex.h"

// Taking one entry out of a joined archive: the part every extractor shares.
namespace coursedata {

// One archive as an extractor sees it.
struct ArchiveSource {
    QString indexPath;  // native paths
    QString dataPath;
    IndexLayout layout = ShortIndexLayout;
    bool complement = false;    // every stored byte b was written as 255 - b
    bool retryFirst12 = false;  // a name longer than 12 characters is looked up again cut to 12
    LastIndexRecord lastRecord = LastIndexRecord::Entry;
};

// Replaces every byte b by 255 - b.
void complementBytes(QByteArray& bytes);

// The stored form of a file: its last `splitLength` bytes, then the rest, complemented when
// asked. The caller keeps 0 < splitLength < length.
QByteArray storeEntry(const QByteArray& file, qint32 splitLength, bool complement);

// Looks the entry up, with the 12-character retry where the source asks for it.
std::optional<ArchiveEntryLocation> findEntry(const ArchiveSource& source, const QString& entryName);

// The entry, whole again, in memory; nothing when it is not in the index or cannot be taken out
// (data file missing or too short, damaged record), with the reason logged. Reads exactly the
// entry's bytes.
std::optional<QByteArray> extractEntryBytes(const ArchiveSource& source, const QString& entryName);

// Writes the entry, whole again, to the output path text and returns that text; "" when it is
// not in the index or cannot be taken out (as extractEntryBytes), or cannot be written. Any
// old file at the output path is deleted first, and a failed extraction leaves no output file.
QString extractEntry(const ArchiveSource& source, const QString& entryName, const QString& outputPath);

}  // namespace coursedata
