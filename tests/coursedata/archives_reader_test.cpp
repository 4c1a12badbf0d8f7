// The readers of joined archives: the index search, the extractors' contract and what they do
// with damaged archives.
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <cmath>

#include "archivefixtures.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/archives/pictureindex.h"
#include "coursedatafixture.h"
#include "platform/files/filechanges.h"
#include "platform/files/filestamp.h"
#include "platform/runtime/privatetempfolder.h"
#include "support/refusingdisk.h"
#include "support/tempparent.h"

using namespace coursedata;
using archivefixtures::RawEntry;
using archivefixtures::writeBytes;
using archivefixtures::writeRawArchive;

namespace {

class ArchiveReaderTest : public CoursedataFixture {
protected:
    QString indexPath() const { return workspace.filePath(QStringLiteral("a/Index.IDX")); }
    QString dataPath() const { return workspace.filePath(QStringLiteral("a/Joined.DLX")); }
    QString output() const { return workspace.filePath(QStringLiteral("temp/Temp134~2.tmp")); }
    void write(const std::vector<RawEntry>& entries) {
        workspace.makeFolder(QStringLiteral("a"));
        writeRawArchive(indexPath(), dataPath(), entries);
    }
    QString extract(const QString& name) {
        return extractArchiveEntryByPath(name, output(), indexPath(), dataPath());
    }
    // The look-up of the same archive as the course text archive, for exactly the name.
    std::optional<ArchiveEntryLocation> find(const QString& name) {
        const auto place = [this](const char* name) {
            return platform::resolvePath(paths->filePath(QLatin1String(name)));
        };
        const QString index = place("index.COX");
        const QString data = place("Joined.COD");
        QDir().mkpath(QFileInfo(index).absolutePath());
        QFile::remove(index);
        QFile::remove(data);
        if (!QFile::copy(indexPath(), index) || !QFile::copy(dataPath(), data))
            return std::nullopt;
        return findContentEntry(*paths, name, QStringLiteral("index.COX"), QStringLiteral("Joined.COD"), false);
    }
};

TEST_F(ArchiveReaderTest, IndexSearchFindsTheRecordTheReadersPromise) {
    const QByteArray a = pattern(50, 1), b1 = pattern(40, 2), b2 = pattern(41, 3), b3 = pattern(42, 4);
    const QByteArray c = pattern(300, 5), last = pattern(77, 6);
    write({{"A1", a, 1},
           {"BBBBBBBBBBBB", b1, 39},  // split 1 and L-1 both come back whole
           {"BBBBBBBBBBBB", b2, 20},
           {"BBBBBBBBBBBB", b3, 20},
           {"CLIP", c, 123},
           {"ZLAST", last, 76}});
    struct Row {
        const char* name;
        QByteArray expected;  // empty: not found
        qint32 record;
    };
    const Row rows[] = {
        {"A1", a, 1},
        {"a1", a, 1},              // any case
        {"  clip  ", c, 5},        // spaces around the name are ignored
        {"BBBBBBBBBBBB", b1, 2},   // equal names: the lowest-numbered record
        {"ZLAST", last, 6},        // the last record runs to the end of the data file
        {"BBBBBBBBBBBBX", b1, 2},  // longer than 12: retried with its first 12 characters
        {"B", {}, -1},
        {"ZZZZ", {}, -1},
        {"0", {}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString got = extract(QString::fromLatin1(row.name));
        if (row.expected.isEmpty()) {
            EXPECT_EQ(got, QString());
            EXPECT_FALSE(exists(output()));
        } else {
            EXPECT_EQ(got, output());
            EXPECT_EQ(readAll(output()), row.expected);
        }
        const auto found = find(QString::fromLatin1(row.name));
        if (row.record > 0 && QString::fromLatin1(row.name).trimmed().size() <= 12) {
            EXPECT_EQ(found ? found->recordNumber : -1, row.record);
        }
    }
}

// Index names are Windows-1256, in the order Windows sorted them: it read byte 0xED as the
// Arabic yeh (U+064A), before the Persian kaf and gaf (U+06A9, U+06AF), while we show that
// byte as the Persian yeh (U+06CC), which comes after them. Every record is found, by a name
// with either yeh.
TEST_F(ArchiveReaderTest, PersianNamesAreFoundInTheOrderWindowsWroteThem) {
    const QByteArray yeh = pattern(30, 1), kaf = pattern(31, 2), gaf = pattern(32, 3), last = pattern(33, 4);
    // "B", then the names with 0xED, 0x98 and 0x90 in Windows' order.
    write({{QStringLiteral("B"), pattern(29, 0), 1},
           {QStringLiteral("\u06CC1"), yeh, 1},
           {QStringLiteral("\u06A91"), kaf, 1},
           {QStringLiteral("\u06AF1"), gaf, 1},
           {QStringLiteral("\u06AF2"), last, 1}});
    EXPECT_EQ(readAll(indexPath()).mid(20, 2), QByteArray("\xED\x31"));
    struct Row {
        QString name;
        QByteArray expected;
    };
    const Row rows[] = {
        {QStringLiteral("\u06CC1"), yeh},   // Persian yeh
        {QStringLiteral("\u064A1"), yeh},   // Arabic yeh
        {QStringLiteral("\u06A91"), kaf},   // Persian kaf
        {QStringLiteral("\u06AF1"), gaf},   // gaf
        {QStringLiteral("\u06AF2"), last},  // the last record
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        ASSERT_EQ(extract(row.name), output());
        EXPECT_EQ(readAll(output()), row.expected);
    }
}

// The Arabic kaf (0xDF, U+0643) and the Persian kaf (0x98, U+06A9) are two bytes, sorted far
// apart with other letters between them (lam, U+0644), yet one letter in a name: an entry
// written with either form is found by a name with either, in the index file and in memory.
TEST_F(ArchiveReaderTest, EitherFormOfKafFindsTheEntry) {
    const QByteArray arabic = pattern(30, 1), lam = pattern(31, 2), persian = pattern(32, 3),
                     yeh = pattern(33, 4);
    write({{QStringLiteral("B"), pattern(29, 0), 1},
           {QStringLiteral("\u06431"), arabic, 1},
           {QStringLiteral("\u0644"), lam, 1},
           {QStringLiteral("\u06A92"), persian, 1},
           {QStringLiteral("\u06A9\u06CC"), yeh, 1}});
    ASSERT_EQ(readAll(indexPath()).mid(20, 1), QByteArray("\xDF"));
    const auto records = readIndexRecords(indexPath(), ShortIndexLayout);
    ASSERT_TRUE(records);
    const qint64 dataLength = QFileInfo(dataPath()).size();
    struct Row {
        QString name;
        QByteArray expected;  // empty: not found
        qint32 record;
    };
    const Row rows[] = {
        {QStringLiteral("\u06431"), arabic, 2},  // as written
        {QStringLiteral("\u06A91"), arabic, 2},  // the other form
        {QStringLiteral("\u06A92"), persian, 4},
        {QStringLiteral(" \u06432 "), persian, 4},
        {QStringLiteral("\u0644"), lam, 3},
        {QStringLiteral("\u0643\u064A"), yeh, 5},  // both letters in their other forms
        {QStringLiteral("\u06433"), {}, -1},
        {QStringLiteral("\u0649"), {}, -1},  // alef maksura is not a yeh
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(extract(row.name), row.expected.isEmpty() ? QString() : output());
        EXPECT_EQ(readAll(output()), row.expected);
        const auto inFile = searchIndex(indexPath(), row.name, ShortIndexLayout, dataLength);
        const auto inMemory = searchRecords(*records, row.name, dataLength);
        EXPECT_EQ(inFile ? inFile->recordNumber : -1, row.record);
        EXPECT_EQ(inMemory ? inMemory->recordNumber : -1, row.record);
        if (inFile && inMemory) {
            EXPECT_EQ(inFile->entryLength, inMemory->entryLength);
        }
    }
}

TEST_F(ArchiveReaderTest, AnIndexOfOneRecord) {
    const QByteArray only = pattern(2, 9);
    write({{"ONE", only, 1}});
    EXPECT_EQ(extract(QStringLiteral("one")), output());
    EXPECT_EQ(readAll(output()), only);
}

TEST_F(ArchiveReaderTest, ABlankNameOpensNothingAndStillDeletesTheOldOutput) {
    // No archive at all: a blank name must not need one.
    writeBytes(output(), "left over");
    EXPECT_EQ(extract(QStringLiteral("   ")), QString());
    EXPECT_FALSE(exists(output()));
}

// A caller deletes its temp file after use, the program's way; the next extraction to that
// name writes it again without listing the temp folder. A file of that name in another case
// that another program put there since is still the one written over, as on the system the
// course was made for.
TEST_F(ArchiveReaderTest, AnOutputRemovedAfterUseIsWrittenOverWhateverWasPutThereSince) {
    const QByteArray entry = pattern(300, 4);
    write({{"PAGE", entry, 120}});
    const QString folder = QFileInfo(output()).absolutePath();
    const QString otherCase = folder + QStringLiteral("/TEMP134~2.TMP");
    struct Case {
        const char* what;
        bool anotherProgramWrites;
        QString written;  // where the entry lands
    };
    const Case cases[] = {
        {"nothing put there since", false, output()},
        {"another program's file in another case", true, otherCase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(extract(QStringLiteral("page")), output());
        ASSERT_TRUE(platform::removeFile(output()));
        if (c.anotherProgramWrites) {
            writeBytes(otherCase, "theirs");
            // Its change shows in the folder's times, whatever the clock's tick: the
            // modification time is set well apart from the one our removal left.
            const auto stamp = platform::stampOf(folder);
            ASSERT_TRUE(stamp);
            const qint64 apart = stamp->modifiedNs - 10'000'000'000;
            const struct timespec times[2] = {{0, UTIME_OMIT}, {apart / 1'000'000'000, apart % 1'000'000'000}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
        }
        EXPECT_EQ(extract(QStringLiteral("page")), output());
        EXPECT_EQ(readAll(c.written), entry);
        EXPECT_EQ(exists(output()), c.written == output());
        QFile::remove(c.written);
    }
}

TEST_F(ArchiveReaderTest, ALookupReadsAboutLog2NRecords) {
    workspace.makeFolder(QStringLiteral("a"));
    const int n = 5000;
    QByteArray index;
    for (int i = 0; i < n; ++i)
        index.append(encodeIndexRecord({QStringLiteral("N%1").arg(i, 5, 10, QChar(u'0')), i + 1, 0},
                                       ShortIndexLayout));
    writeBytes(indexPath(), index);
    const int limit = static_cast<int>(std::log2(n)) + 2;
    for (int i : {0, 1, 2499, 2500, 4998, 4999}) {
        const auto found =
            searchIndex(indexPath(), QStringLiteral("n%1").arg(i, 5, 10, QChar(u'0')), ShortIndexLayout, n);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->recordNumber, i + 1);
        EXPECT_LE(found->recordsRead, limit);
    }
    EXPECT_FALSE(searchIndex(indexPath(), QStringLiteral("N99999"), ShortIndexLayout, n));
}

// Damaged archives give an empty result and no output file, never a read outside the data.
TEST_F(ArchiveReaderTest, DamagedArchivesGiveNothing) {
    const QByteArray file = pattern(100, 3);
    auto record = [](const char* name, qint32 offset, qint32 splitCode) {
        return encodeIndexRecord({QString::fromLatin1(name), offset, splitCode}, ShortIndexLayout);
    };
    const QByteArray stored = storeEntry(file, 10, false);
    struct Row {
        const char* why;
        QByteArray index;
        QByteArray data;
        bool found;
    };
    const Row rows[] = {
        {"negative offset", record("X", -5, encodeSplitCode(10)), stored, false},
        {"offset 0", record("X", 0, encodeSplitCode(10)), stored, false},
        {"entry past the data's end",
         record("X", 50, encodeSplitCode(10)) + record("Y", 200, encodeSplitCode(1)), stored, false},
        {"last entry starts past the data's end", record("X", 101, encodeSplitCode(1)), stored, false},
        {"next offset before this one",
         record("X", 60, encodeSplitCode(10)) + record("Y", 10, encodeSplitCode(1)), stored, false},
        {"split code decodes to 0", record("X", 1, encodeSplitCode(0)), stored, false},
        {"split code decodes to the length", record("X", 1, encodeSplitCode(100)), stored, false},
        {"split code far out", record("X", 1, std::numeric_limits<qint32>::min()), stored, false},
        {"data file shorter than the entry",
         record("X", 1, encodeSplitCode(10)) + record("Y", 101, encodeSplitCode(1)), stored.left(99), false},
        {"data file missing", record("X", 1, encodeSplitCode(10)), QByteArray(), false},
        {"a partial record after a whole one", record("X", 1, encodeSplitCode(10)) + QByteArray("Y   ", 4),
         stored, true},
        {"only a partial record", record("X", 1, encodeSplitCode(10)).left(19), stored, false},
    };
    workspace.makeFolder(QStringLiteral("a"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        QFile::remove(dataPath());
        writeBytes(indexPath(), row.index);
        if (!row.data.isEmpty())
            writeBytes(dataPath(), row.data);
        writeBytes(output(), "left over");
        const QString got = extract(QStringLiteral("X"));
        const std::optional<QByteArray> inMemory =
            extractEntryBytes({indexPath(), dataPath(), ShortIndexLayout, false, true}, QStringLiteral("X"));
        if (row.found) {
            EXPECT_EQ(got, output());
            EXPECT_EQ(readAll(output()), file);
            EXPECT_EQ(inMemory, file);
        } else {
            EXPECT_EQ(got, QString());
            EXPECT_FALSE(exists(output()));
            EXPECT_FALSE(inMemory);
        }
    }
}

// Which archives are complemented on reading, per edition and InvertedArchive.
TEST_F(ArchiveReaderTest, ComplementFollowsTheArchiveKindAndEdition) {
    const QByteArray file = pattern(64, 8);
    auto& s = core::appState();
    const QString disc = workspace.filePath(QStringLiteral("disc/123.tzh"));
    const QString book = disc + QStringLiteral("/D0");
    const QString uni = workspace.filePath(QStringLiteral("program/Res/UNI"));
    QDir().mkpath(book);
    QDir().mkpath(uni);
    QDir().mkpath(disc + QStringLiteral("/A"));
    QDir().mkpath(disc + QStringLiteral("/d"));
    enum Kind { Picture, Content, WordSound, DictionaryWave };
    struct Row {
        Kind kind;
        qint32 edition;
        bool inverted;
        bool complemented;
    };
    const Row rows[] = {
        {Picture, 7, false, true},    {Picture, 14, false, false}, {Picture, 1, true, false},
        {Content, 1, true, true},     {Content, 7, false, false},  {WordSound, 7, false, true},
        {WordSound, 14, false, true}, {WordSound, 1, true, false}, {DictionaryWave, 7, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " edition " << row.edition);
        s.edition.editionId = row.edition;
        const QString out = s.paths.tempFolder + QStringLiteral("Temp134~2.wav");
        QString got;
        switch (row.kind) {
            case Picture:
                writeRawArchive(book + QStringLiteral("/Index.idx"), book + QStringLiteral("/joined.dlx"),
                                {{"D0U01L01", file, 5}}, ShortIndexLayout, row.complemented);
                got = extractArchiveEntry(*paths, QStringLiteral("D0U01L01"), out,
                                          QStringLiteral("Index.idx"), QStringLiteral("joined.dlx"), true);
                break;
            case Content:
                writeRawArchive(uni + QStringLiteral("/index.COX"), uni + QStringLiteral("/Joined.COD"),
                                {{"D0U01L01.Con", file, 5}}, ShortIndexLayout, row.complemented);
                got = extractContentFile(*paths, QStringLiteral("D0U01L01.Con"), out,
                                         QStringLiteral("index.COX"), QStringLiteral("Joined.COD"), row.inverted);
                break;
            case WordSound:
                writeRawArchive(disc + QStringLiteral("/A/Words.idx"), disc + QStringLiteral("/A/Words.dlx"),
                                {{wordSoundKey(QStringLiteral("look-up table")), file, 5}}, LongIndexLayout,
                                row.complemented);
                got = extractWordSound(s.paths.dataRoot, wordSoundKey(QStringLiteral("look-up table")), out,
                                       QStringLiteral("Words.idx"), QStringLiteral("Words.dlx"));
                break;
            case DictionaryWave:
                writeRawArchive(disc + QStringLiteral("/d/Wave.idx"), disc + QStringLiteral("/d/Wave.dlx"),
                                {{"WAV00001", file, 5}}, ShortIndexLayout, row.complemented);
                got = extractDictionaryWave(s.paths.dataRoot, QStringLiteral("WAV00001"), out,
                                            QStringLiteral("Wave.idx"), QStringLiteral("Wave.dlx"));
                break;
        }
        ASSERT_EQ(got, out);
        EXPECT_EQ(readAll(platform::resolvePath(out)), file);
    }
}

TEST_F(ArchiveReaderTest, OnlyPictureContentAndByPathKindsRetryTheFirst12Characters) {
    const QByteArray file = pattern(30, 2);
    const QString disc = workspace.filePath(QStringLiteral("disc/123.tzh"));
    QDir().mkpath(disc + QStringLiteral("/d"));
    QDir().mkpath(disc + QStringLiteral("/A"));
    writeRawArchive(disc + QStringLiteral("/d/Wave.idx"), disc + QStringLiteral("/d/Wave.dlx"),
                    {{"ABCDEFGHIJKL", file, 5}});
    writeRawArchive(disc + QStringLiteral("/A/W.idx"), disc + QStringLiteral("/A/W.dlx"),
                    {{"ABCDEFGHIJKL", file, 5}}, LongIndexLayout);
    const core::ProgramPaths& folders = core::appState().paths;
    const QString out = folders.tempFolder + QStringLiteral("Temp1297.wav");
    EXPECT_EQ(extractDictionaryWave(folders.dataRoot, QStringLiteral("ABCDEFGHIJKLM"), out,
                                    QStringLiteral("Wave.idx"), QStringLiteral("Wave.dlx")),
              QString());
    EXPECT_EQ(extractWordSound(folders.dataRoot, QStringLiteral("ABCDEFGHIJKLM"), out, QStringLiteral("W.idx"),
                               QStringLiteral("W.dlx")),
              QString());
    write({{"ABCDEFGHIJKL", file, 5}});
    EXPECT_EQ(extract(QStringLiteral("ABCDEFGHIJKLM")), output());
    EXPECT_FALSE(find(QStringLiteral("ABCDEFGHIJKLM")));
}

// The run's temp folder removed while it runs: an entry is taken out into it as before, the
// folder made again. Where it cannot be made again, or the disk takes no more, the extraction
// fails and says why; an entry the archive lacks is no failure to write, whatever the folder.
TEST_F(ArchiveReaderTest, AnEntryIsTakenOutIntoARemovedTempFolder) {
    const QByteArray sound = pattern(4000, 7);
    write({{"D0U01L01", sound, 100}});
    const ArchiveSource source{indexPath(), dataPath(), ShortIndexLayout, false, true};
    using Way = testsupport::RefusingDisk::Way;
    enum class Loss { Removed, FileInItsPlace, Kept };
    enum class Outcome {
        TakenOut,
        NotThere,    // nothing taken out, and no failure to write
        CannotWrite  // nothing taken out, and why it could not be written
    };
    const struct {
        const char* what;
        const char* entry;
        Loss loss;
        std::optional<Way> disk;
        Outcome outcome;
        const char* why;  // what the reason says, where it is the program's own
    } rows[] = {
        {"removed", "D0U01L01", Loss::Removed, std::nullopt, Outcome::TakenOut, nullptr},
        {"removed, a file in its place", "D0U01L01", Loss::FileInItsPlace, std::nullopt, Outcome::CannotWrite,
         "was removed and a file stands in its place"},
        {"removed, its parent read-only", "D0U01L01", Loss::Removed, Way::ReadOnly, Outcome::CannotWrite,
         "was removed and cannot be made again"},
        {"kept, its disk full", "D0U01L01", Loss::Kept, Way::Full, Outcome::CannotWrite, nullptr},
        {"removed, its parent read-only, an entry the archive lacks", "D0U09L09", Loss::Removed,
         Way::ReadOnly, Outcome::NotThere, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::RefusingDisk disk;
        const testsupport::TempParent parent(disk.path());
        platform::PrivateTempFolder temp;
        ASSERT_TRUE(temp.isValid());
        if (row.loss != Loss::Kept) {
            ASSERT_TRUE(QDir(temp.path()).removeRecursively());
        }
        if (row.loss == Loss::FileInItsPlace)
            disk.writeFile(QFileInfo(temp.path()).fileName(), "left by someone");
        if (row.disk && !disk.refuse(*row.disk))
            continue;
        const QString out = temp.path() + QStringLiteral("/Temp134~2.wav");
        QString writeFailure;
        const QString got = extractEntry(source, QString::fromLatin1(row.entry), out, &writeFailure);
        EXPECT_EQ(got, row.outcome == Outcome::TakenOut ? out : QString());
        EXPECT_EQ(QFileInfo::exists(out), row.outcome == Outcome::TakenOut);
        if (row.outcome == Outcome::TakenOut) {
            EXPECT_EQ(readAll(out), sound);
        }
        EXPECT_EQ(writeFailure.isEmpty(), row.outcome != Outcome::CannotWrite) << writeFailure.toStdString();
        if (row.why != nullptr) {
            EXPECT_TRUE(writeFailure.contains(QString::fromLatin1(row.why))) << writeFailure.toStdString();
        }
        disk.allowWrites();
    }
}

// Entries far larger than the copy's buffer come back byte for byte, split anywhere,
// complemented or not.
TEST_F(ArchiveReaderTest, LargeEntriesComeBackWhole) {
    const int size = 300 * 1024 + 5;
    const std::vector<RawEntry> entries{{"FIRST", pattern(size, 1), 1},
                                        {"SECOND", pattern(size, 2), 70000},
                                        {"THIRD", pattern(size, 3), size - 1}};
    workspace.makeFolder(QStringLiteral("a"));
    for (const bool complement : {false, true}) {
        SCOPED_TRACE(complement ? "complemented" : "plain");
        writeRawArchive(indexPath(), dataPath(), entries, ShortIndexLayout, complement);
        const ArchiveSource source{indexPath(), dataPath(), ShortIndexLayout, complement, true};
        for (const RawEntry& entry : entries) {
            SCOPED_TRACE(entry.name.toStdString());
            ASSERT_EQ(extractEntry(source, entry.name, output()), output());
            EXPECT_TRUE(readAll(output()) == entry.file);
            EXPECT_TRUE(extractEntryBytes(source, entry.name) == entry.file);
        }
    }
}

// The page window's picture index finds a page picture in memory as the search of the index
// file finds it (any case, the lowest of equal names, the 12-character retry, the last entry
// running to the data's end), and once read it no longer needs the index file. An index that
// never read the book's index sends the look-up to the file.
TEST_F(ArchiveReaderTest, ThePictureIndexInMemoryFindsWhatTheIndexFileFinds) {
    const QByteArray a = pattern(50, 1), b1 = pattern(40, 2), b2 = pattern(41, 3), last = pattern(77, 6);
    const QString book = workspace.filePath(QStringLiteral("disc/123.tzh/D0"));
    QDir().mkpath(book);
    writeRawArchive(book + QStringLiteral("/Index.idx"), book + QStringLiteral("/joined.dlx"),
                    {{"A1", a, 1}, {"BBBBBBBBBBBB", b1, 39}, {"BBBBBBBBBBBB", b2, 20}, {"ZLAST", last, 76}});
    const QString indexName = QStringLiteral("Index.idx");
    const QString dataName = QStringLiteral("joined.dlx");
    PictureIndex pictures;
    const PictureIndex neverRead;
    ASSERT_TRUE(pictures.load(book + QStringLiteral("/Index.idx")));
    const QString out = core::appState().paths.tempFolder + QStringLiteral("Temp134~2.tmp");
    const struct {
        const char* name;
        QByteArray expected;  // empty: not found
    } rows[] = {{"a1", a},       {"  A1 ", a}, {"BBBBBBBBBBBB", b1}, {"BBBBBBBBBBBBX", b1},
                {"ZLAST", last}, {"B", {}},    {"ZZZZ", {}},         {"", {}}};
    for (const bool indexFileGone : {false, true}) {
        if (indexFileGone) {
            ASSERT_TRUE(QFile::remove(book + QStringLiteral("/Index.idx")));
        }
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << row.name << (indexFileGone ? " without the index file" : ""));
            const QString name = QString::fromLatin1(row.name);
            const QString got = extractIndexedPicture(*paths, pictures, name, out, indexName, dataName);
            EXPECT_EQ(got, row.expected.isEmpty() ? QString() : out);
            EXPECT_EQ(readAll(platform::resolvePath(out)), row.expected);
            const bool fromFile =
                !extractIndexedPicture(*paths, neverRead, name, out, indexName, dataName).isEmpty();
            EXPECT_EQ(fromFile, !row.expected.isEmpty() && !indexFileGone);
            // Into memory, both ways, the same bytes or nothing.
            const std::optional<QByteArray> expected =
                row.expected.isEmpty() ? std::nullopt : std::optional(row.expected);
            EXPECT_EQ(extractIndexedPictureBytes(*paths, pictures, name, indexName, dataName), expected);
            EXPECT_EQ(extractIndexedPictureBytes(*paths, neverRead, name, indexName, dataName),
                      indexFileGone ? std::nullopt : expected);
        }
    }
}

TEST_F(ArchiveReaderTest, PictureIndexHoldsPageNamesAndSplitLengths) {
    write({{"D0U01L01", pattern(20), 3}, {"D0U01L02", pattern(30), 17}, {"D0UAAQ01", pattern(10), 9}});
    QFile index(indexPath());
    ASSERT_TRUE(index.open(QIODevice::Append));
    index.write("PARTIAL");  // a trailing partial record is ignored
    index.close();
    PictureIndex pictures;
    ASSERT_TRUE(pictures.load(indexPath()));
    const std::vector<PictureIndexEntry> expected{
        {"D0U01L01.jpg", 1, 3}, {"D0U01L02.jpg", 21, 17}, {"D0UAAQ01.jpg", 51, 9}};
    EXPECT_EQ(pictures.entries(), expected);
    ASSERT_TRUE(pictures.append(indexPath()));
    EXPECT_EQ(pictures.size(), 6);
    EXPECT_FALSE(pictures.load(workspace.filePath(QStringLiteral("missing.idx"))));
    EXPECT_TRUE(pictures.isEmpty());
}

TEST_F(ArchiveReaderTest, LongNamesAreCutTo12ForThePictureIndex) {
    write({{"ABCDEFGHIJK", pattern(20), 3}});
    PictureIndex pictures;
    ASSERT_TRUE(pictures.load(indexPath()));
    EXPECT_EQ(pictures.entries().front().name, QStringLiteral("ABCDEFGHIJK."));
}

}  // namespace
