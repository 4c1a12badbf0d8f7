#include "coursedata/archives/archiveextraction.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "coursedata/logging.h"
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
                                                qint64 dataLength) {
    auto found = searchIndex(source.indexPath, entryName, source.layout, dataLength, source.lastRecord);
    if (!found && source.retryFirst12 && entryName.size() > 12)
        found =
            searchIndex(source.indexPath, entryName.left(12), source.layout, dataLength, source.lastRecord);
    return found;
}

}  // namespace

void complementBytes(QByteArray& bytes) {
    char* p = bytes.data();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i)
        p[i] = static_cast<char>(~static_cast<unsigned char>(p[i]));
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
    return findEntryIn(source, entryName, data.isFile() ? data.size() : -1);
}

std::optional<QByteArray> extractEntryBytes(const ArchiveSource& source, const QString& entryName) {
    if (platform::trimSpaces(entryName).isEmpty())
        return std::nullopt;
    QFile data(source.dataPath);
    const qint64 dataLength = data.open(QIODevice::ReadOnly) ? data.size() : -1;
    const auto at = findEntryIn(source, entryName, dataLength);
    if (!at)
        return std::nullopt;
    const qint64 splitLength = decodeSplitLength(at->splitCode);
    if (!isUsableLocation(*at, dataLength, splitLength, entryName, source))
        return std::nullopt;
    if (!data.seek(at->offset - 1)) {
        qCWarning(lcCoursedata) << "data file not readable:" << source.dataPath << data.errorString();
        return std::nullopt;
    }
    QByteArray bytes = data.read(at->entryLength);
    if (bytes.size() != at->entryLength) {
        qCWarning(lcCoursedata) << "data file ended early:" << source.dataPath << entryName;
        return std::nullopt;
    }
    if (source.complement)
        complementBytes(bytes);
    // The stored entry is the file's tail (splitLength bytes) then its head: turn it round.
    std::rotate(bytes.begin(), bytes.begin() + splitLength, bytes.end());
    return bytes;
}

QString extractEntry(const ArchiveSource& source, const QString& entryName, const QString& outputPath) {
    const QString output = platform::resolvePath(outputPath);
    if (!output.isEmpty())
        QFile::remove(output);  // a leftover that cannot be deleted is overwritten below
    if (output.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = extractEntryBytes(source, entryName);
    if (!bytes)
        return {};
    QFile out(output);
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         out.write(*bytes) == bytes->size() && out.flush();
    if (!written) {
        qCWarning(lcCoursedata) << "cannot write" << output << out.errorString();
        out.close();
        QFile::remove(output);
        return {};
    }
    return outputPath;
}

}  // namespace coursedata
