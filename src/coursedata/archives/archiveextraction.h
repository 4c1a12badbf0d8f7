#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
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
void complementBytes(char* bytes, qsizetype count);

// The stored form of a file: its last `splitLength` bytes, then the rest, complemented when
// asked. The caller keeps 0 < splitLength < length.
QByteArray storeEntry(const QByteArray& file, qint32 splitLength, bool complement);

// Looks the entry up, with the 12-character retry where the source asks for it.
std::optional<ArchiveEntryLocation> findEntry(const ArchiveSource& source, const QString& entryName);

// Writes the entry, whole again, to the output path text and returns that text; "" when it is
// not in the index or cannot be taken out (data file missing or too short, damaged record),
// with the reason logged. Any old file at the output path is deleted (one that cannot be
// deleted is overwritten), and a failed extraction leaves no output file. The entry's two
// stored parts are copied from the data file to the output file in turn, by the kernel or
// through a small buffer (complemented on the way), never read whole into memory. The index
// and the data file are kept from one extraction to the next while they stay the same
// (platform/files/keptfiles.h), so an extraction from an archive used before costs a stat of
// each besides the copy. Where the entry is there but the output file cannot be written (its
// folder cannot be made again, a full or read-only disk), `writeFailure`, when given, gets why.
QString extractEntry(const ArchiveSource& source, const QString& entryName, const QString& outputPath,
                     QString* writeFailure = nullptr);

// The entry, whole again, in memory; nothing when it is not in the index or cannot be taken out
// (data file missing or too short, damaged record), with the reason logged. Reads exactly the
// entry's bytes, each part with one positioned read, from the data file kept open as for
// extractEntry.
std::optional<QByteArray> extractEntryBytes(const ArchiveSource& source, const QString& entryName);

// A look-up of a name given the data file's length (-1 when it is missing), which the last
// record's entry runs up to.
using EntryLookup =
    std::function<std::optional<ArchiveEntryLocation>(const QString& name, qint64 dataLength)>;

// The same with the look-up done by the caller in place of the search of `source.indexPath`
// (the page window's picture index in memory); the source's 12-character retry still applies.
QString extractEntry(const ArchiveSource& source, const QString& entryName, const QString& outputPath,
                     const EntryLookup& lookup, QString* writeFailure = nullptr);
std::optional<QByteArray> extractEntryBytes(const ArchiveSource& source, const QString& entryName,
                                            const EntryLookup& lookup);

}  // namespace coursedata
