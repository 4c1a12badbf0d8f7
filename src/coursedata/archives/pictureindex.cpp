#include "coursedata/archives/pictureindex.h"

#include <algorithm>

#include "coursedata/archives/archiveindex.h"
#include "platform/text/texttrim.h"

namespace coursedata {

bool PictureIndex::load(const QString& nativeIndexPath) {
    entries_.clear();
    return append(nativeIndexPath);
}

bool PictureIndex::append(const QString& nativeIndexPath) {
    const auto records = readIndexRecords(nativeIndexPath, ShortIndexLayout);
    if (!records)
        return false;
    entries_.reserve(entries_.size() + records->size());
    for (const ArchiveIndexEntry& record : *records) {
        const qint64 split = decodeSplitLength(record.splitCode);
        entries_.push_back({(platform::trimSpaces(record.name) + QStringLiteral(".jpg")).left(12), record.offset,
                            static_cast<qint32>(std::clamp<qint64>(split, 0, MaxSplitLength))});
    }
    return true;
}

QStringList PictureIndex::names() const {
    QStringList names;
    names.reserve(size());
    for (const PictureIndexEntry& entry : entries_)
        names.append(entry.name);
    return names;
}

}  // namespace coursedata
