#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The dictionary's joined archives (VelmoraDic): the article pages and the word sounds. Their
// index records are 20 bytes long, and the index's last record only closes the entry before it.
namespace coursedata {

// The two ways the dictionary names an entry.
enum class JoinedLookup {
    ByName,  // every "_" of the name is looked up as "-"; a name not in the index answers 0
    ByPath,  // the name as given; a name not in the index answers -1
};

// An index record as the dictionary finds it.
struct JoinedEntry {
    // 1 or more: the first record of the run of records with the name. 0: not found (ByName).
    // -1: a blank name, or not found (ByPath).
    qint32 record = 0;
    qint32 position = 0;      // 1-based position of the stored entry in the data file
    qint32 splitCode = 0;     // the stored split value
    qint64 storedLength = 0;  // the next record's position minus this one's
};

// Looks the trimmed, upper-cased name up in the index given by its path text
// (VelmoraDic.FindJoinedEntry and FindJoinedEntryByPath). Reads about log2 R records.
JoinedEntry findJoinedEntry(const QString& entryName, const QString& indexPathText, JoinedLookup lookup);

// Takes one entry out of the archive pair given by its path texts, every byte complemented
// when `complement` is set (VelmoraDic.ExtractJoinedFile and ExtractJoinedFileByPath): the
// output path, or "" when the entry is not there, cannot be taken out or written. An old
// output file is deleted first, and a failed extraction leaves none.
QString extractJoinedFile(const QString& entryName, const QString& outputPath, const QString& indexPathText,
                          const QString& dataPathText, bool complement, JoinedLookup lookup);

// The same entry in memory; nothing when it is not there or cannot be taken out.
std::optional<QByteArray> readJoinedFile(const QString& entryName, const QString& indexPathText,
                                         const QString& dataPathText, bool complement, JoinedLookup lookup);

}  // namespace coursedata
