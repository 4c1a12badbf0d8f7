// The workbench's packers and the archive writer: what they write comes back through the
// readers byte for byte, and what the readers could not find is refused.
#include <QDir>

#include "archivefixtures.h"
#include "coursedata/archives/archiveexport.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/archives/filelist.h"
#include "coursedata/archives/packers.h"
#include "coursedata/archives/subtitlepacking.h"
#include "coursedata/dictionaryfiles/joinedfile.h"
#include "coursedata/subtitles/textlinecoding.h"
#include "coursedatafixture.h"
#include "support/fakemessageboxes.h"

using namespace coursedata;

namespace {

// Always takes the bottom of the offered range. With a file long enough for that range the split
// is then exactly MinSplitLength, so a test can compute the stored bytes itself with storeEntry.
SplitPicker lowest() {
    return [](qint32 low, qint32) { return low; };
}
// Always takes the top of the offered range, where the limits depend on the file's length and
// where a split as long as the whole file has to be pulled back.
SplitPicker highest() {
    return [](qint32, qint32 high) { return high; };
}

// Only the leading "RIFF" is real; the rest is filler, so this is enough to be recognised as a
// sound but not to be played. The result is size bytes long for a size of 4 or more.
QByteArray waveBytes(int size) {
    QByteArray bytes = "RIFF" + QByteArray(size - 4, '\x11');
    return bytes;
}

// Each test puts its input files under the workspace's "source" folder, packs them into another
// folder, and then checks the result through the readers or against the raw bytes on disk.
class PackerTest : public CoursedataFixture {
protected:
    QString source() const { return workspace.filePath(QStringLiteral("source")); }
    // The name may carry a subfolder, as "uni/D0U01L01.Con" does.
    QString put(const QString& name, const QByteArray& bytes) {
        return workspace.writeFile(QStringLiteral("source/") + name, bytes);
    }
    // Gives no value when the index cannot be read, so callers assert the result before they look
    // into it. The default layout is the one cmdJoin and cmdJoin2 write; the large archives use
    // longer records.
    static std::optional<std::vector<ArchiveIndexEntry>> records(const QString& indexPath,
                                                                 IndexLayout layout = ShortIndexLayout) {
        return readIndexRecords(indexPath, layout);
    }
};

// A folder of pictures, sounds and page object files packs into the archive pairs and every
// file comes back through the player's extractors.
TEST_F(PackerTest, AFolderComesBackByteForByte) {
    // The picture archive stores these names without their extension, so the part before the dot
    // has to be unique within the set. The sizes differ, so a record paired with the wrong data
    // cannot pass unnoticed.
    std::map<QString, QByteArray> pictures{{"D0U01L01.jpg", jpegBytes()},
                                           {"D0U01L02.jpg", pattern(5000, 1)},
                                           {"D0UAAq01.htm", pattern(900, 2)},
                                           {"D0U01S01.wav", waveBytes(3000)}};
    // These names keep their extension, and D0U01L01.Con and D0U01L01.Can must stay two entries.
    // The 13-character names are cut to "AA1U01L01.Co" and "AA1U01L01.Ca", which still differ in
    // the twelfth character; extensions that differ only in their last letter would not.
    std::map<QString, QByteArray> objects{
        {"D0U01L01.Con", pattern(1244 * 3, 3)}, {"D0U01L01.Can", pattern(1244, 4)},
        {"D0U01L02.Con", pattern(1244 * 2, 5)}, {"D0U01L0_.Con", pattern(1244, 6)},
        {"AA1U01L01.Con", pattern(1244, 7)},  // 13 characters: stored cut to 12
        {"AA1U01L01.Can", pattern(1244, 8)}};
    for (const auto& [name, bytes] : pictures)
        put(name, bytes);
    // The objects go into a subfolder of the picture folder. Listing the source folder must not
    // descend into it, or the size check at the end would count more than the pictures.
    for (const auto& [name, bytes] : objects)
        put(QStringLiteral("uni/") + name, bytes);
    // The extractors below are given only a name and find the archive themselves through the
    // course paths, so both archives have to be packed into the folders where those paths lead.
    const QString book = workspace.makeFolder(QStringLiteral("disc/123.tzh/D0"));
    const QString uni = workspace.makeFolder(QStringLiteral("program/Res/UNI"));

    // Runs the round trip at both ends of the split range and once with no picker given, which
    // leaves the choice to the packer. Each round packs into the same two folders, so it also has
    // to replace the archives of the round before.
    for (const SplitPicker& picker : {lowest(), highest(), SplitPicker()}) {
        PackerOptions options;
        options.splitPicker = picker;
        ASSERT_TRUE(cmdJoin(source(), listFiles(source(), QStringLiteral("*")), book, options).ok);
        ASSERT_TRUE(cmdJoin2(source() + QStringLiteral("/uni"),
                             listFiles(source() + QStringLiteral("/uni"), QStringLiteral("*")), uni, options)
                        .ok);
        // Every extraction goes to this one target, so each result is read back before the next
        // one overwrites it.
        const QString out = core::appState().paths.tempFolder + QStringLiteral("Temp134~2.tmp");
        for (const auto& [name, bytes] : pictures) {
            SCOPED_TRACE(name.toStdString());
            // The key is the name without its four-character extension. The index and data names
            // are spelled in another case than the packer's Index.IDX and Joined.DLX, so finding
            // them must not depend on case. The extractor returns the target path when it
            // succeeds.
            ASSERT_EQ(extractArchiveEntry(*paths, name.left(name.size() - 4), out,
                                          QStringLiteral("Index.idx"), QStringLiteral("joined.dlx"), true),
                      out);
            EXPECT_EQ(readAll(platform::resolvePath(out)), bytes);
        }
        for (const auto& [name, bytes] : objects) {
            SCOPED_TRACE(name.toStdString());
            // Here the full name is the key, extension included. For the 13-character names the
            // reader has to apply the same cut to 12 as the packer did, or the lookup would miss.
            ASSERT_EQ(extractContentFile(*paths, name, out, QStringLiteral("index.COX"),
                                         QStringLiteral("Joined.COD"), false),
                      out);
            EXPECT_EQ(readAll(platform::resolvePath(out)), bytes);
        }
    }
    // The data file holds the files back to back and nothing else.
    qint64 total = 0;
    for (const auto& [name, bytes] : pictures)
        total += bytes.size();
    // Splitting an entry rearranges its bytes but adds none, so the size is the plain sum. As this
    // follows three rounds of packing, it also shows that a new pack does not append to the old
    // data file.
    EXPECT_EQ(QFileInfo(book + QStringLiteral("/Joined.DLX")).size(), total);
}

// Offsets in the index count from 1, not 0: the first entry starts at 1 and the next one would
// start at 1 plus the first one's size.
TEST_F(PackerTest, OneFileGivesOneRecordAtOffset1) {
    const QByteArray picture = pattern(1000, 7);
    put(QStringLiteral("PIC.JPG"), picture);
    const QString out = workspace.makeFolder(QStringLiteral("out"));
    ASSERT_TRUE(cmdJoin(source(), {QStringLiteral("PIC.JPG")}, out).ok);
    const auto index = records(out + QStringLiteral("/Index.IDX"));
    ASSERT_TRUE(index);
    ASSERT_EQ(index->size(), 1u);
    EXPECT_EQ(index->front().name, QStringLiteral("PIC"));
    EXPECT_EQ(index->front().offset, 1);
    EXPECT_EQ(QFileInfo(out + QStringLiteral("/Joined.DLX")).size(), 1000);
    // The lookup uses "pic" for the stored "PIC", so case must not matter when a name is searched.
    const QString target = workspace.filePath(QStringLiteral("pic.out"));
    EXPECT_EQ(extractArchiveEntryByPath(QStringLiteral("pic"), target, out + QStringLiteral("/Index.IDX"),
                                        out + QStringLiteral("/Joined.DLX")),
              target);
    EXPECT_EQ(readAll(target), picture);
}

// Records go in the readers' key order, whatever order the file list has (the list puts "A_1"
// before "AB", ignoring case; by the upper-cased key "_" comes after "B").
// The dictionary's readers take an entry's length from the next record: the dictionary packer
// closes the index with a record after the last entry, so every page comes back, the last one
// included, and the closing record is no entry of its own.
TEST_F(PackerTest, DictionaryArchivesCloseTheirLastEntry) {
    // Three sizes that differ widely, so a length worked out from the wrong neighbouring record
    // would show at once.
    const std::map<QString, QByteArray> pages{
        {"0001.htm", pattern(700, 1)}, {"0002.htm", pattern(40, 2)}, {"0003.htm", pattern(1300, 3)}};
    for (const auto& [name, bytes] : pages)
        put(name, bytes);
    const QString out = workspace.makeFolder(QStringLiteral("disc/123.tzh/htm/all"));
    PackerOptions options;
    options.splitPicker = lowest();
    const PackReport report =
        cmdJoinDictionary(source(), listFiles(source(), QStringLiteral("*.*")), out, options);
    ASSERT_TRUE(report.ok) << report.error.toStdString();
    // The report counts files, not records: three pages packed, although the index ends up with
    // four records.
    EXPECT_EQ(report.packed, 3);

    const QString index = out + QStringLiteral("/index.idx");
    const QString data = out + QStringLiteral("/joined.dlx");
    const auto written = records(index);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->size(), 4u);
    // The closing record points one past the data. The entries start at 1, 701 and 741, and the
    // record stands at 2041, so the last page's length comes out as 2041 - 741 = 1300.
    EXPECT_EQ(written->back().offset, 700 + 40 + 1300 + 1);
    for (const auto& [name, bytes] : pages) {
        const QString key = name.left(4);
        // The flag asks the reader to undo the complement. The options set nothing but the split
        // picker, so this packer complements its data without being told to.
        EXPECT_EQ(readJoinedFile(key, index, data, true, JoinedLookup::ByPath), bytes) << name.toStdString();
    }
    // Stored complemented: read without the flag, the bytes come back inverted.
    QByteArray inverted = pages.at(QStringLiteral("0003.htm"));
    // 255 minus the byte flips all its bits. The cast to unsigned char comes first because char
    // may be signed, and a negative value would give a result above 255.
    for (char& c : inverted)
        c = static_cast<char>(255 - static_cast<unsigned char>(c));
    // The split is undone with or without the flag; only the inversion depends on it. That is why
    // the bytes come back in their right order here, merely complemented.
    EXPECT_EQ(readJoinedFile(QStringLiteral("0003"), index, data, false, JoinedLookup::ByPath), inverted);
}

