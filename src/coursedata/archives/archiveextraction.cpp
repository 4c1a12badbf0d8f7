#include "coursedata/archives/archiveextraction.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "coursedata/logging.h"
#include "platform/files/fileranges.h"
#include "platform/files/keptfiles.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

// The checks the index itself cannot guarantee: a damaged or foreign index must not make us
// read outside the data file or split an entry at an impossible point.
bool isUsableLocation(const ArchiveEntryLocation& at, qint64 dataLength, qint64 splitLength,
                      const QString& entryName, const ArchiveSource& source) {
    QString why;
    if (dataLength < 0)
        why = QStringLiteral("the data file is missing");
    else if (at.offset < 1)
        why = QStringLiteral("offset %1 is before the data file").arg(at.offset);
    else if (at.entryLength < 2)
        why = QStringLiteral("entry length %1 is too short").arg(at.entryLength);
    else if (at.offset - 1 + at.entryLength > dataLength)
        why = QStringLiteral("the entry ends past the data file (%1 bytes)").arg(dataLength);
    else if (splitLength < 1 || splitLength >= at.entryLength)
        why = QStringLiteral("split length %1 is outside 1..%2").arg(splitLength).arg(at.entryLength - 1);
    if (why.isEmpty())
        return true;
    qCWarning(lcCoursedata).noquote()
        << "archive entry" << entryName << "of" << source.indexPath << "not extracted:" << why;
    return false;
}

std::optional<ArchiveEntryLocation> findEntryIn(const ArchiveSource& source, const QString& entryName,
                                                qint64 dataLength, const EntryLookup& lookup) {
    auto found = lookup(entryName, dataLength);
    if (!found && source.retryFirst12 && entryName.size() > 12)
        found = lookup(entryName.left(12), dataLength);
    return found;
}

EntryLookup indexFileLookup(const ArchiveSource& source) {
    return [&source](const QString& name, qint64 dataLength) {
        return searchIndex(source.indexPath, name, source.layout, dataLength, source.lastRecord);
    };
}

// The stored entry is the file's tail (splitLength bytes) then its head. The two parts are
// copied in the order they are stored, each to its place in the output (the tail after the
// head), so that the data file is read straight through: on a cold cache one read-ahead
// serves both.
bool copyEntry(const platform::RawFile& data, const ArchiveEntryLocation& at, qint64 splitLength,
               const ArchiveSource& source, const QString& entryName, const platform::RawFile& out,
               const QString& output, QString* writeFailure) {
    const qint64 stored = at.offset - qint64{1};
    const qint64 head = at.entryLength - splitLength;
    platform::ChunkTransform transform = nullptr;
    if (source.complement)
        transform = &complementBytes;
    QString error;
    platform::RangeCopy copied = platform::copyFileRange(data, stored, splitLength, out, head, transform, &error);
    if (copied == platform::RangeCopy::Copied)
        copied = platform::copyFileRange(data, stored + splitLength, head, out, 0, transform, &error);
    switch (copied) {
        case platform::RangeCopy::Copied: return true;
        case platform::RangeCopy::SourceEnded:
            qCWarning(lcCoursedata) << "data file ended early:" << source.dataPath << entryName;
            return false;
        case platform::RangeCopy::ReadFailed:
            qCWarning(lcCoursedata) << "data file not readable:" << source.dataPath << error;
            return false;
        case platform::RangeCopy::WriteFailed:
            qCWarning(lcCoursedata) << "cannot write" << output << error;
            if (writeFailure)
                *writeFailure = error;
            return false;
    }
    return false;
}

}  // namespace

void complementBytes(char* bytes, qsizetype count) {
    // Eight bytes at a time: every byte of a complemented archive's entries passes here.
    qsizetype i = 0;
    for (; i + 8 <= count; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        word = ~word;
        std::memcpy(bytes + i, &word, sizeof word);
    }
    for (; i < count; ++i)
        bytes[i] = static_cast<char>(~static_cast<unsigned char>(bytes[i]));
}

