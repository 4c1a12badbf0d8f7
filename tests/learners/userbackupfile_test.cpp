/*
 * Packs a learner's files into one backup file and puts them back, checking both the bytes and
 * what is left untouched when something fails. A backup is a plain run of records, which the
 * helpers le32 and record build by hand so that tests can also make broken ones. Writing goes from
 * backupEntries to writeUserBackup; reading goes through a UserBackupReader, whose check comes
 * before restoreInto. The refusal tests compare the whole folder before and after, so a stray
 * temporary file counts as a failure too.
 */
#include "learners/backup/userbackupfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "support/foldersnapshot.h"
#include "support/learnerdatatakenover.h"
#include "support/refusingdisk.h"

using namespace learners;

namespace {

// Four bytes with the lowest first, whatever the machine's own order: 10 gives 0a 00 00 00, and -1
// gives ff ff ff ff.
QByteArray le32(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// One record: name length, name, data length, data, with no separator or end mark. The lengths
// count bytes, not letters, so a name must be given already in the backup's encoding. For example
// "a.xml" with "new" takes 4 + 5 + 4 + 3 = 16 bytes.
QByteArray record(const QByteArray& name, const QByteArray& data) {
    return le32(static_cast<qint32>(name.size())) + name + le32(static_cast<qint32>(data.size())) + data;
}

// GoogleTest makes a new fixture for each test, so each starts with an empty root, which is
// deleted with its contents when the test ends.
class UserBackupTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return root.filePath(relative); }
    // Makes the parent folders as needed. A failed ASSERT here leaves only this helper; the test
    // itself goes on.
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing file and an empty one both give an empty array, so only a comparison with
    // non-empty bytes shows that the file exists.
    QByteArray read(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file under the root with its bytes, to show what a refused restore left alone.
    QMap<QString, QByteArray> everything() const {
        QMap<QString, QByteArray> all;
        // Hidden entries are listed so that a leftover temporary or staging file is seen. Links to
        // folders are not entered without FollowSymlinks; what they point to appears under its
        // real path if it lies below the root.
        QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            // A folder cannot be opened for reading and gets a marker instead, so a new empty
            // folder also changes the map.
            all.insert(file, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dir>"));
        }
        return all;
    }

    QTemporaryDir root;
};

// The lengths are written out in hex rather than through record, so this test holds the layout
// apart from the helper: 05 for the five letters of "a.xml", 0a for the ten bytes of data.
TEST_F(UserBackupTest, OneSmallFileGivesTheRecordBytes) {
    write(QStringLiteral("Res/bob/a.xml"), "0123456789");
    const QList<BackupEntry> entries = backupEntries(path(QStringLiteral("Res/bob")), true);
    const BackupOutcome outcome = writeUserBackup(path(QStringLiteral("b.ndf")), entries);
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(read(QStringLiteral("b.ndf")),
              QByteArray::fromHex("05000000") + "a.xml" + QByteArray::fromHex("0a000000") + "0123456789");
}

TEST_F(UserBackupTest, ABackupReplacesAnOlderOneAndLeavesNoTemporaryFileBehind) {
    write(QStringLiteral("Res/bob/a.xml"), "new");
    write(QStringLiteral("b.ndf"), "an older backup");
    ASSERT_TRUE(
        writeUserBackup(path(QStringLiteral("b.ndf")), backupEntries(path(QStringLiteral("Res/bob")), true))
            .done);
    EXPECT_EQ(read(QStringLiteral("b.ndf")), record("a.xml", "new"));
    // Hidden names are included, since a temporary file beside the backup might begin with a dot.
    QStringList names = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    EXPECT_EQ(names, (QStringList{"Res", "b.ndf"}));
    // QTemporaryFile makes files that only their owner can read; a backup written by way of one
    // must not keep those permissions.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("b.ndf"))).permissions() & QFile::ReadOther);
}

// A backup onto a disk that refuses writes fails and says so; an older backup of the name stays
// whole and nothing else is left there.
TEST_F(UserBackupTest, ARefusingDiskKeepsAnOlderBackupWhole) {
    write(QStringLiteral("Res/bob/a.xml"), QByteArray(3000, 'a'));
    // Large enough to overflow the write buffer, so that here the disk can refuse during the
    // writing and not just at the flush.
    write(QStringLiteral("Res/bob/Rec1.wav"), QByteArray(200 * 1024, 'w'));
    const QByteArray older = record("a.xml", "an older backup");
    // Without the sound the records stay in the file's write buffer until the flush.
    for (const bool withSounds : {false, true}) {
        const QList<BackupEntry> entries = backupEntries(path(QStringLiteral("Res/bob")), withSounds);
        for (const auto way : testsupport::RefusingDisk::Ways) {
            // A new disk for each way, and the older backup is put on it before it starts to
            // refuse.
            testsupport::RefusingDisk disk;
            disk.writeFile(QStringLiteral("bob.ndf"), older);
            // A way of refusing that cannot be arranged here is passed over rather than counted as
            // a failure.
            if (!disk.refuse(way))
                continue;
            SCOPED_TRACE(testing::Message() << disk.how().toStdString() << (withSounds ? " with sounds" : ""));
            const BackupOutcome outcome = writeUserBackup(disk.filePath(QStringLiteral("bob.ndf")), entries);
            EXPECT_FALSE(outcome.done);
            EXPECT_FALSE(outcome.failure.isEmpty());
            EXPECT_EQ(disk.readFile(QStringLiteral("bob.ndf")), older);
            EXPECT_EQ(disk.fileNames(), QStringList{QStringLiteral("bob.ndf")});
        }
    }
}

TEST_F(UserBackupTest, ListingLeavesOutEmptyHiddenAndWithoutAudioTheWaveFiles) {
    write(QStringLiteral("f/b.xml"), "x");
    write(QStringLiteral("f/A.ans"), "yy");
    write(QStringLiteral("f/Rec1.wav"), "w");
    write(QStringLiteral("f/X.WAV"), "w");
    write(QStringLiteral("f/empty.xml"), "");
    write(QStringLiteral("f/.hidden"), "h");
    QDir().mkpath(path(QStringLiteral("f/sub")));
    const auto names = [](const QList<BackupEntry>& entries) {
        QStringList list;
        for (const BackupEntry& e : entries)
            list << e.name;
        return list;
    };
    // The order ignores letter case; by character codes "Rec1.wav" and "X.WAV" would come before
    // "b.xml".
    EXPECT_EQ(names(backupEntries(path(QStringLiteral("f")), false)), (QStringList{"A.ans", "b.xml"}));
    EXPECT_EQ(names(backupEntries(path(QStringLiteral("f")), true)),
              (QStringList{"A.ans", "b.xml", "Rec1.wav", "X.WAV"}));
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(backupEntries(path(QStringLiteral("missing")), true).isEmpty());
}

// Labels round down: 1048575 bytes are just short of 1024 Kb and show 1023 Kb, and 5000000 /
// 1048576 is about 4.77 and shows 4 Mb.
TEST_F(UserBackupTest, SizeLabelsAndFileNames) {
    const struct {
        qint64 bytes;
        const char* label;
    } sizes[] = {{0, "0"},          {1023, "1023"},   {1024, "1 Kb"}, {1048575, "1023 Kb"},
                 {1048576, "1 Mb"}, {5000000, "4 Mb"}};
    for (const auto& c : sizes)
        EXPECT_EQ(backupSizeLabel(c.bytes), QString::fromLatin1(c.label)) << c.bytes;
    // The ending is added only where it is missing, and one in capitals is kept as it is.
    EXPECT_EQ(backupFilePath(QStringLiteral("/x/copy")), QStringLiteral("/x/copy.ndf"));
    EXPECT_EQ(backupFilePath(QStringLiteral("/x/copy.ndf")), QStringLiteral("/x/copy.ndf"));
    EXPECT_EQ(backupFilePath(QStringLiteral("/x/copy.NDF")), QStringLiteral("/x/copy.NDF"));
}

TEST_F(UserBackupTest, BackupAndRestoreRoundTripByteForByte) {
    // As 7 is odd, the low byte of i * 7 runs through all 256 values, zero and line ends among
    // them, so any text conversion on the way would change the bytes.
    QByteArray big(600000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    write(QStringLiteral("Res/bob/Book1.xml"), "<x/>");
    write(QStringLiteral("Res/bob/Rec1.wav"), big);
    write(QStringLiteral("Res/ann/old.xml"), "old");
    ASSERT_TRUE(
        writeUserBackup(path(QStringLiteral("b.ndf")), backupEntries(path(QStringLiteral("Res/bob")), true))
            .done);

    UserBackupReader reader(path(QStringLiteral("b.ndf")));
    ASSERT_EQ(reader.check(), BackupProblem::None);
    ASSERT_EQ(reader.records().size(), 2);
    // No list of files to delete is given, so a file of the folder that the backup does not name
    // must survive.
    const BackupOutcome outcome = reader.restoreInto(path(QStringLiteral("Res/ann")));
    EXPECT_TRUE(outcome.done) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.files, 2);
    EXPECT_EQ(read(QStringLiteral("Res/ann/Rec1.wav")), big);
    EXPECT_EQ(read(QStringLiteral("Res/ann/Book1.xml")), "<x/>");
    EXPECT_EQ(read(QStringLiteral("Res/ann/old.xml")), "old");  // not among the files to delete
    // The staging folder is gone.
    EXPECT_EQ(
        QDir(path(QStringLiteral("Res"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        (QStringList{"ann", "bob"}));
}

// Neither "Res" nor "Res/new" exists before the first restore. A backup of no bytes is a valid one
// with no records: its restore succeeds and counts 0 files.
TEST_F(UserBackupTest, RestoreCreatesAMissingFolderAndAnEmptyBackupWritesNothing) {
    write(QStringLiteral("one.ndf"), record("a.xml", "data"));
    write(QStringLiteral("empty.ndf"), "");
    UserBackupReader reader(path(QStringLiteral("one.ndf")));
    ASSERT_EQ(reader.check(), BackupProblem::None);
    EXPECT_TRUE(reader.restoreInto(path(QStringLiteral("Res/new"))).done);
    EXPECT_EQ(read(QStringLiteral("Res/new/a.xml")), "data");

    UserBackupReader empty(path(QStringLiteral("empty.ndf")));
    ASSERT_EQ(empty.check(), BackupProblem::None);
    const BackupOutcome outcome = empty.restoreInto(path(QStringLiteral("Res/new")));
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.files, 0);
}

// Unsafe means the records can be read but a name could lead out of the folder or is no usable
// file name; Damaged means the lengths do not fit the bytes. In "truncated data" the record
// promises 10 bytes and 7 are left; in "truncated length" two of the four length bytes are there.
// "good then bad" shows that one bad record refuses the whole backup, before the good one is
// written.
TEST_F(UserBackupTest, HostileBackupsAreRefusedAndChangeNothing) {
    QByteArray random(300, '\0');
    // Computed, so each run has the same bytes. The first four are 11 94 17 9a, which read as a
    // negative name length.
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 131 + 17) ^ (i >> 3));
    const struct {
        const char* label;
        QByteArray bytes;
        BackupProblem problem;
    } cases[] = {
        {"dot-dot slash", record("../evil", "x"), BackupProblem::Unsafe},
        {"dot-dot backslash", record("..\\evil", "x"), BackupProblem::Unsafe},
        {"absolute", record("/abs/evil", "x"), BackupProblem::Unsafe},
        {"drive", record("C:\\evil", "x"), BackupProblem::Unsafe},
        {"dot", record(".", "x"), BackupProblem::Unsafe},
        {"dot-dot", record("..", "x"), BackupProblem::Unsafe},
        {"NUL in name", record(QByteArray("a\0b", 3), "x"), BackupProblem::Unsafe},
        {"too long a name", record(QByteArray(256, 'n'), "x"), BackupProblem::Unsafe},
        {"empty name", le32(0) + le32(1) + "x", BackupProblem::Damaged},
        {"name length -1", le32(-1) + "abc" + le32(1) + "x", BackupProblem::Damaged},
        {"name length huge", le32(0x7fffffff) + "abc", BackupProblem::Damaged},
        {"data length -1", le32(1) + "a" + le32(-1) + "x", BackupProblem::Damaged},
        {"data length 0", le32(1) + "a" + le32(0), BackupProblem::Damaged},
        {"data length huge", le32(1) + "a" + le32(0x7fffffff) + "x", BackupProblem::Damaged},
        {"truncated data", record("a.xml", "0123456789").chopped(3), BackupProblem::Damaged},
        {"truncated length", record("a.xml", "1") + QByteArray("\x05\x00", 2), BackupProblem::Damaged},
        {"good then bad", record("a.xml", "1") + record("../evil", "x"), BackupProblem::Unsafe},
        {"random bytes", random, BackupProblem::Damaged},
    };
    write(QStringLiteral("Res/ann/keep.xml"), "keep");
    const QMap<QString, QByteArray> before = everything();
    for (const auto& c : cases) {
        // The file lies beside the root, not in it, or it would itself appear in everything() and
        // differ from the state taken before. The hash gives each case a name of its own.
        const QString file = QDir::tempPath() + QStringLiteral("/hostile-") +
                             QString::number(qHash(c.bytes)) + QStringLiteral(".ndf");
        {
            // The inner block closes the file, so its bytes are on disk before the reader opens
            // it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.bytes);
        }
        UserBackupReader reader(file);
        EXPECT_EQ(reader.check(), c.problem) << c.label;
        EXPECT_FALSE(reader.problemText().isEmpty()) << c.label;
        // Called although check has failed: the restore must refuse by itself and not rely on its
        // caller to stop.
        const BackupOutcome outcome = reader.restoreInto(path(QStringLiteral("Res/ann")));
        EXPECT_FALSE(outcome.done) << c.label;
        EXPECT_EQ(everything(), before) << c.label;
        // Outside the root, so the temporary folder's cleanup would not take it.
        QFile::remove(file);
    }
}

// A backup's names are Windows-1256 (0xED read as the Persian yeh), while the learner's file may
// hold the Arabic yeh (copied from Windows, or named here), or another letter case: the restore
// writes over that file rather than putting a second one beside it. Records whose names differ
// only so are one file, the later one kept.
TEST_F(UserBackupTest, ARestoreWritesOverTheFileOfTheSameNameInEitherLetterForm) {
    const QString ali = QStringLiteral("\u0639\u0644");  // the name's letters before its yeh
    const struct {
        const char* label;
        QStringList present;  // each holding "old"
        QByteArray backup;
        QMap<QString, QByteArray> after;
    } cases[] = {
        {"the Arabic yeh in the folder",
         {ali + QStringLiteral("\u064A.xml")},
         record("\xDA\xE1\xED.xml", "new"),
         {{ali + QStringLiteral("\u064A.xml"), "new"}}},
        {"the Persian kaf in the folder, the Arabic one in the backup",
         {QStringLiteral("\u06A9.xml")},
         record("\xDF.xml", "new"),
         {{QStringLiteral("\u06A9.xml"), "new"}}},
        {"another letter case",
         {QStringLiteral("BOOK1.XML")},
         record("Book1.xml", "new"),
         {{QStringLiteral("BOOK1.XML"), "new"}}},
        {"both kafs in the backup",
         {},
         record("\x98.xml", "first") + record("\xDF.xml", "second"),
         {{QStringLiteral("\u06A9.xml"), "second"}}},
        {"both yehs in the folder: the same name wins",
         {QStringLiteral("\u064A.xml"), QStringLiteral("\u06CC.xml")},
         record("\xED.xml", "new"),
         {{QStringLiteral("\u064A.xml"), "old"}, {QStringLiteral("\u06CC.xml"), "new"}}},
        {"an alef maksura is another letter",
         {QStringLiteral("\u0649.xml")},
         record("\xED.xml", "new"),
         {{QStringLiteral("\u0649.xml"), "old"}, {QStringLiteral("\u06CC.xml"), "new"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A folder for each case, so that files of one case cannot match names in the next.
        const QString folder = QStringLiteral("Res/") + QString::fromLatin1(c.label).replace(u' ', u'_');
        // The case with nothing present writes no file that would make the folder.
        QDir().mkpath(path(folder));
        for (const QString& name : c.present)
            write(folder + u'/' + name, "old");
        // Each case replaces the same backup file, so the reader must be made after this.
        write(QStringLiteral("b.ndf"), c.backup);
        UserBackupReader reader(path(QStringLiteral("b.ndf")));
        ASSERT_EQ(reader.check(), BackupProblem::None);
        const BackupOutcome outcome = reader.restoreInto(path(folder));
        EXPECT_TRUE(outcome.done) << outcome.failure.toStdString();
        QMap<QString, QByteArray> after;
        // The names are compared exactly, so both a second file beside the first and a renamed one
        // show. With U+064A in the folder and 0xED in the backup, which reads as U+06CC, the file
        // keeps its U+064A name and gets the new bytes.
        for (const QString& name : QDir(path(folder)).entryList(QDir::Files | QDir::Hidden))
            after.insert(name, read(folder + u'/' + name));
        EXPECT_EQ(after, c.after);
    }
}

// The name "link.xml" is harmless in itself, so check passes; only the restore, looking at the
// folder, can find that the name is a link there.
TEST_F(UserBackupTest, ALinkInTheFolderIsNotFollowedOut) {
    write(QStringLiteral("outside.txt"), "mine");
    write(QStringLiteral("Res/ann/keep.xml"), "keep");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside.txt")), path(QStringLiteral("Res/ann/link.xml"))));
    write(QStringLiteral("b.ndf"), record("link.xml", "evil"));
    UserBackupReader reader(path(QStringLiteral("b.ndf")));
    ASSERT_EQ(reader.check(), BackupProblem::None);
    EXPECT_FALSE(reader.restoreInto(path(QStringLiteral("Res/ann"))).done);
    EXPECT_EQ(read(QStringLiteral("outside.txt")), "mine");
}

// The restore neither writes nor deletes through a learner's folder that is a link, whatever
// its caller checked before.
TEST_F(UserBackupTest, AFolderThatIsALinkIsNotRestoredInto) {
    write(QStringLiteral("elsewhere/precious.xml"), "mine");
    // The link needs its parent folder to exist, and unlike write, QFile::link does not make it.
    QDir().mkpath(path(QStringLiteral("Res")));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("elsewhere")), path(QStringLiteral("Res/eve"))));
    write(QStringLiteral("b.ndf"), record("a.xml", "restored"));
    UserBackupReader reader(path(QStringLiteral("b.ndf")));
    ASSERT_EQ(reader.check(), BackupProblem::None);
    const QMap<QString, QByteArray> before = everything();
    // The list of files to delete names the one behind the link, so a deletion through the link
    // would show as well as a write.
    const BackupOutcome outcome =
        reader.restoreInto(path(QStringLiteral("Res/eve")), {QStringLiteral("precious.xml")});
    EXPECT_FALSE(outcome.done);
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_EQ(everything(), before);
}

// A backup restored into learner data that another program took meanwhile (the lock file
// deleted, or the folder replaced, and what stands there now locked by that program) writes nothing there, also where the data is
// reached through a link, by the lock or by the restore: the failure names that program, and
// the "Res" folder is as it was.
TEST_F(UserBackupTest, ARestoreIntoLearnerDataAnotherProgramTookWritesNothing) {
    using Linked = testsupport::LinkedLearnerData;
    write(QStringLiteral("b.ndf"), record("a.xml", "restored"));
    // Checked once and then used for every round. The backup lies in the fixture's root, apart
    // from the learner data, so losing that data does not touch it.
    UserBackupReader reader(path(QStringLiteral("b.ndf")));
    ASSERT_EQ(reader.check(), BackupProblem::None);
    using Taken = testsupport::LearnerDataTakenOver;
    for (const testsupport::WayAndLoss& each : testsupport::eachWayAndLoss()) {
        const Linked::Way& way = each.way;
        const Taken::Loss loss = each.loss;
        SCOPED_TRACE(testing::Message() << way.name << ", " << Taken::lossName(loss));
        // New data for each pair, since the loss changes the lock file or the folder for good.
        QTemporaryDir data;
        const Linked linked(data.path());
        ASSERT_TRUE(linked.made());
        ASSERT_TRUE(QDir().mkpath(linked.path(QStringLiteral("Res/ann"), false)));
        testsupport::LearnerDataTakenOver taken(linked.forLock(way, QStringLiteral("Res")));
        ASSERT_TRUE(taken.keepAndLose(loss));
        // Taken after the loss, so that what the other program did is part of the state the
        // restore must leave alone.
        const testsupport::FolderSnapshot before = testsupport::folderSnapshot(data.path());
        const BackupOutcome outcome =
            reader.restoreInto(linked.forWrites(way, QStringLiteral("Res/ann")), {QStringLiteral("a.xml")});
        EXPECT_FALSE(outcome.done);
        // Failing is not enough: the message must name the program that holds the data, so an
        // unrelated error does not pass for this refusal.
        EXPECT_TRUE(outcome.failure.contains(QLatin1String(testsupport::LearnerDataTakenOver::OtherProgram)))
            << outcome.failure.toStdString();
        EXPECT_EQ(testsupport::folderSnapshot(data.path()), before);
    }
}

}  // namespace