// The readers depend on the index being in their own key order, so the packer has to sort by the
// upper-cased key and cannot rely on the order of the list it is given.
TEST_F(PackerTest, RecordsAreSortedByTheReadersKey) {
    const QStringList names{"b.jpg", "A_1.jpg", "a0.jpg", "AB.jpg", "a.jpg"};
    // Each file gets its own size and pattern number, so a record that was sorted without its
    // offset would return the wrong content.
    for (int i = 0; i < names.size(); ++i)
        put(names[i], pattern(40 + i, i));
    const QString out = workspace.makeFolder(QStringLiteral("out"));
    ASSERT_TRUE(cmdJoin(source(), names, out).ok);
    const auto index = records(out + QStringLiteral("/Index.IDX"));
    ASSERT_TRUE(index);
    QStringList stored;
    for (const auto& r : *index)
        stored.append(r.name);
    // The keys compared are A, A0, AB, A_1 and B. In the second character "0" is 0x30, "B" is 0x42
    // and "_" is 0x5F, and the shorter "A" comes before them all. The names themselves are stored
    // in the case they had.
    EXPECT_EQ(stored, (QStringList{"a", "a0", "AB", "A_1", "b"}));
    for (int i = 0; i < names.size(); ++i) {
        const QString target = workspace.filePath(QStringLiteral("x.out"));
        ASSERT_EQ(extractArchiveEntryByPath(names[i].chopped(4), target, out + QStringLiteral("/Index.IDX"),
                                            out + QStringLiteral("/Joined.DLX")),
                  target);
        EXPECT_EQ(readAll(target), pattern(40 + i, i));
    }
}

