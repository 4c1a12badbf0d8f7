#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class QFile;

namespace coursedata {

// One record of the short dictionary's index "DataIdx.Far" (36 bytes). Records are sorted by
// their trimmed, upper-cased word, code unit by code unit.
struct DictionaryIndexEntry {
    static constexpr int RecordSize = 36;
    static constexpr int WordWidth = 32;

    QString word;         // the English word, upper case, without its space padding
    qint32 position = 0;  // 1-based byte position of its short meaning in "DataDic.Far"
};

DictionaryIndexEntry decodeDictionaryIndexEntry(QByteArrayView record);
QByteArray encodeDictionaryIndexEntry(const DictionaryIndexEntry& entry);

// The 1-based number of the first record whose word equals the word trimmed and upper-cased;
// -1 for a blank word, a word not in the index or an unreadable index
// (Module1.FindDictionaryEntry over a given file).
qint32 findDictionaryEntry(const QString& word, const QString& indexPathText);
// The same over an index the caller has open; -1 when it is not open.
qint32 findDictionaryEntry(const QString& word, QFile& index);

// Record `record` (1-based) of an open index, in one positioned read; nothing when it cannot
// be read.
std::optional<DictionaryIndexEntry> readDictionaryIndexEntry(QFile& index, qint64 record);

}  // namespace coursedata
