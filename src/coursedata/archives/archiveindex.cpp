#include "coursedata/archives/archiveindex.h"

#include <QFile>

#include "coursedata/logging.h"
#include "platform/records/recordreader.h"
#include "platform/records/recordwriter.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

// The index file read record by record: a look-up touches only the records it probes.
class IndexRecords {
public:
    IndexRecords(QFile& file, IndexLayout layout)
        : file_(file), layout_(layout), count_(file.size() / layout.recordSize) {}

    qint64 count() const { return count_; }

    // Record `index` (0-based); false when it cannot be read.
    bool read(qint64 index, ArchiveIndexEntry& entry) {
        if (!file_.seek(index * layout_.recordSize))
            return false;
        const QByteArray bytes = file_.read(layout_.recordSize);
        if (bytes.size() != layout_.recordSize)
            return false;
        entry = decodeIndexRecord(bytes, layout_);
        return true;
    }

private:
    QFile& file_;
    IndexLayout layout_;
    qint64 count_;
};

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

// A lower-bound bisection: it finds the lowest-numbered record with the key in about log2(N)
// probes and keeps the last probed record, so the found record is never read twice.
std::optional<ArchiveEntryLocation> searchIndex(const QString& nativeIndexPath, const QString& name,
                                                IndexLayout layout, qint64 dataLength) {
    const QString key = indexKey(name);
    if (key.isEmpty())
        return std::nullopt;

    QFile file(nativeIndexPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcCoursedata) << "index not readable:" << nativeIndexPath << file.errorString();
        return std::nullopt;
    }
    IndexRecords records(file, layout);
    const qint64 count = records.count();

    ArchiveEntryLocation found;
    qint64 low = 0;
    qint64 high = count;
    ArchiveIndexEntry candidate;
    bool haveCandidate = false;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        ArchiveIndexEntry probe;
        ++found.recordsRead;
        if (!records.read(middle, probe)) {
            qCWarning(lcCoursedata) << "index record not readable:" << nativeIndexPath << middle + 1;
            return std::nullopt;
        }
        if (QString::compare(indexKey(probe.name), key, Qt::CaseSensitive) < 0) {
            low = middle + 1;
        } else {
            high = middle;
            candidate = probe;
            haveCandidate = true;
        }
    }
    if (low >= count || !haveCandidate || indexKey(candidate.name) != key)
        return std::nullopt;

    found.recordNumber = static_cast<qint32>(low + 1);
    found.offset = candidate.offset;
    found.splitCode = candidate.splitCode;
    if (low + 1 < count) {
        ArchiveIndexEntry next;
        ++found.recordsRead;
        if (!records.read(low + 1, next))
            return std::nullopt;
        found.entryLength = qint64{next.offset} - candidate.offset;
    } else {
        found.entryLength = dataLength + 1 - candidate.offset;
    }
    return found;
}

}  // namespace coursedata