// Two files whose keys are equal after the cut (or by case) would hide one of them: the pack
// is refused and no archive is written.
TEST_F(PackerTest, CollidingKeysAreRefused) {
    // The text flag picks the packer, and with it whether the extension belongs to the key.
    struct Row {
        const char* first;
        const char* second;
        bool text;
    };
    // In the first row the extension is dropped and case is ignored, so both keys are D0U01L01. In
    // the second both names are cut to ABCDEFGHIJKL. In the third the extension counts, but the
    // cut leaves AA1U01L01.Co for both.
    const Row rows[] = {
        {"D0U01L01.jpg", "d0u01l01.wav", false},
        {"ABCDEFGHIJKLMN.jpg", "ABCDEFGHIJKLXY.jpg", false},
        {"AA1U01L01.Con", "AA1U01L01.Cov", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first);
        // Each row starts from an empty source folder, so only its own pair is there.
        QDir(source()).removeRecursively();
        put(QString::fromLatin1(row.first), pattern(50, 1));
        put(QString::fromLatin1(row.second), pattern(60, 2));
        const QString out = workspace.makeFolder(QStringLiteral("collide"));
        const QStringList files{QString::fromLatin1(row.first), QString::fromLatin1(row.second)};
        const PackReport report = row.text ? cmdJoin2(source(), files, out) : cmdJoin(source(), files, out);
        EXPECT_FALSE(report.ok);
        EXPECT_TRUE(report.error.contains(QStringLiteral("share the key"))) << report.error.toStdString();
        // All rows share this output folder. Keys therefore have to be compared before the first
        // output file is created, or half an archive would stay behind.
        EXPECT_TRUE(QDir(out).isEmpty());
    }
}

