/*
 * Finds words in a sorted file of fixed-size records by binary search, reading one record per
 * probe instead of loading the index. The overload taking a path opens the file and passes it to
 * the one taking an open file, which fetches and decodes each probe through
 * readDictionaryIndexEntry. The result is right only while the file's order matches the comparison
 * used here.
 */
#include "coursedata/dictionaryfiles/dictionaryindex.h"

#include <QFile>

#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "platform/files/fileranges.h"
#include "platform/files/winpath.h"
#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"
#include "platform/text/texttrim.h"

namespace coursedata {

DictionaryIndexEntry decodeDictionaryIndexEntry(QByteArrayView record) {
    platform::RecordReader in(record, DictionaryCodePage);
    DictionaryIndexEntry entry;
    entry.word = in.readTrimmedText(DictionaryIndexEntry::WordWidth);
    entry.position = in.readInt32();
    return entry;
}

QByteArray encodeDictionaryIndexEntry(const DictionaryIndexEntry& entry) {
    platform::RecordWriter out(DictionaryCodePage);
    out.writeText(entry.word, DictionaryIndexEntry::WordWidth);
    out.writeInt32(entry.position);
    return out.data();
}

std::optional<DictionaryIndexEntry> readDictionaryIndexEntry(QFile& index, qint64 record) {
    if (record < 1)
        return std::nullopt;
    // Record 1 starts at byte 0, record 3 at byte 72.
    const std::optional<QByteArray> bytes = platform::readFileRange(
        index, (record - 1) * DictionaryIndexEntry::RecordSize, DictionaryIndexEntry::RecordSize);
    if (!bytes)
        return std::nullopt;
    return decodeDictionaryIndexEntry(*bytes);
}

qint32 findDictionaryEntry(const QString& word, QFile& index) {
    const QString key = platform::trimSpaces(word).toUpper();
    if (key.isEmpty() || !index.isOpen())
        return -1;
    // Whole division leaves out a partial record at the end.
    const qint64 count = index.size() / DictionaryIndexEntry::RecordSize;
    const auto keyOf = [&](qint64 record) -> std::optional<QString> {
        const std::optional<DictionaryIndexEntry> entry = readDictionaryIndexEntry(index, record);
        if (!entry)
            return std::nullopt;
        return platform::trimSpaces(entry->word).toUpper();
    };
    // The first record not below the key: among equal words the lowest record wins.
    qint64 lo = 1;
    qint64 hi = count;
    // With 5 records and the key in 2 and 3, mid 3 sets hi to 2, mid 1 sets lo to 2, and mid 2
    // sets hi to 1, ending with lo at 2.
    while (lo <= hi) {
        const qint64 mid = (lo + hi) / 2;
        const std::optional<QString> probe = keyOf(mid);
        if (!probe)
            return -1;
        if (QString::compare(*probe, key, Qt::CaseSensitive) < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // When all records are below the key, lo is count + 1 and must not be read. Otherwise lo may
    // hold a greater word, so equality is still checked; a failed read compares unequal.
    if (lo > count || keyOf(lo) != key)
        return -1;
    return static_cast<qint32>(lo);
}

qint32 findDictionaryEntry(const QString& word, const QString& indexPathText) {
    if (platform::trimSpaces(word).isEmpty())
        return -1;
    QFile file(platform::resolvePath(indexPathText));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    return findDictionaryEntry(word, file);
}

}  // namespace coursedata
