// Joined archives from outside: an index file and its data file are read, searched and taken
// apart, and the workbench's export unpacks them into a folder.
//
// Input: a flags byte (bit 0 the long index layout, bit 1 complemented entries, bit 2 the
// 12-character retry), the index file as a length-prefixed part, the data file as the rest.
//
// Properties: an extracted entry stored again gives the bytes the data file holds; the export
// writes nothing outside its folder.
#include <QFile>
#include <QFileInfo>

#include "coursedata/archives/archiveexport.h"
#include "coursedata/archives/archiveextraction.h"
#include "coursedata/archives/archiveindex.h"
#include "fuzz/support/fuzzinput.h"
#include "platform/files/winpath.h"

namespace {

using namespace coursedata;

// Records searched and taken out per input: enough to reach every branch, few enough to
// keep an input fast.
constexpr int MaxEntriesTried = 16;

void extractAndCompare(const ArchiveSource& source, const QString& name, const QByteArray& dataFile,
                       const QString& outputPath) {
    const std::optional<ArchiveEntryLocation> location = findEntry(source, name);
    const QString written = extractEntry(source, name, outputPath);
    if (written.isEmpty()) {
        FUZZ_CHECK(!QFileInfo::exists(outputPath));  // a failed extraction leaves no file
        return;
    }
    FUZZ_CHECK(location.has_value());
    const QByteArray file = fuzzing::readFile(outputPath);
    FUZZ_CHECK(file.size() == location->entryLength);
    const qint64 splitLength = decodeSplitLength(location->splitCode);
    FUZZ_CHECK(splitLength >= 1 && splitLength < file.size());
    const QByteArray stored = storeEntry(file, static_cast<qint32>(splitLength), source.complement);
    FUZZ_CHECK(stored == dataFile.mid(location->offset - 1, location->entryLength));
}

void exportStaysInItsFolder() {
    const QString root = fuzzing::privateFolder();
    const QString exportFolder = fuzzing::freshFolder(QStringLiteral("deep/er/export"));
    const QStringList before = fuzzing::listTree(root);
    PackedDataExport packedExport(root + QStringLiteral("/packed"), exportFolder);
    packedExport.exportAllButLast();
    packedExport.exportLast();

    QStringList after = fuzzing::listTree(root);
    after.removeIf([](const QString& entry) { return entry.startsWith(QStringLiteral("deep/er/export/")); });
    FUZZ_CHECK(after == before);
    for (const QString& written : packedExport.report().written) {
        const QFileInfo info(platform::resolvePath(written));
        FUZZ_CHECK(info.isFile());
        FUZZ_CHECK(info.canonicalPath() == QFileInfo(exportFolder).canonicalFilePath());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    const quint8 flags = parts.byte();
    const QByteArray index = parts.next();
    const QByteArray dataFile = parts.rest();

    fuzzing::freshFolder(QStringLiteral("packed"));
    ArchiveSource source;
    source.indexPath = fuzzing::writeFile(QStringLiteral("packed/Index.IDX"), index);
    source.dataPath = fuzzing::writeFile(QStringLiteral("packed/Joined.DLX"), dataFile);
    source.layout = (flags & 1) ? LongIndexLayout : ShortIndexLayout;
    source.complement = flags & 2;
    source.retryFirst12 = flags & 4;
    const QString output = fuzzing::freshFolder(QStringLiteral("out")) + QStringLiteral("/entry.tmp");

    const auto records = readIndexRecords(source.indexPath, source.layout);
    FUZZ_CHECK(records.has_value());
    FUZZ_CHECK(static_cast<qsizetype>(records->size()) == index.size() / source.layout.recordSize);
    int tried = 0;
    for (const ArchiveIndexEntry& record : *records) {
        if (++tried > MaxEntriesTried)
            break;
        FUZZ_CHECK(decodeIndexRecord(encodeIndexRecord(record, source.layout), source.layout) == record);
        extractAndCompare(source, record.name, dataFile, output);
    }
    extractAndCompare(source, QStringLiteral("NOT-IN-THE-INDEX-AT-ALL"), dataFile, output);

    // The workbench's two readers of the short layout.
    fuzzing::writeFile(QStringLiteral("packed/Index.jpg"), index);
    cmdIndex(fuzzing::privateFolder() + QStringLiteral("/packed"));
    exportStaysInItsFolder();
    return 0;
}