// Index names are in the system code page, Windows-1256: Persian names of equal length (which
// a Windows-1252 index would all store as "????") each come back by their own name, in the
// picture and the text archive alike.
TEST_F(PackerTest, PersianNamesAreStoredInTheSystemCodePage) {
    // The first four names have four characters each before the extension, so only a correct
    // encoding can tell them apart. The accented Latin name shows that the code page holds such
    // letters beside the Persian ones.
    const QStringList names{QStringLiteral("کتاب.jpg"), QStringLiteral("دفتر.jpg"),
                            QStringLiteral("قلم1.jpg"), QStringLiteral("میز1.jpg"),
                            QStringLiteral("café.wav")};
    for (int i = 0; i < names.size(); ++i)
        put(names[i], pattern(100 + i, i));
    const QString out = workspace.makeFolder(QStringLiteral("out"));
    ASSERT_TRUE(cmdJoin(source(), names, out).ok);
    // Both archives fit in one folder because their file names differ: Index.IDX with Joined.DLX
    // for pictures, index.COX with Joined.COD for text.
    ASSERT_TRUE(cmdJoin2(source(), names, out).ok);
    const QByteArray index = readAll(out + QStringLiteral("/Index.IDX"));
    // A name field is 12 bytes, filled up with spaces: four letters and eight spaces here.
    EXPECT_TRUE(index.contains(QByteArray("\x98\xCA\xC7\xC8        ")));  // کتاب
    // Windows-1256 has no byte for the Persian yeh, so it is stored as 0xED, the byte of the
    // Arabic yeh. The lookup with the Arabic letter further down works because of this.
    EXPECT_TRUE(index.contains(QByteArray("\xE3\xED\xD2\x31        ")));  // میز1
    EXPECT_TRUE(index.contains(QByteArray("caf\xE9        ")));
    // In the text archive the extension takes part of the same 12 bytes: four letters, ".jpg" and
    // four spaces.
    EXPECT_TRUE(readAll(out + QStringLiteral("/index.COX")).contains(QByteArray("\x98\xCA\xC7\xC8.jpg    ")));

    const QString target = workspace.filePath(QStringLiteral("x.out"));
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        ASSERT_EQ(extractArchiveEntryByPath(names[i].chopped(4), target, out + QStringLiteral("/Index.IDX"),
                                            out + QStringLiteral("/Joined.DLX")),
                  target);
        EXPECT_EQ(readAll(target), pattern(100 + i, i));
        ASSERT_EQ(extractArchiveEntryByPath(names[i], target, out + QStringLiteral("/index.COX"),
                                            out + QStringLiteral("/Joined.COD")),
                  target);
        EXPECT_EQ(readAll(target), pattern(100 + i, i));
    }
    // The Arabic yeh finds the name stored with the page's yeh.
    EXPECT_EQ(extractArchiveEntryByPath(QStringLiteral("ميز1"), target, out + QStringLiteral("/Index.IDX"),
                                        out + QStringLiteral("/Joined.DLX")),
              target);
    // The name is number 3 in the list, counted from 0, so its content is 103 bytes with pattern
    // number 3.
    EXPECT_EQ(readAll(target), pattern(103, 3));
}

// A name the code page cannot hold would be stored as something else: the pack is refused
// with the file and the characters named, and no archive is written. Two names the code page
// writes alike collide.
TEST_F(PackerTest, NamesTheCodePageCannotHoldAreRefused) {
    // The error is only a part of the expected message, so a row can check as much of the wording
    // as matters to it.
    struct Row {
        QStringList names;
        const char* error;
    };
    // One bad name refuses the whole pack, even beside the storable D0U01L01.jpg. The emoji takes
    // two UTF-16 units and has to be reported as one whole character. The last two names differ
    // only in their yeh, and both become the bytes E3 ED D2.
    const Row rows[] = {
        {{QStringLiteral("D0U01L01.jpg"), QStringLiteral("\u4E2D\u6587.jpg")},
         "\u4E2D\u6587.jpg holds characters that index names (Windows-1256) cannot hold: \u4E2D\u6587"},
        {{QStringLiteral("\U0001F600.jpg")}, "cannot hold: \U0001F600"},
        {{QStringLiteral("ميز.jpg"), QStringLiteral("میز.jpg")}, "share the key"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        QDir(source()).removeRecursively();
        for (const QString& name : row.names)
            put(name, pattern(50, 1));
        const QString out = workspace.makeFolder(QStringLiteral("refused"));
        // Both packers have to apply the same check. They share the output folder, which has to be
        // empty after each of them.
        for (const bool text : {false, true}) {
            const PackReport report =
                text ? cmdJoin2(source(), row.names, out) : cmdJoin(source(), row.names, out);
            EXPECT_FALSE(report.ok);
            EXPECT_TRUE(report.error.contains(QString::fromUtf8(row.error))) << report.error.toStdString();
            EXPECT_TRUE(QDir(out).isEmpty());
        }
    }
}

// Files too short for the split range get split 1; 0 and 1 byte files cannot be stored.
TEST_F(PackerTest, ShortFilesGetTheSmallestValidSplit) {
    // Both of these are shorter than MinSplitLength. A split has to leave at least one byte on
    // each side, so 2 bytes is the shortest file that can be stored.
    put(QStringLiteral("two.jpg"), "ab");
    put(QStringLiteral("five.jpg"), "abcde");
    put(QStringLiteral("one.jpg"), "a");
    put(QStringLiteral("none.jpg"), "");
    const QString out = workspace.makeFolder(QStringLiteral("out"));
    const PackReport report = cmdJoin(source(),
                                      {QStringLiteral("two.jpg"), QStringLiteral("five.jpg"),
                                       QStringLiteral("one.jpg"), QStringLiteral("none.jpg")},
                                      out);
    // A file that cannot be stored goes into the error list and is left out; the pack itself still
    // succeeds with the others.
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.packed, 2);
    EXPECT_EQ(report.errorList.size(), 2);
    const auto index = records(out + QStringLiteral("/Index.IDX"));
    ASSERT_TRUE(index);
    ASSERT_EQ(index->size(), 2u);
    // The index holds the split in coded form, so it has to be decoded before it can be compared.
    for (const auto& r : *index)
        EXPECT_EQ(decodeSplitLength(r.splitCode), 1) << r.name.toStdString();
    const QString target = workspace.filePath(QStringLiteral("x.out"));
    for (const char* name : {"two", "five"}) {
        ASSERT_EQ(
            extractArchiveEntryByPath(QString::fromLatin1(name), target, out + QStringLiteral("/Index.IDX"),
                                      out + QStringLiteral("/Joined.DLX")),
            target);
    }
    // The target is shared and "five" is extracted last, so its content is what is left to read.
    EXPECT_EQ(readAll(target), QByteArray("abcde"));
}

