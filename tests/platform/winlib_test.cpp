/*
 * Checks the reading of resources from Windows PE images, using images that the project's own
 * writer builds. A writer collects resources by type, name and language and builds the image;
 * PeResources parses those bytes, and ResourceLibrary does the same job for a file on disk. The
 * damage tests take a sound image, patch, cut or scramble a copy, and check what can still be
 * read. Their offsets follow the PE layout and the places where the writer puts things, so a
 * change to the writer's layout means changing the constants here too.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QtEndian>

#include "platform/winlib/dibwriter.h"
#include "platform/winlib/peresources.h"
#include "platform/winlib/peresourcewriter.h"
#include "platform/winlib/resourcelibrary.h"
#include "support/tempworkspace.h"

using platform::PeResources;
using platform::PeResourceWriter;
using platform::ResourceLibrary;
namespace restype = platform::restype;

namespace {

constexpr quint16 RcData = 10;
// In a resource directory entry the top bit is a flag: in the first field it marks an offset to a
// name string instead of a numeric id, in the second an offset to a further table instead of a
// data entry. The other 31 bits are the offset, counted from the start of the section.
constexpr quint32 HighBit = 0x80000000u;
constexpr qsizetype RsrcFileOffset = 0x200;  // where the writer puts the section's data
// 0x40 + 4 + 20 = 0x58, which holds as long as the writer puts the PE signature directly behind
// the DOS header.
constexpr qsizetype OptionalHeader = 0x58;  // after the 0x40-byte DOS header, "PE\0\0" and COFF

// PE fields are little-endian whatever the host is. Neither this nor the patch helpers check the
// offset, so it must lie inside the image.
quint32 read32(const QByteArray& image, qsizetype offset) {
    return qFromLittleEndian<quint32>(image.constData() + offset);
}
// Writing through data() detaches the array first, so patching a copy leaves the sound image it
// was copied from unchanged.
void patch32(QByteArray& image, qsizetype offset, quint32 value) {
    qToLittleEndian(value, image.data() + offset);
}
void patch16(QByteArray& image, qsizetype offset, quint16 value) {
    qToLittleEndian(value, image.data() + offset);
}

QByteArray bytes(const char* text) {
    return QByteArray(text);
}

// The sample covers what a lookup can confuse: names in mixed case, a numeric id written as
// "#101", a resource of no bytes, and one name used under two types.
PeResourceWriter sampleWriter() {
    PeResourceWriter w;
    w.add(restype::Bitmap, QStringLiteral("Logo"), bytes("logo bitmap"));
    w.add(restype::Bitmap, QStringLiteral("btnExit"), bytes("exit"));
    w.add(restype::Bitmap, QStringLiteral("#101"), bytes("by id"));
    w.add(restype::Bitmap, QStringLiteral("Empty"), QByteArray());
    w.add(RcData, QStringLiteral("Logo"), bytes("not a bitmap"));
    return w;
}

// Every resource of the sample, read back in every format, by names in any case.
TEST(PeResources, RoundTripsInBothFormats) {
    for (auto format : {PeResourceWriter::Format::Pe32, PeResourceWriter::Format::Pe32Plus}) {
        SCOPED_TRACE(format == PeResourceWriter::Format::Pe32 ? "PE32" : "PE32+");
        const PeResources res(sampleWriter().build(format));
        EXPECT_TRUE(res.isPeImage());
        EXPECT_TRUE(res.hasResourceSection());
        // Names come back in upper case and sorted, with ids after them, as a PE directory keeps
        // its entries. A plain text sort would put "#101" first.
        EXPECT_EQ(res.names(restype::Bitmap),
                  QStringList({QStringLiteral("BTNEXIT"), QStringLiteral("EMPTY"), QStringLiteral("LOGO"),
                               QStringLiteral("#101")}));
        EXPECT_EQ(res.names(RcData), QStringList({QStringLiteral("LOGO")}));
        EXPECT_TRUE(res.names(restype::Version).isEmpty());

        // "#101" asks for the id, while "101" asks for a name that does not exist, and "Log" must
        // not match as a prefix. "Empty" is found with no bytes, which differs from the nullopt of
        // a missing resource.
        const struct {
            quint16 type;
            const char* name;
            std::optional<QByteArray> expected;
        } rows[] = {
            {restype::Bitmap, "Logo", bytes("logo bitmap")},
            {restype::Bitmap, "LOGO", bytes("logo bitmap")},
            {restype::Bitmap, "logo", bytes("logo bitmap")},
            {restype::Bitmap, "BTNEXIT", bytes("exit")},
            {restype::Bitmap, "#101", bytes("by id")},
            {restype::Bitmap, "Empty", QByteArray()},
            {RcData, "logo", bytes("not a bitmap")},
            {restype::Bitmap, "#102", std::nullopt},
            {restype::Bitmap, "101", std::nullopt},
            {restype::Bitmap, "Log", std::nullopt},
            {restype::Bitmap, "", std::nullopt},
            {restype::Version, "Logo", std::nullopt},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(res.resource(row.type, QString::fromLatin1(row.name)), row.expected);
        }
    }
}

TEST(PeResources, FirstLanguageWinsAndLaterAddReplaces) {
    PeResourceWriter w;
    // Arabic is added second but wins, because the languages of a name are sorted by id and 1025
    // comes before 1033. "Other" and "OTHER" are the same name in the same language, so there the
    // later add replaces the earlier one.
    w.add(restype::Bitmap, QStringLiteral("Logo"), bytes("english"), 1033);
    w.add(restype::Bitmap, QStringLiteral("Logo"), bytes("arabic"), 1025);
    w.add(restype::Bitmap, QStringLiteral("Other"), bytes("old"));
    w.add(restype::Bitmap, QStringLiteral("OTHER"), bytes("new"));
    const PeResources res(w.build());
    EXPECT_EQ(res.names(restype::Bitmap), QStringList({QStringLiteral("LOGO"), QStringLiteral("OTHER")}));
    EXPECT_EQ(res.resource(restype::Bitmap, QStringLiteral("logo")), bytes("arabic"));
    EXPECT_EQ(res.resource(restype::Bitmap, QStringLiteral("other")), bytes("new"));
}

TEST(PeResources, EmptySectionIsStillASection) {
    const PeResources res(PeResourceWriter().build());
    EXPECT_TRUE(res.hasResourceSection());
    EXPECT_TRUE(res.names(restype::Bitmap).isEmpty());
}

// Damaged headers: not a PE image, or one without a readable resource section.
TEST(PeResources, DamagedHeaders) {
    // The COFF header follows the signature at 0x40 + 4. The section table follows a PE32 optional
    // header of 96 bytes plus 16 directories of 8, which is 224. These offsets fit PE32 only, so
    // the image below must be built in that format.
    const qsizetype coff = 0x44;
    const qsizetype sectionTable = OptionalHeader + 224;
    // Offset 96 + 16 is the third data directory, the one for resources. The last two columns tell
    // damage that makes the file no PE image from damage that only loses the resource section.
    const struct {
        const char* what;
        qsizetype offset;
        quint32 value;
        // The width matters: a 4-byte write to a 2-byte field would also overwrite its neighbour
        // and test something else.
        bool is16;
        bool peImage;
        bool resources;
    } rows[] = {
        {"no MZ", 0, 0x5A4E, true, false, false},
        {"PE header past the end", 0x3C, 0xFFFFFFF0, false, false, false},
        {"no PE signature", 0x40, 0x00004551, false, false, false},
        {"unknown optional header magic", OptionalHeader, 0x010C, true, false, false},
        {"optional header too short for directories", coff + 16, 64, true, false, false},
        {"optional header past the end", coff + 16, 0xFFFF, true, false, false},
        {"section table past the end", coff + 2, 0xFFFF, true, false, false},
        {"only two data directories", OptionalHeader + 92, 2, false, true, false},
        {"no resource directory", OptionalHeader + 96 + 16, 0, false, true, false},
        {"resource RVA in no section", OptionalHeader + 96 + 16, 0x9000, false, true, false},
        {"section data past the end", sectionTable + 20, 0x7FFFFFFF, false, true, false},
        {"section data size 0", sectionTable + 16, 0, false, true, false},
        {"no sections", coff + 2, 0, true, true, false},
    };
    const QByteArray good = sampleWriter().build();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QByteArray image = good;
        if (row.is16)
            patch16(image, row.offset, static_cast<quint16>(row.value));
        else
            patch32(image, row.offset, row.value);
        const PeResources res(image);
        EXPECT_EQ(res.isPeImage(), row.peImage);
        EXPECT_EQ(res.hasResourceSection(), row.resources);
        // Lookups must stay usable on a refused image and simply find nothing.
        EXPECT_TRUE(res.names(restype::Bitmap).isEmpty());
        EXPECT_FALSE(res.resource(restype::Bitmap, QStringLiteral("Logo")));
    }
}

// Damage inside the directory tree costs the damaged entry only; loops end.
TEST(PeResources, DamagedTreeDropsOnlyTheDamagedEntry) {
    PeResourceWriter w;
    w.add(restype::Bitmap, QStringLiteral("A"), bytes("first"));
    w.add(restype::Bitmap, QStringLiteral("B"), bytes("second"));
    const QByteArray good = w.build();
    // Walk the tree of the sound image to find the places to damage (section offsets).
    const auto at = [&good](quint32 rsrcOffset) { return read32(good, RsrcFileOffset + rsrcOffset); };
    // A directory table has a 16-byte header followed by 8-byte entries, so the first entry of the
    // root is at 16. Bitmap is the one type added, so that entry is its own.
    const quint32 typeEntry = 16;
    const quint32 nameTable = at(typeEntry + 4) & ~HighBit;
    // "A" sorts before "B" and so is the first entry of the name table.
    const quint32 entryA = nameTable + 16;
    const quint32 stringA = at(entryA) & ~HighBit;
    const quint32 languagesA = at(entryA + 4) & ~HighBit;
    // 16 bytes of header plus 4 to reach the second field of the first language entry. No bit is
    // masked off, since this offset leads to data and not to a table.
    const quint32 dataEntryA = at(languagesA + 20);

    const QStringList onlyB{QStringLiteral("B")};
    // Offset 14 of a table is its count of numeric entries, which covers types and languages. A
    // root count of 0xFFFF must not hide the entry that is really there. HighBit alone means a
    // table at offset 0, the root, so "A" would lead back to the start and the reader has to stop.
    // Damage at the type entry loses both names, damage below "A" loses "A" alone.
    const struct {
        const char* what;
        quint32 offset;
        quint32 value;
        bool is16;
        QStringList expected;
    } rows[] = {
        {"huge root count", 14, 0xFFFF, true, {QStringLiteral("A"), QStringLiteral("B")}},
        {"type leads to data", typeEntry + 4, nameTable, false, {}},
        {"type leads outside", typeEntry + 4, 0x7FFFFF00 | HighBit, false, {}},
        {"name loops to the root", entryA + 4, HighBit, false, onlyB},
        {"name loops to its own table", entryA + 4, nameTable | HighBit, false, onlyB},
        {"name string outside", entryA, 0x7FFFFFF0 | HighBit, false, onlyB},
        {"name string longer than the section", stringA, 0xFFFF, true, onlyB},
        {"language leads to a table", languagesA + 20, dataEntryA | HighBit, false, onlyB},
        {"data entry outside", languagesA + 20, 0x7FFFFFF0, false, onlyB},
        {"data RVA outside", dataEntryA, 0xFFFFFFF0, false, onlyB},
        {"data RVA before the section", dataEntryA, 0x10, false, onlyB},
        {"data size past the section", dataEntryA + 4, 0xFFFFFFFF, false, onlyB},
        {"no languages", languagesA + 14, 0, true, onlyB},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QByteArray image = good;
        if (row.is16)
            patch16(image, RsrcFileOffset + row.offset, static_cast<quint16>(row.value));
        else
            patch32(image, RsrcFileOffset + row.offset, row.value);
        const PeResources res(image);
        EXPECT_TRUE(res.hasResourceSection());
        EXPECT_EQ(res.names(restype::Bitmap), row.expected);
        // Rows that break the type entry expect no names, so there is nothing to look up for them.
        if (row.expected.contains(QStringLiteral("B"))) {
            EXPECT_EQ(res.resource(restype::Bitmap, QStringLiteral("B")), bytes("second"));
        }
    }
}

// Whatever is left of a truncated or scrambled image reads without failing, and whatever
// a cut image still gives is the original data.
TEST(PeResources, TruncatedAndScrambledImages) {
    for (auto format : {PeResourceWriter::Format::Pe32, PeResourceWriter::Format::Pe32Plus}) {
        const QByteArray good = sampleWriter().build(format);
        const PeResources original(good);
        // Cuts begin at an empty image and stop short of the full one. The step of 3 keeps the run
        // short and still ends at odd and even places, inside fields as well as between them.
        for (qsizetype size = 0; size < good.size(); size += 3) {
            const PeResources res(good.left(size));
            for (const QString& name : res.names(restype::Bitmap))
                EXPECT_EQ(res.resource(restype::Bitmap, name), original.resource(restype::Bitmap, name))
                    << size;
        }
        // A fixed seed gives the same damage on each run, so a failing round can be repeated.
        QRandomGenerator random(7);
        for (int round = 0; round < 2000; ++round) {
            QByteArray image = good;
            // Changes 1 to 4 bytes, by round: round 0 changes one, round 7 changes four. The same
            // place may be hit twice.
            for (int i = 0; i < 1 + round % 4; ++i)
                image[random.bounded(image.size())] = static_cast<char>(random.bounded(256));
            const PeResources res(image);
            // Scrambled bytes may change names or contents, so the contents are not compared. What
            // must hold is that a listed name can also be looked up.
            for (const QString& name : res.names(restype::Bitmap))
                EXPECT_TRUE(res.resource(restype::Bitmap, name).has_value());
            // The result does not matter here; the call has to come back without failing on a
            // damaged tree.
            res.names(RcData);
        }
    }
}

TEST(ResourceLibrary, OpensLibrariesWithResourceSections) {
    testsupport::TempWorkspace ws;
    const QString libraryPath = ws.filePath(QStringLiteral("Skin.dll"));
    ASSERT_TRUE(sampleWriter().writeFile(libraryPath));
    const std::shared_ptr<ResourceLibrary> lib = ResourceLibrary::open(libraryPath);
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->path(), libraryPath);
    // Four, because the RcData resource also called "Logo" is not a bitmap and must not be
    // counted.
    EXPECT_EQ(lib->bitmapNames().size(), 4);
    EXPECT_EQ(lib->bitmap(QStringLiteral("LOGO")), bytes("logo bitmap"));
    EXPECT_FALSE(lib->bitmap(QStringLiteral("Missing")));

    const QString emptyPath = ws.filePath(QStringLiteral("Empty.dll"));
    // A library without any resource still opens, as its section exists. This one is PE32+, so
    // both formats also pass through a file.
    ASSERT_TRUE(PeResourceWriter().writeFile(emptyPath, PeResourceWriter::Format::Pe32Plus));
    const std::shared_ptr<ResourceLibrary> empty = ResourceLibrary::open(emptyPath);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->bitmapNames().isEmpty());
}

// A name holding a lone surrogate (a library's names are UTF-16 as stored, not checked) is
// found in any case of its letters, and is never taken for another name: the case folding of
// a whole name turns a lone surrogate into U+FFFD once another letter changed, which gave
// "BAD\uDC00" a key that "bad\uDC00" never met and that the different name "BAD\uFFFD"
// shared (one name's picture was then shown for the other).
TEST(ResourceLibrary, NamesWithLoneSurrogatesMatchInAnyCaseAndOnlyThemselves) {
    const QString lone = QStringLiteral("BAD") + QChar(0xDC00);
    const QString replaced = QStringLiteral("BAD") + QChar(0xFFFD);
    // One pixel of a different colour for each name shows which of the two pictures a lookup
    // returned.
    QImage red(1, 1, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(1, 1, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    PeResourceWriter w;
    w.add(restype::Bitmap, lone, platform::imageToDib(red));
    w.add(restype::Bitmap, replaced, platform::imageToDib(blue));
    testsupport::TempWorkspace ws;
    const QString libraryPath = ws.filePath(QStringLiteral("Skin.dll"));
    ASSERT_TRUE(w.writeFile(libraryPath));
    const PeResources res(w.build());
    const std::shared_ptr<ResourceLibrary> lib = ResourceLibrary::open(libraryPath);
    ASSERT_TRUE(lib);
    // Both names must be listed unchanged and as two entries; 0xDC00 sorts before 0xFFFD.
    EXPECT_EQ(lib->bitmapNames(), QStringList({lone, replaced}));

    const struct {
        QString name;
        QRgb colour;
    } rows[] = {
        {lone, qRgb(255, 0, 0)},
        {QStringLiteral("bad") + QChar(0xDC00), qRgb(255, 0, 0)},
        {replaced, qRgb(0, 0, 255)},
        {QStringLiteral("bad") + QChar(0xFFFD), qRgb(0, 0, 255)},
    };
    for (const auto& row : rows) {
        // The last character is printed as a number because a lone surrogate has no valid UTF-8
        // form.
        SCOPED_TRACE(testing::Message() << row.name.left(3).toStdString() << " U+" << std::hex
                                        << unsigned{row.name.back().unicode()});
        ASSERT_TRUE(res.resource(restype::Bitmap, row.name).has_value());
        EXPECT_TRUE(lib->bitmap(row.name).has_value());
        // The name is looked up by three routes, the parsed image, the library's bytes and its
        // decoded picture, since each has to tell the two names apart.
        const QImage picture = lib->picture(row.name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixel(0, 0), row.colour);
    }
    // Another lone surrogate must not match either, which it would if lone surrogates were all
    // folded to one character.
    EXPECT_FALSE(res.resource(restype::Bitmap, QStringLiteral("bad") + QChar(0xDC01)).has_value());
}

TEST(ResourceLibrary, RefusesWhatIsNoLibraryWithResources) {
    testsupport::TempWorkspace ws;
    QByteArray noResources = sampleWriter().build();
    // Clearing the address of the resource directory leaves a valid PE image that has no
    // resources.
    patch32(noResources, OptionalHeader + 96 + 16, 0);
    // The text begins with the "MZ" mark but its 20 bytes end before a 0x40-byte DOS header would,
    // so the mark alone must not be enough.
    const QString text = ws.writeFile(QStringLiteral("text.dll"), bytes("MZ but not a library"));
    const QString bare = ws.writeFile(QStringLiteral("bare.dll"), noResources);
    const QString empty = ws.writeFile(QStringLiteral("empty.dll"), QByteArray());
    // The last path is the workspace directory itself, which exists but is not a file to read.
    for (const QString& path : {ws.filePath(QStringLiteral("missing.dll")), text, bare, empty, ws.path()})
        EXPECT_FALSE(ResourceLibrary::open(path)) << qPrintable(path);
}

}  // namespace
