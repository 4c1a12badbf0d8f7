/*
 * Reads a file's version either from the binary version resource of a Windows file or from a
 * "Version=" line of text, and gives it as a record or as dotted text. getFileVersionRecord
 * chooses the source: the caller's flag forces the text line, otherwise the resource is tried
 * first and a DEP file may fall back to its line. The resource bytes pass through PeResources to
 * fixedFileInfo, which returns nothing at the first mismatch. The text line passes from
 * readVersionLine to parseVersionText.
 */
#include "core/system/fileversion.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <optional>

#include "core/logging.h"
#include "core/system/pathtext.h"
#include "platform/files/winpath.h"
#include "platform/records/recordreader.h"
#include "platform/text/codepages.h"
#include "platform/winlib/peresources.h"

namespace core {

namespace {

constexpr quint32 FixedInfoSignature = 0xFEEF04BD;
// Thirteen 32-bit fields, one for each u32() read in fixedFileInfo; the two must change together.
constexpr qsizetype FixedInfoSize = 13 * 4;

bool isDepFile(const QString& path) {
    return getFileExtension(path).compare(QLatin1String("DEP"), Qt::CaseInsensitive) == 0;
}

// The fixed file information of a VS_VERSIONINFO block: its header (length, value length,
// type), the key "VS_VERSION_INFO" in UTF-16 with its NUL, padding to 32 bits, then the value.
std::optional<FileVersionRecord> fixedFileInfo(const QByteArray& block) {
    platform::RecordReader header(block);
    header.skip(2);  // length of the whole block
    const quint16 valueLength = static_cast<quint16>(header.readInt16());
    header.skip(2);  // type
    QString key;
    for (;;) {
        const quint16 c = static_cast<quint16>(header.readInt16());
        // Tested before the character is used, so a block that ends inside the key gives nothing.
        if (!header.ok())
            return std::nullopt;
        if (c == 0)
            break;
        key.append(QChar(c));
    }
    if (key != QLatin1String("VS_VERSION_INFO") || valueLength < FixedInfoSize)
        return std::nullopt;
    // Rounds up to a multiple of 4 counted from the start of the block: 6 header bytes and 32 key
    // bytes end at 38, so the value starts at 40.
    const qsizetype value = (header.position() + 3) & ~qsizetype(3);
    // The stated value length has passed, but the block itself may still be shorter, and sliced
    // needs the whole range to lie inside it.
    if (value + FixedInfoSize > block.size())
        return std::nullopt;

    platform::RecordReader r(QByteArrayView(block).sliced(value, FixedInfoSize));
    const auto u32 = [&r] { return static_cast<quint32>(r.readInt32()); };
    FileVersionRecord record;
    record.signature = u32();
    if (record.signature != FixedInfoSignature)
        return std::nullopt;
    record.structureVersion = u32();
    const quint32 fileMS = u32();
    const quint32 fileLS = u32();
    // Each word holds two numbers, the high half first: 0x00020005 gives major 2 and minor 5.
    record.fileVersionMajor = static_cast<quint16>(fileMS >> 16);
    record.fileVersionMinor = static_cast<quint16>(fileMS & 0xFFFF);
    record.fileVersionBuild = static_cast<quint16>(fileLS >> 16);
    record.fileVersionRevision = static_cast<quint16>(fileLS & 0xFFFF);
    record.productVersionMS = u32();
    record.productVersionLS = u32();
    record.fileFlagsMask = u32();
    record.fileFlags = u32();
    record.fileOS = u32();
    record.fileType = u32();
    record.fileSubtype = u32();
    record.fileDateMS = u32();
    record.fileDateLS = u32();
    return record;
}

// The first version resource of a Windows file.
std::optional<FileVersionRecord> readVersionResource(const QString& path) {
    QFile file(platform::resolvePath(path));
    // peek leaves the read position at the start, so readAll still delivers the "MZ" bytes that
    // begin the image.
    if (!file.open(QIODevice::ReadOnly) || file.peek(2) != "MZ")
        return std::nullopt;
    const platform::PeResources resources(file.readAll());
    const QStringList names = resources.names(platform::restype::Version);
    // Having no version resource is an ordinary result and is not logged; one that is present but
    // unreadable is logged below.
    if (names.isEmpty())
        return std::nullopt;
    std::optional<QByteArray> block = resources.resource(platform::restype::Version, names.first());
    std::optional<FileVersionRecord> record = block ? fixedFileInfo(*block) : std::nullopt;
    if (!record)
        qCDebug(lcCore) << "Unreadable version resource in" << path;
    return record;
}

}  // namespace

QString versionText(const FileVersionRecord& record) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(record.fileVersionMajor)
        .arg(record.fileVersionMinor)
        .arg(record.fileVersionBuild)
        .arg(record.fileVersionRevision);
}

