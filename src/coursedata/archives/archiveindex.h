#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

#include "coursedata/archives/archiveformat.h"

// The index file of a joined archive: fixed-length records sorted by their key, searched by
// bisection. An index whose times have settled is read whole once and searched in memory
// while it stays unchanged; one just written is searched straight from the file, one
// positioned read per probe.
namespace coursedata {

// One index record (ArchiveIndexEntry, or LongArchiveIndexEntry in the long layout).
struct ArchiveIndexEntry {
    QString name;       // the stored name without its space padding
    qint32 offset = 0;  // 1-based position of the stored entry in the data file
    qint32 splitCode = 0;
    bool operator==(const ArchiveIndexEntry&) const = default;
};

// What an index's last record stands for.
enum class LastIndexRecord {
    Entry,        // an entry of its own, running to the end of the data file
    ClosesIndex,  // only the end of the entry before it; it is never found (the dictionary's archives)
};

// A found entry.
struct ArchiveEntryLocation {
    qint32 recordNumber = 0;  // 1-based
    qint32 offset = 0;
    qint32 splitCode = 0;
    qint64 entryLength = 0;  // up to the next record's offset, or to the end of the data file
    int recordsRead = 0;     // index records read by the search
};

QByteArray encodeIndexRecord(const ArchiveIndexEntry& entry, IndexLayout layout);
ArchiveIndexEntry decodeIndexRecord(QByteArrayView record, IndexLayout layout);

// The key by which records are sorted and searched: the name trimmed of spaces, upper-cased,
// in the order Windows gave its code page's letters (the Persian yeh as the Arabic yeh).
QString indexKey(const QString& name);

// Every whole record of the index file, in file order; a trailing partial record is ignored.
// Nothing when the file cannot be read.
std::optional<std::vector<ArchiveIndexEntry>> readIndexRecords(const QString& nativeIndexPath,
                                                               IndexLayout layout);

// Finds the first record whose key equals the name's key; a name holding a letter of two forms
// (yeh, kaf) also finds a record written with the other form (platform/text/namematching.h).
// `dataLength` (the data file's length) gives the last record's entry length where that record
// is an entry. Nothing for a blank name (the index is not opened), a missing or empty index, or
// a name that is not in it. A look-up in an index kept from an earlier one costs one stat.
std::optional<ArchiveEntryLocation> searchIndex(const QString& nativeIndexPath, const QString& name,
                                                IndexLayout layout, qint64 dataLength,
                                                LastIndexRecord lastRecord = LastIndexRecord::Entry);

// The same search over the records of an index already in memory, in file order.
std::optional<ArchiveEntryLocation> searchRecords(const std::vector<ArchiveIndexEntry>& records,
                                                  const QString& name, qint64 dataLength);

}  // namespace coursedata
