/*
 * Keeps two views of the picture index: entries with trimmed names and ".jpg" added, which name
 * the pages, and the untouched records of the book's own file, which the entry search runs on.
 * `load` replaces both views, while `append` extends only the entries, so a search cannot return a
 * location from the update pair.
 */
#include "coursedata/archives/pictureindex.h"

#include <algorithm>

#include "platform/text/texttrim.h"

namespace coursedata {

bool PictureIndex::load(const QString& nativeIndexPath) {
    clear();
    auto records = readIndexRecords(nativeIndexPath, ShortIndexLayout);
    if (!records)
        return false;
    // The entries are built first, because `records` no longer holds usable contents once it is
    // moved into `bookRecords_`.
    add(*records);
    bookRecords_ = std::move(*records);
    bookIndexPath_ = nativeIndexPath;
    holdsBookIndex_ = true;
    return true;
}

bool PictureIndex::append(const QString& nativeIndexPath) {
    const auto records = readIndexRecords(nativeIndexPath, ShortIndexLayout);
    if (!records)
        return false;
    add(*records);
    return true;
}

void PictureIndex::clear() {
    entries_.clear();
    bookRecords_.clear();
    bookIndexPath_.clear();
    holdsBookIndex_ = false;
}

std::optional<ArchiveEntryLocation> PictureIndex::findBookEntry(const QString& name,
                                                                qint64 dataLength) const {
    return searchRecords(bookRecords_, name, dataLength);
}

void PictureIndex::add(const std::vector<ArchiveIndexEntry>& records) {
    entries_.reserve(entries_.size() + records.size());
    for (const ArchiveIndexEntry& record : records) {
        const qint64 split = decodeSplitLength(record.splitCode);
        // The suffix goes on before the cut, so a ten-character name keeps only ".j" of it.
        entries_.push_back({(platform::trimSpaces(record.name) + QStringLiteral(".jpg")).left(12), record.offset,
                            static_cast<qint32>(std::clamp<qint64>(split, 0, MaxSplitLength))});
    }
}

QStringList PictureIndex::names() const {
    QStringList names;
    names.reserve(size());
    for (const PictureIndexEntry& entry : entries_)
        names.append(entry.name);
    return names;
}

}  // namespace coursedata
