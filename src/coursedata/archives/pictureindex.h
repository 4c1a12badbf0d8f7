#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The page window's in-memory copy of the book's picture index: loaded once when the window
// opens, it names every page of the book without opening the index for each page.
namespace coursedata {

struct PictureIndexEntry {
    QString name;            // the stored name, trimmed, + ".jpg", cut to 12 characters
    qint32 offset = 0;       // as stored
    qint32 splitLength = 0;  // decoded from the stored split code
    bool operator==(const PictureIndexEntry&) const = default;
};

class PictureIndex {
public:
    // Replaces the entries by the whole records of the index file (a trailing partial record is
    // ignored). False, and no entries, when the file cannot be read.
    bool load(const QString& nativeIndexPath);
    // Adds the records of another index file (the update pair's) after the present ones.
    bool append(const QString& nativeIndexPath);
    void clear() { entries_.clear(); }

    const std::vector<PictureIndexEntry>& entries() const { return entries_; }
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    QStringList names() const;

private:
    std::vector<PictureIndexEntry> entries_;
};

}  // namespace coursedata