QString getFileVersion(const QString& path, bool fromVersionLine) {
    FileVersionRecord record;
    return getFileVersionRecord(path, &record, fromVersionLine) ? versionText(record) : QString();
}

bool getFileVersionRecord(const QString& path, FileVersionRecord* record, bool fromVersionLine) {
    *record = FileVersionRecord();
    // With the flag set this answer is final: the resource is not tried when the line is missing.
    if (fromVersionLine)
        return readVersionLine(path, record);
    if (std::optional<FileVersionRecord> fromResource = readVersionResource(path)) {
        *record = *fromResource;
        return true;
    }
    // A failed fallback leaves major 32767 in the record, while a file of another type leaves it
    // all zero, so callers must go by the returned value.
    return isDepFile(path) && readVersionLine(path, record);
}

bool readVersionLine(const QString& path, FileVersionRecord* record) {
    *record = FileVersionRecord();
    const QLatin1String prefix("Version=");
    QFile file(platform::resolvePath(path));
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            QString line = platform::decodeText(file.readLine(), platform::CodePage::Windows1252);
            while (line.endsWith(u'\n') || line.endsWith(u'\r'))
                line.chop(1);
            if (line.startsWith(prefix, Qt::CaseInsensitive)) {
                // The parse result is not passed on, since finding the line decides the answer:
                // "Version=abc" returns true with four zeros.
                parseVersionText(line.mid(prefix.size()), record);
                return true;
            }
        }
    }
    record->fileVersionMajor = 32767;
    return false;
}

bool readVersionLineAsRevision(const QString& path, FileVersionRecord* record) {
    const bool found = readVersionLine(path, record);
    record->fileVersionRevision = record->fileVersionBuild;
    record->fileVersionBuild = 0;
    return found;
}

bool parseVersionText(const QString& text, FileVersionRecord* record) {
    quint16 parts[4] = {0, 0, 0, 0};
    const QStringList texts = text.trimmed().isEmpty() ? QStringList() : text.split(u'.');
    bool ok = true;
    for (qsizetype i = 0; i < texts.size() && i < 4 && ok; ++i) {
        const QString part = texts[i].trimmed();
        uint value = 0;
        for (QChar c : part) {
            // Testing the value before it grows keeps it at 65535 * 10 + 9 = 655359 or less, so it
            // cannot wrap. "70000" gets through this loop and is refused by the range test after
            // it.
            if (c < u'0' || c > u'9' || value > 0xFFFF) {
                ok = false;
                break;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        ok = ok && !part.isEmpty() && value <= 0xFFFF;
        parts[i] = static_cast<quint16>(value);
    }
    if (!ok)
        std::fill(std::begin(parts), std::end(parts), 0);
    record->fileVersionMajor = parts[0];
    record->fileVersionMinor = parts[1];
    record->fileVersionBuild = parts[2];
    record->fileVersionRevision = parts[3];
    return ok;
}

bool isVersionedDepFile(const QString& path) {
    return isDepFile(path) && !getFileVersion(path).isEmpty();
}

}  // namespace core
