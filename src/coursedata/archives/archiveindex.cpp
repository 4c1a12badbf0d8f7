#include "coursedata/archives/archiveindex.h"

#include <algorithm>

#include <QFile>

#include "coursedata/logging.h"
#include "platform/files/fileranges.h"
#include "platform/files/keptfiles.h"
#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"
#include "platform/text/namematching.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

// The entry of record `index` (0-based, already read as `record`): its length runs to the next
// record's offset, or to the end of the data file after the last record.
template <class RecordAt>
std::optional<ArchiveEntryLocation> locate(qint64 index, const ArchiveIndexEntry& record, qint64 count,
                                           qint64 dataLength, ArchiveEntryLocation found, RecordAt recordAt) {
    found.recordNumber = static_cast<qint32>(index + 1);
    found.offset = record.offset;
    found.splitCode = record.splitCode;
    if (index + 1 < count) {
        ArchiveIndexEntry next;
        ++found.recordsRead;
        if (!recordAt(index + 1, next))
            return std::nullopt;
        found.entryLength = qint64{next.offset} - record.offset;
    } else {
        found.entryLength = dataLength + 1 - record.offset;
    }
    return found;
}

// A lower-bound bisection over records 0..searched-1 of `count`, each read by `recordAt` (false
// when it cannot be read): it finds the lowest-numbered record with the key in about log2(N)
// probes and keeps the last probed record, so the found record is never read twice. Where the
// last record only closes the index, it is left out of the search (`searched` is count - 1)
// and only ends the entry before it.
template <class RecordAt>
std::optional<ArchiveEntryLocation> bisect(const QString& key, qint64 searched, qint64 count, qint64 dataLength,
                                           RecordAt recordAt) {
    ArchiveEntryLocation found;
    qint64 low = 0;
    qint64 high = searched;
    ArchiveIndexEntry candidate;
    bool haveCandidate = false;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        ArchiveIndexEntry probe;
        ++found.recordsRead;
        if (!recordAt(middle, probe))
            return std::nullopt;
        if (QString::compare(indexKey(probe.name), key, Qt::CaseSensitive) < 0) {
            low = middle + 1;
        } else {
            high = middle;
            candidate = probe;
            haveCandidate = true;
        }
    }
    if (low >= searched || !haveCandidate || indexKey(candidate.name) != key)
        return std::nullopt;
    return locate(low, candidate, count, dataLength, found, recordAt);
}

// The first record, in file order, whose name matches `name` by the program's name rule.
template <class RecordAt>
std::optional<ArchiveEntryLocation> scan(const QString& name, qint64 searched, qint64 count,
                                         qint64 dataLength, RecordAt recordAt) {
    const QString wanted = platform::nameMatchKey(platform::trimSpaces(name));
    ArchiveEntryLocation found;
    for (qint64 index = 0; index < searched; ++index) {
        ArchiveIndexEntry record;
        ++found.recordsRead;
        if (!recordAt(index, record))
            return std::nullopt;
        if (platform::nameMatchKey(platform::trimSpaces(record.name)) == wanted)
            return locate(index, record, count, dataLength, found, recordAt);
    }
    return std::nullopt;
}

// The bisection finds a name in the order Windows sorted the records, where the two forms of
// kaf are two letters far apart (and the index holds whichever the course's author typed); a
// name written with the other form is then looked for record by record. Names without a letter
// of two forms (nearly all) cost the bisection only.
template <class RecordAt>
std::optional<ArchiveEntryLocation> search(const QString& name, qint64 searched, qint64 count,
                                           qint64 dataLength, RecordAt recordAt) {
    if (auto found = bisect(indexKey(name), searched, count, dataLength, recordAt))
        return found;
    if (!platform::holdsTwoFormLetter(name))
        return std::nullopt;
    return scan(name, searched, count, dataLength, recordAt);
}

// The records searched of `count`: an index's last record that only closes the index is never
// found, so an index of one such record holds no entry.
qint64 searchedRecords(qint64 count, LastIndexRecord lastRecord) {
    return lastRecord == LastIndexRecord::ClosesIndex ? std::max<qint64>(0, count - 1) : count;
}

// The longest index of either layout that any reader of ours takes; a longer file is not kept.
constexpr qint64 MaxKeptIndexBytes = qint64{MaxIndexRecords} * LongIndexLayout.recordSize;