void complementBytes(QByteArray& bytes) {
    complementBytes(bytes.data(), bytes.size());
}

QByteArray storeEntry(const QByteArray& file, qint32 splitLength, bool complement) {
    const qsizetype head = file.size() - splitLength;
    QByteArray stored;
    stored.reserve(file.size());
    stored.append(file.constData() + head, splitLength);
    stored.append(file.constData(), head);
    if (complement)
        complementBytes(stored);
    return stored;
}

std::optional<ArchiveEntryLocation> findEntry(const ArchiveSource& source, const QString& entryName) {
    const QFileInfo data(source.dataPath);
    return findEntryIn(source, entryName, data.isFile() ? data.size() : -1, indexFileLookup(source));
}

QString extractEntry(const ArchiveSource& source, const QString& entryName, const QString& outputPath,
                     QString* writeFailure) {
    return extractEntry(source, entryName, outputPath, indexFileLookup(source), writeFailure);
}

std::optional<QByteArray> extractEntryBytes(const ArchiveSource& source, const QString& entryName) {
    return extractEntryBytes(source, entryName, indexFileLookup(source));
}

std::optional<QByteArray> extractEntryBytes(const ArchiveSource& source, const QString& entryName,
                                            const EntryLookup& lookup) {
    if (platform::trimSpaces(entryName).isEmpty())
        return std::nullopt;
    const platform::KeptOpenFile data = platform::openKeptForReading(source.dataPath);
    const qint64 dataLength = data.file ? data.size : -1;
    const auto at = findEntryIn(source, entryName, dataLength, lookup);
    if (!at)
        return std::nullopt;
    const qint64 splitLength = decodeSplitLength(at->splitCode);
    if (!isUsableLocation(*at, dataLength, splitLength, entryName, source))
        return std::nullopt;
    // The stored entry is the file's tail (splitLength bytes) then its head: each part is read
    // straight to its place in one buffer, in the order they are stored.
    const qint64 stored = at->offset - qint64{1};
    const qint64 head = at->entryLength - splitLength;
    QByteArray bytes(at->entryLength, Qt::Uninitialized);
    if (!platform::readFileRangeInto(*data.file, stored, splitLength, bytes.data() + head) ||
        !platform::readFileRangeInto(*data.file, stored + splitLength, head, bytes.data())) {
        qCWarning(lcCoursedata) << "data file ended early or not readable:" << source.dataPath << entryName;
        return std::nullopt;
    }
    if (source.complement)
        complementBytes(bytes);
    return bytes;
}

QString extractEntry(const ArchiveSource& source, const QString& entryName, const QString& outputPath,
                     const EntryLookup& lookup, QString* writeFailure) {
    const QString output = platform::resolvePath(outputPath);
    if (output.isEmpty())
        return {};
    // Whatever stops the extraction leaves no old file at the output path. The new file
    // replaces an old one only once the entry is known to be good, in the same open where no
    // old one is there (the common case: callers remove the output after use).
    const auto fail = [&output] {
        QFile::remove(output);
        return QString();
    };
    if (platform::trimSpaces(entryName).isEmpty())
        return fail();

    // The data file stays open from one extraction to the next while its path names it.
    const platform::KeptOpenFile data = platform::openKeptForReading(source.dataPath);
    const qint64 dataLength = data.file ? data.size : -1;
    const auto at = findEntryIn(source, entryName, dataLength, lookup);
    if (!at)
        return fail();
    const qint64 splitLength = decodeSplitLength(at->splitCode);
    if (!isUsableLocation(*at, dataLength, splitLength, entryName, source))
        return fail();

    platform::RawFile out = platform::RawFile::createReplacing(output);
    if (!out.isOpen()) {
        qCWarning(lcCoursedata) << "cannot write" << output << out.errorString();
        if (writeFailure)
            *writeFailure = out.errorString();
        return fail();
    }
    if (!copyEntry(*data.file, *at, splitLength, source, entryName, out, output, writeFailure)) {
        out.close();
        return fail();
    }
    return outputPath;
}

}  // namespace coursedata
