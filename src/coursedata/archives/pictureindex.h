#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "coursedata/archives/archiveindex.h"

// The page window's in-memory copy of the book's picture index: loaded once when the window
// opens, it names every page of the book and finds each page picture without opening the
// index for each page.
namespace coursedata {

struct PictureIndexEntry {
    QString name;            // the stored name, trimmed, + ".jpg", cut to 12 characters
    qint32 offset = 0;       // as stored
    qint32 splitLength = 0;  // decoded from the stored split code
    bool operator==(const PictureIndexEntry&) const = default;
};

class PictureIndex {
public:
    // Replaces the entries by the whole records of the book's index file (a trailing partial
    // record is ignored). False, and no entries, when the file cannot be read.
    bool load(const QString& nativeIndexPath);
    // Adds the records of another index file (the update pair's) after the present ones.
    bool append(const QString& nativeIndexPath);
    void clear();

    // True once `load` has read the book's index; the native path it read.
    bool holdsBookIndex() const { return holdsBookIndex_; }
    const QString& bookIndexPath() const { return bookIndexPath_; }
    // The index search over the records `load` read, with its key rules and record order (the
    // update pair's records are not searched: their entries lie in another data file). The
    // data file's length gives the last record's entry length.
    std::optional<ArchiveEntryLocation> findBookEntry(const QString& name, qint64 dataLength) const;

    const std::vector<PictureIndexEntry>& entries() const { return entries_; }
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    QStringList names() const;

private:
    void add(const std::vector<ArchiveIndexEntry>& records);

    std::vector<PictureIndexEntry> entries_;
    std::vector<ArchiveIndexEntry> bookRecords_;  // the book's index as stored, for the search
    QString bookIndexPath_;
    bool holdsBookIndex_ = false;
};

}  // namespace coursedata
