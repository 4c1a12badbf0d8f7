/*
 * Packs the added files into one data file and builds the index that finds them in it. Each name
 * is first turned into the key the readers will compute, and the keys are checked and sorted
 * before any file is opened for writing. One pass in key order then reads each source, chooses its
 * split, appends the stored bytes to the data file and adds a record to an index held in memory.
 * The data file is committed first and the index saved after it. A running 1-based offset ties the
 * two together, so bytes and records must be added in the same order.
 */
#include "coursedata/archives/archivewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <algorithm>

#include "coursedata/archives/archiveextraction.h"
#include "coursedata/archives/archiveindex.h"
#include "coursedata/logging.h"
#include "platform/files/atomicsave.h"

namespace coursedata {
namespace {

// The report comes in by value and goes back with what it has gathered, so the paths already in
// `errorList` still reach the caller when a pack stops.
PackReport failed(PackReport report, const QString& why) {
    qCWarning(lcCoursedata).noquote() << "pack stopped:" << why;
    report.ok = false;
    report.error = why;
    return report;
}

// An item whose `content` is set never touches the disk, even when that content is an empty array.
// For a file, the size is tested before the read, so one too large is never loaded into memory.
std::optional<QByteArray> readSource(const PackItem& item, QString& why) {
    if (item.content)
        return item.content;
    QFile file(item.sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("cannot read %1: %2").arg(item.sourcePath, file.errorString());
        return std::nullopt;
    }
    if (file.size() > MaxDataFileLength) {
        why = QStringLiteral("%1 is too large for an archive").arg(item.sourcePath);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own: a read that breaks off just returns fewer bytes,
    // and only the comparison with the file's size shows it.
    if (bytes.size() != file.size()) {
        why = QStringLiteral("cannot read %1: %2").arg(item.sourcePath, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

JoinedArchiveWriter::JoinedArchiveWriter(IndexLayout layout, SplitRule rule, SplitPicker picker)
    : layout_(layout), rule_(rule), picker_(picker ? std::move(picker) : randomSplitPicker()) {
}

// Only the description is kept here; a source file is read in write() and must still exist then.
// write() holds pointers into `items_`, so a progress callback must not add items.
void JoinedArchiveWriter::add(PackItem item) {
    items_.push_back(std::move(item));
}

PackReport JoinedArchiveWriter::write(const QString& nativeIndexPath, const QString& nativeDataPath,
                                      const PackProgress& progress) const {
    PackReport report;
    if (static_cast<qint64>(items_.size()) > MaxIndexRecords)
        return failed(
            report,
            QStringLiteral("%1 files: an archive holds at most %2").arg(items_.size()).arg(MaxIndexRecords));

    // The readers bisect over the keys, so the records go in key order; equal keys would hide
    // every file but the first.
    std::vector<std::pair<QString, const PackItem*>> order;
    order.reserve(items_.size());
    for (const PackItem& item : items_) {
        const QString stored = item.storedName.left(layout_.nameWidth);
        // The name is cut before it is encoded, so a character beyond the record's width cannot
        // cause a refusal.
        const std::optional<QByteArray> bytes = platform::encodeTextExactly(stored, ArchiveNameCodePage);
        if (!bytes)
            return failed(
                report, QStringLiteral("the name of %1 holds characters that index names "
                                       "(Windows-1256) cannot hold: %2")
                            .arg(item.sourcePath, platform::charactersNotHeld(stored, ArchiveNameCodePage)));
        // The key of the name as the index stores it, so that two names that are written alike
        // (an Arabic and a Persian yeh, say) are seen to collide.
        const QString key = indexKey(platform::decodeText(*bytes, ArchiveNameCodePage));
        if (key.isEmpty())
            return failed(report, QStringLiteral("%1 gives a blank key").arg(item.sourcePath));
        order.emplace_back(key, &item);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    // After the sort equal keys are neighbours, so comparing each key with the one before finds
    // every collision.
    for (size_t i = 1; i < order.size(); ++i) {
        if (order[i].first == order[i - 1].first)
            return failed(
                report, QStringLiteral("%1 and %2 share the key \"%3\" (names are cut to %4 characters)")
                            .arg(order[i - 1].second->sourcePath, order[i].second->sourcePath, order[i].first)
                            .arg(layout_.nameWidth));
    }

    // Only the data file's folder is created here; the packers put the index in the same one.
    QDir().mkpath(QFileInfo(nativeDataPath).absolutePath());
    QSaveFile data(nativeDataPath);
    if (!data.open(QIODevice::WriteOnly))
        return failed(report, QStringLiteral("cannot write %1: %2").arg(nativeDataPath, data.errorString()));
    QByteArray index;
    // Entries of 100 and 50 bytes get offsets 1 and 101 and leave 151 here. A reader takes the
    // first length as 101 - 1 = 100, which holds only while records and data share one order.
    qint64 offset = 1;
    int done = 0;
    for (const auto& [key, item] : order) {
        QString why;
        const auto bytes = readSource(*item, why);
        if (!bytes) {
            data.cancelWriting();
            return failed(report, why);
        }
        // A picture that fails to load is only reported; it is packed all the same.
        if (item->testPicture && QImage::fromData(*bytes).isNull())
            report.errorList.append(item->sourcePath);
        // A file without a valid split adds neither bytes nor a record and leaves the offset
        // alone, so no gap appears between its neighbours.
        const auto split = chooseSplitLength(bytes->size(), rule_, picker_);
        if (!split) {
            qCWarning(lcCoursedata) << "not packed, too short for a split:" << item->sourcePath;
            report.errorList.append(item->sourcePath);
        } else {
            // `offset - 1` is the number of bytes written so far.
            if (offset - 1 + bytes->size() > MaxDataFileLength) {
                data.cancelWriting();
                return failed(report,
                              QStringLiteral("the data file would pass 2 GB at %1").arg(item->sourcePath));
            }
            const QByteArray stored = storeEntry(*bytes, *split, item->complement);
            if (data.write(stored) != stored.size()) {
                report.errorList.append(item->sourcePath);
                data.cancelWriting();
                return failed(report, QStringLiteral("cannot write %1 (%2): %3")
                                          .arg(nativeDataPath, item->sourcePath, data.errorString()));
            }
            index.append(encodeIndexRecord({item->storedName.left(layout_.nameWidth),
                                            static_cast<qint32>(offset), encodeSplitCode(*split)},
                                           layout_));
            offset += bytes->size();
            ++report.packed;
        }
        // Files left out are counted too, so the count reaches the total.
        if (progress)
            progress(++done, static_cast<int>(order.size()));
    }
    // Here the offset is one past the last byte, which gives the last real entry its length by the
    // usual subtraction.
    if (closingRecord_)
        index.append(encodeIndexRecord({QString(), static_cast<qint32>(offset), 0}, layout_));
    if (!data.commit())
        return failed(report, QStringLiteral("cannot write %1: %2").arg(nativeDataPath, data.errorString()));
    QString error;
    if (!platform::saveFileAtomically(nativeIndexPath, index, platform::FileAccess::Shared, &error))
        return failed(report, QStringLiteral("cannot write %1: %2").arg(nativeIndexPath, error));
    report.ok = true;
    return report;
}

}  // namespace coursedata
