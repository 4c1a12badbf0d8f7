#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

namespace coursedata {

// An offset-indexed word list (".ind"): the entry count N, N + 1 offsets (0-based byte
// positions; the last is the file's length) and the entries back to back, each followed by a
// NUL byte. Entry k runs from offset k up to one byte before offset k + 1.
//
// The file is read straight from disk, a few bytes per entry, with no cache.
class WordIndexFile {
public:
    // `pathText`: the program's path text of the file.
    explicit WordIndexFile(const QString& pathText);

    bool isOpen() const { return file_.isOpen(); }
    // N; 0 when the file cannot be read.
    qint32 entryCount() const { return count_; }

    // Entry n's text (1..N): "" for an empty entry; nothing when the entry cannot be read
    // (outside 1..N, or offsets pointing outside the file). A last entry whose end offset
    // points outside the file (lists written with N offsets only) runs to the file's end.
    std::optional<QString> readEntry(qint64 n);

    // Entries read so far through this object, and the bytes read for them.
    int entriesRead() const { return entriesRead_; }
    qint64 bytesRead() const { return bytesRead_; }

private:
    std::optional<qint32> readSlot(qint64 slot);
    std::optional<QByteArray> readAt(qint64 position, qint64 count);

    QFile file_;
    qint64 size_ = 0;
    qint32 count_ = 0;
    int entriesRead_ = 0;
    qint64 bytesRead_ = 0;
};

// The text of entry n, or "" when it is empty or cannot be read; opens and closes the file
// within the call (VelmoraDic.ReadIndexedEntry).
QString readIndexedEntry(qint64 n, const QString& pathText);

// A word file of the entries in the given order (the caller sorts them). Entries are written
// in the dictionary code page. Empty when the file would pass 2 GB.
QByteArray buildWordIndexFile(const QStringList& entries);

}  // namespace coursedata