TEST_F(PackerTest, SplitLengthsStayInTheirRange) {
    // No value is expected where the length allows no split at all.
    struct Row {
        SplitRule rule;
        qint64 length;
        SplitPicker picker;
        std::optional<qint32> expected;
    };
    // For pictures the draw runs from MinSplitLength up to the length L, and only a draw of L
    // itself is pulled back, so 100 gives 99. For text the top is already L - SplitTailMargin, so
    // with a length of MinSplitLength + SplitTailMargin - 1 the top falls below the bottom and the
    // split becomes 1.
    const Row rows[] = {
        {SplitRule::Picture, 100, highest(), 99},  // a draw of L becomes L - SplitBackOff
        {SplitRule::Picture, 100, lowest(), MinSplitLength},
        {SplitRule::Picture, MinSplitLength, highest(), MinSplitLength - 1},
        {SplitRule::Picture, MinSplitLength - 1, highest(), 1},
        {SplitRule::Text, 100, highest(), 100 - SplitTailMargin},
        {SplitRule::Text, MinSplitLength + SplitTailMargin - 1, highest(), 1},
        {SplitRule::Text, 2, lowest(), 1},
        {SplitRule::Picture, 1, highest(), std::nullopt},
        {SplitRule::Text, 0, highest(), std::nullopt},
        {SplitRule::Picture, qint64{MaxSplitLength} * 2, highest(),
         MaxSplitLength},  // the code must fit 32 bits
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        EXPECT_EQ(chooseSplitLength(row.length, row.rule, row.picker), row.expected);
    }
    // Whatever the random picker draws, 20 bytes must give a split from 1 to 19: 0 or 20 would
    // leave one side empty. One draw proves little, so it is repeated.
    for (int i = 0; i < 200; ++i) {
        const qint32 s = *chooseSplitLength(20, SplitRule::Picture, randomSplitPicker());
        EXPECT_TRUE(s >= 1 && s <= 19);
    }
}

