/*
 * Checks how a program file's version is found, either in the fixed info of its version resource
 * or in a "Version=" text line, and how version text is split into four numbers. The resource
 * tests build their input in memory: versionInfo makes the block, libraryWithVersion puts it in a
 * library, and the fixture writes that to a workspace file and returns the path for the call under
 * test. Text lines can be appended to the library bytes, so one file may offer both sources.
 */
#include <gtest/gtest.h>

#include "core/system/fileversion.h"
#include "platform/records/recordwriter.h"
#include "platform/winlib/peresources.h"
#include "platform/winlib/peresourcewriter.h"
#include "support/tempworkspace.h"

using core::FileVersionRecord;

namespace {

// The defaults describe a valid block, and a test overrides just the fields it needs. Designated
// initializers must follow declaration order, so moving a member breaks the callers that set
// several.
struct FixedInfo {
    quint32 signature = 0xFEEF04BD;
    quint32 fileMS = 0;
    quint32 fileLS = 0;
    QString key = QStringLiteral("VS_VERSION_INFO");
    // 13 fields of 4 bytes. This changes the header's claim alone: versionInfo writes all 13
    // fields even when it is 0.
    quint16 valueLength = 52;
};

// A minimal VS_VERSIONINFO block: header, key, padding to 32 bits and the fixed file info
// (no string or variable file info children).
QByteArray versionInfo(const FixedInfo& info) {
    platform::RecordWriter w;
    w.writeInt16(0);  // length, set below
    w.writeInt16(static_cast<qint16>(info.valueLength));
    w.writeInt16(0);  // binary data
    for (QChar c : info.key)
        w.writeInt16(static_cast<qint16>(c.unicode()));
    w.writeInt16(0);
    // The header (6 bytes), 15 key characters (30) and the terminator (2) make 38, so two zero
    // bytes bring the fixed info to offset 40.
    while (w.size() % 4)
        w.writeByte(0);
    const quint32 fields[13] = {info.signature, 0x00010000, info.fileMS, info.fileLS, 0x00050006, 0x00070008,
                                0x3F, 0x2, 0x40004, 0x2, 0x0, 0x11, 0x22};
    for (quint32 f : fields)
        w.writeInt32(static_cast<qint32>(f));
    QByteArray block = w.data();
    // The total is known only now: 40 + 52 = 92, stored low byte first as 0x5C, 0x00.
    block[0] = static_cast<char>(block.size() & 0xFF);
    block[1] = static_cast<char>(block.size() >> 8);
    return block;
}

QByteArray libraryWithVersion(const QByteArray& block) {
    platform::PeResourceWriter writer;
    writer.add(platform::restype::Version, QStringLiteral("#1"), block, 1033);
    // With a second resource of another type, the reader has to pick the version entry out of two.
    writer.add(2, QStringLiteral("Logo"), "bitmap");
    return writer.build();
}

const QByteArray versionLines =
    "[MSCOMCTL.OCX]\r\nDest=$(WinSysPath)\r\nversion=6.1.97.82\r\nVersion=9.9.9.9\r\n";

class FileVersion : public ::testing::Test {
protected:
    // A program path text of a workspace file: "\" separators, the name in other case.
    QString write(const QString& name, const QByteArray& bytes) {
        ws.writeFile(QStringLiteral("Sys/") + name, bytes);
        // On a case-sensitive disk no file has this spelling, so the code under test must resolve
        // both separators and case. The extension arrives in upper case too.
        return ws.path() + QStringLiteral("\\SYS\\") + name.toUpper();
    }
    testsupport::TempWorkspace ws;
};

TEST_F(FileVersion, ReadsTheFixedInfoOfTheVersionResource) {
    // The words 0x9C40 (40000) and 0xFFFF (65535) would turn negative if read as signed 16-bit
    // numbers.
    const QString path = write(QStringLiteral("Lib.dll"),
                               libraryWithVersion(versionInfo({.fileMS = 0x9C400002, .fileLS = 0xFFFF0004})));
    FileVersionRecord record;
    ASSERT_TRUE(core::getFileVersionRecord(path, &record, false));
    EXPECT_EQ(record.signature, 0xFEEF04BDu);
    EXPECT_EQ(record.structureVersion, 0x00010000u);
    EXPECT_EQ(record.fileVersionMajor, 40000);
    EXPECT_EQ(record.fileVersionMinor, 2);
    EXPECT_EQ(record.fileVersionBuild, 65535);
    EXPECT_EQ(record.fileVersionRevision, 4);
    EXPECT_EQ(record.productVersionMS, 0x00050006u);
    EXPECT_EQ(record.productVersionLS, 0x00070008u);
    EXPECT_EQ(record.fileOS, 0x40004u);
    EXPECT_EQ(record.fileDateLS, 0x22u);
    EXPECT_EQ(core::getFileVersion(path), QStringLiteral("40000.2.65535.4"));
}

// Where the version comes from: the resource, the "Version=" line on request, and the
// line as the fallback of ".DEP" files only.
TEST_F(FileVersion, SourcesAndFallback) {
    const QByteArray library = libraryWithVersion(versionInfo({.fileMS = 0x00010002, .fileLS = 0x00030004}));
    const QByteArray badSignature =
        libraryWithVersion(versionInfo({.signature = 0xFEEF04BC, .fileMS = 0x10000}));
    const struct {
        const char* what;
        const char* name;
        QByteArray bytes;
        bool fromVersionLine;
        const char* expected;
    } rows[] = {
        {"resource", "a.dll", library, false, "1.2.3.4"},
        {"resource of a DEP file", "a.dep", library + versionLines, false, "1.2.3.4"},
        {"line on request", "a.dep", library + versionLines, true, "6.1.97.82"},
        {"line on request, any file", "a.txt", versionLines, true, "6.1.97.82"},
        {"DEP fallback", "a.Dep", versionLines, false, "6.1.97.82"},
        {"DEP fallback after a bad resource", "b.dep", badSignature + versionLines, false, "6.1.97.82"},
        {"no fallback for other files", "a.txt", versionLines, false, ""},
        {"DEP without a line", "c.dep", "[X]\r\nVersion 1.2\r\n", false, ""},
        {"line that is no number", "d.dep", "Version=1.x\r\n", false, "0.0.0.0"},
        {"bad signature", "b.dll", badSignature, false, ""},
        {"wrong key", "c.dll",
         libraryWithVersion(versionInfo({.fileMS = 0x10000, .key = QStringLiteral("VS_VERSION_INFX")})),
         false, ""},
        {"no fixed info", "d.dll", libraryWithVersion(versionInfo({.fileMS = 0x10000, .valueLength = 0})),
         false, ""},
        {"short block", "e.dll", libraryWithVersion(versionInfo({.fileMS = 0x10000}).left(80)), false, ""},
        {"no version resource", "f.dll", platform::PeResourceWriter().build(), false, ""},
        {"not a library", "g.dll", "MZ", false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = write(QString::fromLatin1(row.name), row.bytes);
        EXPECT_EQ(core::getFileVersion(path, row.fromVersionLine), QString::fromLatin1(row.expected));
    }
    EXPECT_EQ(core::getFileVersion(ws.path() + QStringLiteral("\\missing.dep")), QString());
}

TEST_F(FileVersion, VersionLines) {
    FileVersionRecord record;
    const QString threeParts = write(QStringLiteral("three.dep"), "a=1\nVERSION= 1.2.3\n");
    EXPECT_TRUE(core::readVersionLine(threeParts, &record));
    EXPECT_EQ(core::versionText(record), QStringLiteral("1.2.3.0"));
    // Here the third part lands in the revision and the build becomes 0.
    EXPECT_TRUE(core::readVersionLineAsRevision(threeParts, &record));
    EXPECT_EQ(core::versionText(record), QStringLiteral("1.2.0.3"));

    // A space before the name keeps the line from matching, though one after "=" is accepted
    // above.
    const QString none = write(QStringLiteral("none.dep"), "a=1\n Version=1.2\n");
    EXPECT_FALSE(core::readVersionLine(none, &record));
    EXPECT_EQ(record, (FileVersionRecord{.fileVersionMajor = 32767}));
    EXPECT_FALSE(core::readVersionLine(ws.path() + QStringLiteral("\\missing.dep"), &record));
    EXPECT_EQ(record.fileVersionMajor, 32767);
}

TEST(ParseVersionText, Parts) {
    // Absent parts become 0 and anything after the fourth is ignored, even "x". Each part read
    // must lie in 0 to 65535. Wholly empty text passes, but an empty part between dots fails.
    const struct {
        const char* text;
        bool ok;
        const char* expected;
    } rows[] = {
        {"1.2.3.4", true, "1.2.3.4"},
        {"7", true, "7.0.0.0"},
        {" 1 . 2 ", true, "1.2.0.0"},
        {"", true, "0.0.0.0"},
        {"1.2.3.4.x", true, "1.2.3.4"},
        {"65535.0.0.1", true, "65535.0.0.1"},
        {"65536.1", false, "0.0.0.0"},
        {"1.2.99999999999", false, "0.0.0.0"},
        {"1.a.3", false, "0.0.0.0"},
        {"1..3", false, "0.0.0.0"},
        {"-1.2", false, "0.0.0.0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        FileVersionRecord record{
            .fileVersionMajor = 9, .fileVersionMinor = 9, .fileVersionBuild = 9, .fileVersionRevision = 9};
        EXPECT_EQ(core::parseVersionText(QString::fromLatin1(row.text), &record), row.ok);
        EXPECT_EQ(core::versionText(record), QString::fromLatin1(row.expected));
    }
}

// Both conditions are needed: the DEP extension, and a version from either source.
TEST_F(FileVersion, VersionedDepFiles) {
    const QByteArray library = libraryWithVersion(versionInfo({.fileMS = 0x10000}));
    EXPECT_TRUE(core::isVersionedDepFile(write(QStringLiteral("a.DEP"), versionLines)));
    EXPECT_TRUE(core::isVersionedDepFile(write(QStringLiteral("b.dep"), library)));
    EXPECT_FALSE(core::isVersionedDepFile(write(QStringLiteral("c.dep"), "Dest=x\r\n")));
    EXPECT_FALSE(core::isVersionedDepFile(write(QStringLiteral("d.txt"), versionLines)));
    EXPECT_FALSE(core::isVersionedDepFile(write(QStringLiteral("e.dll"), library)));
}

}  // namespace
