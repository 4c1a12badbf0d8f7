#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

#include "coursedata/archives/archiveextraction.h"
#include "coursedata/archives/archiveindex.h"

// Archives written record by record with the format's own codec, for the cases the packers
// refuse to make (equal names, chosen split lengths, damaged records).
namespace archivefixtures {

struct RawEntry {
    QString name;
    QByteArray file;
    qint32 split;
};

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Entries in the order given, back to back from offset 1.
inline void writeRawArchive(const QString& indexPath, const QString& dataPath,
                            const std::vector<RawEntry>& entries,
                            coursedata::IndexLayout layout = coursedata::ShortIndexLayout,
                            bool complement = false) {
    QByteArray index;
    QByteArray data;
    for (const RawEntry& e : entries) {
        index.append(coursedata::encodeIndexRecord(
            {e.name, static_cast<qint32>(data.size() + 1), coursedata::encodeSplitCode(e.split)}, layout));
        data.append(coursedata::storeEntry(e.file, e.split, complement));
    }
    writeBytes(indexPath, index);
    writeBytes(dataPath, data);
}

}  // namespace archivefixtures