TEST_F(PackerTest, EachFileFallsIntoOneUnitGroup) {
    struct Row {
        const char* name;
        int group;
    };
    // AA to DD stand for groups 1 to 4, and numbered units go four to a group: 1 to 4, 5 to 8, 9
    // to 12 and 13 to 16. The rows test the first and last unit of each range. Case is ignored,
    // and a name with neither form gets group 0.
    const Row rows[] = {{"D0UAAq01.jpg", 1}, {"D0UBBq01.jpg", 2}, {"D0UCCq01.jpg", 3}, {"D0UDDq01.jpg", 4},
                        {"D0U01L01.jpg", 1}, {"D0U04L01.jpg", 1}, {"D0U05L01.jpg", 2}, {"D0U08L01.jpg", 2},
                        {"D0U09L01.jpg", 3}, {"D0U12L01.jpg", 3}, {"D0U13L01.jpg", 4}, {"d0u16l01.jpg", 4},
                        {"D0XL01.jpg", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(unitGroup(QString::fromLatin1(row.name)), row.group) << row.name;

    QStringList names;
    for (const Row& row : rows) {
        names.append(QString::fromLatin1(row.name));
        // The pattern number is the name's place in the list, counted from 1, because the name has
        // just been appended. D0UBBq01 is therefore number 2, which the last check relies on.
        put(names.back(), pattern(30, names.size()));
    }
    const QString out = workspace.makeFolder(QStringLiteral("out"));
    PackerOptions edition7;
    // Seven is the value for which cmdJoin complements its pictures, so a packer that shared that
    // rule would store these files inverted.
    edition7.selectedProgram = 7;  // never complemented all the same
    ASSERT_TRUE(cmdJoinRelvano(source(), names, out, edition7).ok);
    // Each group gets its lettered name and two numbered units. Place 0 only lets the group number
    // serve as the index; D0XL01 belongs to no group and lands in none of the four archives.
    const int expected[] = {0, 3, 3, 3, 3};
    for (int group = 1; group <= 4; ++group) {
        const QString n = QString::number(group);
        const auto index = records(out + QStringLiteral("/Index") + n + QStringLiteral(".IDX"));
        ASSERT_TRUE(index);
        EXPECT_EQ(static_cast<int>(index->size()), expected[group]) << group;
    }
    const QString target = workspace.filePath(QStringLiteral("x.out"));
    ASSERT_EQ(
        extractArchiveEntryByPath(QStringLiteral("D0UBBq01"), target, out + QStringLiteral("/Index2.IDX"),
                                  out + QStringLiteral("/Joined2.DLX")),
        target);
    EXPECT_EQ(readAll(target), pattern(30, 2));
}

TEST_F(PackerTest, PictureArchivesAreComplementedForTheirEdition) {
    const QByteArray file = pattern(300, 4);
    put(QStringLiteral("D0U01L01.jpg"), file);
    struct Row {
        qint16 selectedProgram;
        bool large;
        bool complemented;
    };
    // Each packer has its own number: among these rows cmdJoin complements for 7 and
    // joineLargeSize for 14. The last row shows that 7 means nothing to the large one.
    const Row rows[] = {{7, false, true}, {1, false, false}, {14, true, true}, {7, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selectedProgram);
        const QString out = workspace.makeFolder(QStringLiteral("out"));
        PackerOptions options;
        options.splitPicker = lowest();
        options.selectedProgram = row.selectedProgram;
        const PackReport report =
            row.large ? joineLargeSize(source(), {QStringLiteral("D0U01L01.jpg")}, out, options)
                      : cmdJoin(source(), {QStringLiteral("D0U01L01.jpg")}, out, options);
        ASSERT_TRUE(report.ok);
        // The lowest picker fixes the split at MinSplitLength, and with a single entry the whole
        // data file must equal what storeEntry gives.
        QByteArray expected = storeEntry(file, MinSplitLength, row.complemented);
        EXPECT_EQ(readAll(out + QStringLiteral("/Joined.DLX")), expected);
        // With one record the file size is the record size: 20 bytes in the short layout and 72 in
        // the large one.
        EXPECT_EQ(QFileInfo(out + QStringLiteral("/Index.IDX")).size(), row.large ? 72 : 20);
    }
}

// The text packer: names with extension, ".TIT" files encoded, empty files skipped, books
// beginning with "F" plain in an inverted archive.
TEST_F(PackerTest, TheTextArchive) {
    // The last line has no line ending on purpose: the encoder adds one, so the stored entry
    // cannot be assumed to have the source's size.
    const QByteArray subtitles = "MovieTitle:Test\r\n1000,2000,Hello,\xd3\xe1\xc7\xe3,1\r\nlast line\xfe";
    put(QStringLiteral("D0U01.TIT"), subtitles);
    put(QStringLiteral("D0U01L01.Con"), pattern(1244, 1));
    put(QStringLiteral("F1U01L01.Con"), pattern(1244, 2));
    put(QStringLiteral("D0U01L02.Con"), QByteArray());
    const QString out = workspace.makeFolder(QStringLiteral("out"));
    PackerOptions options;
    options.splitPicker = lowest();
    options.invertedArchive = true;
    QStringList captions;
    options.showProgress = [&](const QString& caption) { captions.append(caption); };
    // The list still holds the empty D0U01L02.Con. The packer has to drop it without failing, and
    // the index below has three names for four files.
    const QStringList files = listFiles(source(), QStringLiteral("*"));
    ASSERT_TRUE(cmdJoin2(source(), files, out, options).ok);
    EXPECT_EQ(captions.back(), QStringLiteral("2form 2"));
    EXPECT_EQ(QDir(source()).entryList(QDir::Files).size(), 4);  // no encoded copy left behind

    const auto index = records(out + QStringLiteral("/index.COX"));
    ASSERT_TRUE(index);
    QStringList names;
    for (const auto& r : *index)
        names.append(r.name);
    // The key order puts the subtitles first, since "." (0x2E) sorts before "L" (0x4C). The data
    // file follows the same order, which the offsets below build on.
    EXPECT_EQ(names, (QStringList{"D0U01.TIT", "D0U01L01.Con", "F1U01L01.Con"}));

    const QByteArray encoded = encodeSubtitleFileForArchive(subtitles);
    const QByteArray data = readAll(out + QStringLiteral("/Joined.COD"));
    // Measured on the encoded bytes, because those are what is stored. A subtitle file is encoded
    // first and then split and complemented like the other entries.
    const qsizetype afterTit = encoded.size();
    EXPECT_EQ(data.left(afterTit), storeEntry(encoded, MinSplitLength, true));
    EXPECT_EQ(data.mid(afterTit, 1244), storeEntry(pattern(1244, 1), MinSplitLength, true));
    // The complement is decided for each entry: the two before this one are inverted, while the F1
    // page is stored plain in the same data file.
    EXPECT_EQ(data.mid(afterTit + 1244), storeEntry(pattern(1244, 2), MinSplitLength, false));
}

TEST_F(PackerTest, SubtitleLinesAreReversedAndShifted) {
    // The line is turned round before the shift, so "b" comes first, and a line without an ending
    // gets CR LF.
    const QByteArray line = "ab";
    QByteArray expected;
    expected.append(static_cast<char>('b' + TextLineShift));
    expected.append(static_cast<char>('a' + TextLineShift));
    EXPECT_EQ(encodeSubtitleFileForArchive(line), expected + "\r\n");
    // LF, CR and CR LF each end a line, so the two CRs after "b" leave an empty line between "b"
    // and "c". All endings come out as CR LF, and the final one adds no extra line.
    EXPECT_EQ(encodeSubtitleFileForArchive("a\nb\r\rc\r\n"),
              QByteArray(1, 'a' + TextLineShift) + "\r\n" + QByteArray(1, 'b' + TextLineShift) + "\r\n\r\n" +
                  QByteArray(1, 'c' + TextLineShift) + "\r\n");
    // The highest byte value is compared with encodeTextLineBytes, which keeps the file encoder
    // and the line coding in step at the edge of the byte range.
    EXPECT_EQ(encodeSubtitleFileForArchive(QByteArray(1, '\xff')), encodeTextLineBytes("\xff") + "\r\n");
    EXPECT_EQ(encodeSubtitleFileForArchive(QByteArray()), QByteArray());
}

TEST_F(PackerTest, TheGrammarArchiveTakesTheHtmlPagesOfD0ToD3) {
    // The folder and the extension are matched without regard to case, as d3 and G2.HTM show.
    // There is no D2 folder here, and that must not fail the pack.
    workspace.writeFile(QStringLiteral("source/D0/g1.htm"), pattern(100, 1));
    workspace.writeFile(QStringLiteral("source/d3/G2.HTM"), pattern(120, 2));
    workspace.writeFile(QStringLiteral("source/D1/notes.txt"), pattern(50, 3));
    const QString out = workspace.makeFolder(QStringLiteral("out"));
    ASSERT_TRUE(cpackGrammar(source(), out).ok);
    const auto index = records(out + QStringLiteral("/Grammar.cox"));
    ASSERT_TRUE(index);
    ASSERT_EQ(index->size(), 2u);
    const QString target = workspace.filePath(QStringLiteral("x.out"));
    // The grammar archive keeps extensions in its keys, so the page is asked for by its full name.
    ASSERT_EQ(
        extractArchiveEntryByPath(QStringLiteral("G2.HTM"), target, out + QStringLiteral("/Grammar.cox"),
                                  out + QStringLiteral("/Grammar.cod")),
        target);
    EXPECT_EQ(readAll(target), pattern(120, 2));
}

TEST_F(PackerTest, ADamagedPictureIsReportedAndStillPacked) {
    put(QStringLiteral("GOOD.JPG"), jpegBytes());
    // These bytes are no JPEG, though the name says so. With the check on, the file is listed in
    // the report but still stored, which is why three files count as packed.
    put(QStringLiteral("BAD.jpg"), pattern(400, 1));
    put(QStringLiteral("SOUND.wav"), waveBytes(100));
    const QString out = workspace.makeFolder(QStringLiteral("out"));
    PackerOptions options;
    options.checkPictures = true;
    const PackReport report =
        cmdJoin(source(), listFiles(source(), QStringLiteral("*.jpg;*.wav")), out, options);
    ASSERT_TRUE(report.ok);
    // The sound is not listed, so the check applies to the pictures only. Entries are full paths,
    // not bare names.
    EXPECT_EQ(report.errorList, QStringList{QDir(source()).filePath(QStringLiteral("BAD.jpg"))});
    EXPECT_EQ(report.packed, 3);
}

TEST_F(PackerTest, ExportGivesTheFilesBackWithTheirExtensions) {
    const QByteArray jpeg = jpegBytes();
    const QByteArray wave = waveBytes(500);
    // The index keeps only PAGE, SOUND and OTHER, so the exporter has to tell the extension from
    // the first bytes of the data. Bytes it does not recognise are written under the bare name.
    put(QStringLiteral("PAGE.jpg"), jpeg);
    put(QStringLiteral("SOUND.wav"), wave);
    put(QStringLiteral("OTHER.htm"), pattern(200, 1));
    const QString packed = workspace.makeFolder(QStringLiteral("packed"));
    ASSERT_TRUE(cmdJoin(source(), listFiles(source(), QStringLiteral("*")), packed).ok);
    const QString exportFolder = workspace.makeFolder(QStringLiteral("export"));
    QStringList captions;
    PackedDataExport exporter(packed, exportFolder,
                              [&captions](const QString& caption) { captions << caption; });
    ASSERT_TRUE(exporter.hasRecords());
    // The last record waits for the second step (the workbench's box before it).
    exporter.exportAllButLast();
    // Records are exported in index order, OTHER, PAGE, SOUND, so the sound is the one held back.
    // The total in the captions already counts it.
    EXPECT_EQ(captions, (QStringList{"1 from 3", "2 from 3"}));
    EXPECT_EQ(exporter.report().written.size(), 2);
    exporter.exportLast();
    EXPECT_EQ(captions.size(), 3);
    EXPECT_TRUE(exporter.report().refused.isEmpty());
    EXPECT_EQ(readAll(exportFolder + QStringLiteral("/PAGE.jpg")), jpeg);
    EXPECT_EQ(readAll(exportFolder + QStringLiteral("/SOUND.wav")), wave);
    EXPECT_EQ(readAll(exportFolder + QStringLiteral("/OTHER")), pattern(200, 1));
}

// A name holding a NUL would be cut there by the file system and overwrite another record's file.
TEST_F(PackerTest, ExportNeverWritesOutsideItsFolder) {
    // Cut at the NUL this would read "fine", the name of another record. Its content uses another
    // pattern number, so an overwrite would show in the bytes.
    const QString nulInside = QStringLiteral("fine") + QChar(u'\0') + QStringLiteral("r");
    const QString packed = workspace.makeFolder(QStringLiteral("packed"));
    // Written directly, without the packer, to get names into the index that an ordinary folder
    // listing would not give. "sub/x" comes last so that the second export step has a name to
    // refuse too.
    archivefixtures::writeRawArchive(packed + QStringLiteral("/Index.IDX"),
                                     packed + QStringLiteral("/Joined.DLX"),
                                     {{"..", pattern(20), 3},
                                      {"../escape", pattern(20), 3},
                                      {"a\\b", pattern(20), 3},
                                      {"fine", pattern(20), 3},
                                      {nulInside, pattern(20, 9), 3},
                                      {"sub/x", pattern(20), 3}});
    // The export folder lies one level down, so "../escape" would land in "box", inside the
    // workspace, where the last check looks for it.
    const QString exportFolder = workspace.makeFolder(QStringLiteral("box/export"));
    PackedDataExport exporter(packed, exportFolder);
    exporter.exportAllButLast();
    exporter.exportLast();
    const ExportReport& report = exporter.report();
    // Refused names are listed in record order and unaltered, the NUL included. One refusal does
    // not stop the export: "fine" is written all the same.
    EXPECT_EQ(report.refused, (QStringList{"..", "../escape", "a\\b", nulInside, "sub/x"}));
    EXPECT_EQ(QDir(exportFolder).entryList(QDir::Files), QStringList{"fine"});
    EXPECT_EQ(readAll(exportFolder + QStringLiteral("/fine")), pattern(20));
    EXPECT_EQ(QDir(workspace.filePath(QStringLiteral("box"))).entryList(QDir::Files), QStringList());
}

TEST_F(PackerTest, ReadIndexReadsEveryRecord) {
    const QString folder = workspace.makeFolder(QStringLiteral("listed"));
    // The listing works from the folder alone and has to find the index under the name Index.jpg.
    archivefixtures::writeRawArchive(folder + QStringLiteral("/Index.jpg"), folder + QStringLiteral("/data"),
                                     {{"A", pattern(20), 3}, {"B", pattern(20), 3}, {"C", pattern(20), 3}});
    const auto index = cmdIndex(folder);
    ASSERT_TRUE(index);
    ASSERT_EQ(index->size(), 3u);
    EXPECT_EQ(index->back().name, QStringLiteral("C"));
    // Two entries of 20 bytes come before this one, and offsets count from 1: 1 + 20 + 20 = 41.
    EXPECT_EQ(index->back().offset, 41);
}

}  // namespace