// The search over the bytes of a whole index file in memory.
std::optional<ArchiveEntryLocation> searchIndexBytes(const QByteArray& bytes, const QString& name,
                                                     IndexLayout layout, qint64 dataLength,
                                                     LastIndexRecord lastRecord) {
    const auto recordAt = [&](qint64 index, ArchiveIndexEntry& entry) {
        entry = decodeIndexRecord(QByteArrayView(bytes).sliced(index * layout.recordSize, layout.recordSize),
                                  layout);
        return true;
    };
    const qint64 count = bytes.size() / layout.recordSize;
    return search(name, searchedRecords(count, lastRecord), count, dataLength, recordAt);
}

}  // namespace

QByteArray encodeIndexRecord(const ArchiveIndexEntry& entry, IndexLayout layout) {
    platform::RecordWriter writer(ArchiveNameCodePage);
    writer.writeText(entry.name, layout.nameWidth);
    writer.writeInt32(entry.offset);
    writer.writeInt32(entry.splitCode);
    return writer.data();
}

ArchiveIndexEntry decodeIndexRecord(QByteArrayView record, IndexLayout layout) {
    platform::RecordReader reader(record, ArchiveNameCodePage);
    ArchiveIndexEntry entry;
    entry.name = reader.readTrimmedText(layout.nameWidth);
    entry.offset = reader.readInt32();
    entry.splitCode = reader.readInt32();
    return entry;
}

QString indexKey(const QString& name) {
    // Windows compared the names as its code page decodes them, where byte 0xED is the Arabic
    // yeh; we read that byte as the Persian yeh, which sorts after letters that the Arabic
    // one sorts before. Keys take the Arabic yeh so that indexes written on Windows and here
    // keep one order, and a name typed with either yeh finds its entry.
    QString key = platform::trimSpaces(name).toUpper();
    key.replace(QChar(0x06CC), QChar(0x064A));
    return key;
}

std::optional<std::vector<ArchiveIndexEntry>> readIndexRecords(const QString& nativeIndexPath,
                                                               IndexLayout layout) {
    QFile file(nativeIndexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcCoursedata) << "index not readable:" << nativeIndexPath << file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const qsizetype count = bytes.size() / layout.recordSize;
    if (bytes.size() % layout.recordSize != 0)
        qCWarning(lcCoursedata) << "index ends in a partial record, ignored:" << nativeIndexPath;
    std::vector<ArchiveIndexEntry> entries;
    entries.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        entries.push_back(decodeIndexRecord(
            QByteArrayView(bytes).sliced(i * layout.recordSize, layout.recordSize), layout));
    return entries;
}

std::optional<ArchiveEntryLocation> searchIndex(const QString& nativeIndexPath, const QString& name,
                                                IndexLayout layout, qint64 dataLength,
                                                LastIndexRecord lastRecord) {
    if (indexKey(name).isEmpty())
        return std::nullopt;
    if (const auto kept = platform::keptBytesOf(nativeIndexPath))
        return searchIndexBytes(*kept, name, layout, dataLength, lastRecord);

    const platform::RawFile file = platform::RawFile::openForReading(nativeIndexPath);
    if (!file.isOpen()) {
        qCDebug(lcCoursedata) << "index not readable:" << nativeIndexPath << file.errorString();
        return std::nullopt;
    }
    // An index whose times have settled is read whole, in one read, and kept: the next look-ups
    // in it cost one stat. One written moments ago (or too long to be an index) is probed.
    const qint64 readAt = platform::nowNs();
    if (file.size() <= MaxKeptIndexBytes && file.stamp().settledAt(readAt)) {
        if (const auto bytes = platform::readFileRange(file, 0, file.size())) {
            platform::keepBytesOf(nativeIndexPath, file.stamp(), readAt, *bytes);
            return searchIndexBytes(*bytes, name, layout, dataLength, lastRecord);
        }
    }
    // Each probe is one positioned read of its record.
    const auto recordAt = [&](qint64 index, ArchiveIndexEntry& entry) {
        const auto bytes = platform::readFileRange(file, index * layout.recordSize, layout.recordSize);
        if (!bytes) {
            qCWarning(lcCoursedata) << "index record not readable:" << nativeIndexPath << index + 1;
            return false;
        }
        entry = decodeIndexRecord(*bytes, layout);
        return true;
    };
    return search(name, searchedRecords(file.size() / layout.recordSize, lastRecord),
                  file.size() / layout.recordSize, dataLength, recordAt);
}

std::optional<ArchiveEntryLocation> searchRecords(const std::vector<ArchiveIndexEntry>& records,
                                                  const QString& name, qint64 dataLength) {
    if (indexKey(name).isEmpty())
        return std::nullopt;
    const auto recordAt = [&](qint64 index, ArchiveIndexEntry& entry) {
        entry = records[static_cast<size_t>(index)];
        return true;
    };
    const auto count = static_cast<qint64>(records.size());
    return search(name, count, count, dataLength, recordAt);
}

}  // namespace coursedata
