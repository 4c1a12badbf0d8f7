/*
 * Runs the progress recorder on a real progress file in a temp folder and reads the file back to
 * see what was written. The recorder asks for its place through a callback, so a test moves to
 * another unit just by changing place.unitCode. Sounds and listened time are recorded only once
 * makeRelvano() has switched the edition, while scores need no switch. The last tests make the
 * disk or the folder refuse and check what the learner is told, what the log says and which bytes
 * remain.
 */
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "progressfixture.h"
#include "support/folderlockholder.h"
#include "support/logcapture.h"
#include "support/refusingdisk.h"

using namespace coursedata;

namespace {

class ProgressRecorderTest : public ProgressFixture {
protected:
    // The recorder is built by the base before the book exists, which works because the file is
    // read when something is recorded. Each test gets a fresh copy of the sample, so edits don't
    // carry over.
    void SetUp() override {
        ProgressFixture::SetUp();
        workspace.writeFile(kFile, sampleBookXml());
    }
};

TEST_F(ProgressRecorderTest, ScoresSavedAndReset) {
    struct Row {
        const char* unitCode;
        const char* entry;  // below the unit
        const char* unitTag;
    };
    // One unit-key rule for saving and resetting, two- and three-digit units alike.
    const Row rows[] = {
        {"U01", "<L2><Exercise2>", "<Unit01>"},
        {"U123", "<L1><Exercise1>", "<Unit123>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unitCode);
        place.unitCode = QString::fromLatin1(row.unitCode);
        const QString path = QString::fromLatin1(row.unitTag) + row.entry;
        // The entry is passed with a blank on either side and must still be found; the three
        // numbers are stored joined by commas.
        ASSERT_TRUE(recorder->saveExerciseScores({{QStringLiteral(" ") + row.entry + " ", 3, 1, 2}}).ok);
        EXPECT_EQ(savedEntry(path), QStringLiteral("3,1,2"));

        // The score saved just above is 3,1,2, so the zeros read back can only come from this
        // reset.
        EXPECT_TRUE(recorder->resetExerciseScores({QString::fromLatin1(row.entry)}).ok);
        EXPECT_EQ(savedEntry(path), QStringLiteral("0,0,0"));
    }
}

TEST_F(ProgressRecorderTest, MissingEntryLeavesTheOthersWritten) {
    // Unit01 has no L7, so the middle score has nowhere to go. It stands between two good ones to
    // show that a miss doesn't end the work on the rest.
    const std::vector<ExerciseScore> scores{
        {QStringLiteral("<L1><Exercise1>"), 1, 0, 0},
        {QStringLiteral("<L7><Exercise1>"), 9, 9, 9},
        {QStringLiteral("<L2><Exercise2>"), 0, 1, 0},
    };
    const Outcome quiet = recorder->saveExerciseScores(scores);
    // A missing entry doesn't count as a failed save: ok is true with debug mode off and on, and
    // only the messages differ.
    ASSERT_TRUE(quiet.ok);
    EXPECT_TRUE(quiet.messages.isEmpty());  // the missing entry is a message in debug mode only
    EXPECT_EQ(savedEntry("<Unit01><L1><Exercise1>"), QStringLiteral("1,0,0"));
    EXPECT_EQ(savedEntry("<Unit01><L2><Exercise2>"), QStringLiteral("0,1,0"));

    // The switch is changed after the file and the recorder were built and must still take effect.
    // Of the three scores only the missing one adds a message.
    modes.debugMode = true;
    const Outcome debug = recorder->saveExerciseScores(scores);
    ASSERT_TRUE(debug.ok);
    EXPECT_EQ(debug.messages, QStringList{QStringLiteral("Error writing XML File")});
}

TEST_F(ProgressRecorderTest, NoProgressFileNothingCreated) {
    QFile::remove(workspace.filePath(kFile));
    recorder->resetExerciseScores({QStringLiteral("<L1><Exercise1>")});
    EXPECT_FALSE(QFile::exists(workspace.filePath(kFile)));
    // With no file to hold the score, the save has to report failure instead of dropping it
    // silently.
    EXPECT_FALSE(recorder->saveExerciseScores({{QStringLiteral("<L1><Exercise1>"), 1, 1, 1}}).ok);
    EXPECT_FALSE(QFile::exists(workspace.filePath(kFile)));
}

TEST_F(ProgressRecorderTest, SoundsMarkedOnlyInTheirOwnUnit) {
    makeRelvano();
    place.unitCode = QStringLiteral("U02");
    // The unit's first audio entry, myclip.wav, contains the wanted name, so a search for part of
    // the text would mark the wrong one. The name must match the whole first field once its outer
    // blanks are gone. Only the second field changes; the empty third one stays empty.
    recorder->markSoundPlayed(QStringLiteral(" clip.wav "), 3);
    EXPECT_EQ(savedEntry("<Unit02><L1><Audio2>"), QStringLiteral("clip.wav,True,,7000"));
    EXPECT_EQ(savedEntry("<Unit02><L1><Audio1>"), QStringLiteral("myclip.wav,False,0,5000"));
    EXPECT_EQ(savedEntry("<Unit01><L1><Audio1>"), QStringLiteral("clip.wav,False,0,9000"));
}

TEST_F(ProgressRecorderTest, ListenedTimeAdded) {
    makeRelvano();
    struct Row {
        const char* unitCode;
        const char* media;
        qint32 ms;
        const char* path;
        const char* after;
    };
    // The rows build on one another, since the file isn't rewritten between them: talk.wav starts
    // at 1500, then 1500 + 500 = 2000 and 2000 + 250 = 2250. Reordering them would break the
    // expected texts. The True or False in the second field is left alone.
    const Row rows[] = {
        {"U01", "talk.wav", 500, "<Unit01><L2><Audio1>", "talk.wav,True,2000,9000"},
        {"U01", "talk.wav", 250, "<Unit01><L2><Audio1>", "talk.wav,True,2250,9000"},
        {"U02", "clip.wav", 700, "<Unit02><L1><Audio2>", "clip.wav,False,700,7000"},  // empty counts 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.media);
        place.unitCode = QString::fromLatin1(row.unitCode);
        const Outcome added = recorder->addListenedTime(QString::fromLatin1(row.media), row.ms);
        EXPECT_TRUE(added.ok);
        EXPECT_TRUE(added.messages.isEmpty());
        EXPECT_EQ(savedEntry(row.path), QString::fromLatin1(row.after));
    }
    EXPECT_EQ(savedEntry("<Unit01><L1><Audio1>"), QStringLiteral("clip.wav,False,0,9000"));
}

TEST_F(ProgressRecorderTest, ListenedTimeOfUnknownMedia) {
    makeRelvano();
    modes.debugMode = true;
    // No entry in the unit names this sound, so there is no time to add to. Unlike a missing score
    // entry, this makes the outcome fail.
    const Outcome added = recorder->addListenedTime(QStringLiteral("none.wav"), 500);
    EXPECT_FALSE(added.ok);
    EXPECT_EQ(added.messages, QStringList{QStringLiteral("Error Reading XML File")});
    // Comparing whole bytes also rules out a save that kept the values but changed the layout of
    // the XML.
    EXPECT_EQ(workspace.readFile(kFile), sampleBookXml());
}

TEST_F(ProgressRecorderTest, SoundsOnlyRecordedInProductLinePacks) {
    // Unit02 does hold clip.wav, so an unchanged file here is due to the edition and not to a
    // missing entry.
    place.unitCode = QStringLiteral("U02");
    recorder->markSoundPlayed(QStringLiteral("clip.wav"));
    recorder->addListenedTime(QStringLiteral("clip.wav"), 500);
    EXPECT_EQ(workspace.readFile(kFile), sampleBookXml());
    EXPECT_FALSE(QFile::exists(workspace.filePath(kBackup)));  // not even loaded
}

// Blanks in front are skipped and reading stops at the first character that can't belong to the
// number, so "12ms" gives 12. Text without a number in front gives 0.
TEST(ProgressNumbers, LeadingNumber) {
    EXPECT_EQ(leadingNumber(QStringLiteral("1500")), 1500.0);
    EXPECT_EQ(leadingNumber(QStringLiteral(" 1500")), 1500.0);
    EXPECT_EQ(leadingNumber(QStringLiteral("12ms")), 12.0);
    EXPECT_EQ(leadingNumber(QString()), 0.0);
    EXPECT_EQ(leadingNumber(QStringLiteral("x")), 0.0);
    EXPECT_EQ(leadingNumber(QStringLiteral("2.5")), 2.5);
}


// On a disk that refuses writes every recording operation fails and says so: the learner is
// told that the progress was not saved, naming the file; the progress file and its backup copy
// stay whole. (Each load refreshes the backup copy first, so that is the file named.)
TEST_F(ProgressRecorderTest, ARefusingDiskKeepsTheProgressAndItsBackupWhole) {
    // In the fixture's own edition the two sound operations would return without touching the disk
    // and so would have no failure to report.
    makeRelvano();
    const QByteArray progress = sampleBookXml();
    // The added comment makes the backup differ from the progress file. If a failing load did copy
    // the one over the other, equal texts would hide it.
    const QByteArray backup = progress + "<!-- the backup of an earlier load -->\n";
    // All four name entries that exist in U01, the fixture's unit, so a failure comes from the
    // disk and not from a missing entry.
    const struct {
        const char* name;
        std::function<Outcome(const ProgressRecorder&)> record;
    } operations[] = {
        {"exercise scores", [](const ProgressRecorder& r) { return r.saveExerciseScores({{"<L2><Exercise2>", 3, 1, 2}}); }},
        {"reset", [](const ProgressRecorder& r) { return r.resetExerciseScores({QStringLiteral("<L2><Exercise2>")}); }},
        {"sound played", [](const ProgressRecorder& r) { return r.markSoundPlayed(QStringLiteral("clip.wav")); }},
        {"listened time", [](const ProgressRecorder& r) { return r.addListenedTime(QStringLiteral("clip.wav"), 500); }},
    };
    for (const auto way : testsupport::RefusingDisk::Ways) {
        testsupport::RefusingDisk disk;
        // The recorder from SetUp is used again: changing the program folder is enough to lead it
        // to this disk.
        core::appState().paths.programFolder = disk.folderText();
        disk.writeFile(QString::fromLatin1(kFile), progress);
        disk.writeFile(QString::fromLatin1(kBackup), backup);
        // Both files have to be in place before the disk starts to refuse. A way that can't be set
        // up is passed over without failing the test.
        if (!disk.refuse(way))
            continue;
        SCOPED_TRACE(disk.how().toStdString());
        for (const auto& operation : operations) {
            SCOPED_TRACE(operation.name);
            const Outcome outcome = operation.record(*recorder);
            EXPECT_FALSE(outcome.ok);
            EXPECT_TRUE(outcome.failure.startsWith(QStringLiteral("Your progress could not be saved.")))
                << outcome.failure.toStdString();
            EXPECT_TRUE(outcome.failure.contains(disk.filePath(QString::fromLatin1(kBackup))))
                << outcome.failure.toStdString();
            EXPECT_EQ(disk.readFile(QString::fromLatin1(kFile)), progress);
            EXPECT_EQ(disk.readFile(QString::fromLatin1(kBackup)), backup);
        }
        // The progress file's own save says the same of it.
        QDomDocument document;
        ASSERT_TRUE(document.setContent(progress));
        QString notSaved;
        // The basis holds the very bytes now in the file, which leaves the refusing disk as the
        // reason for NotSaved.
        platform::FileSnapshot basis{true, progress};
        // A direct save does no load first and so no backup refresh, which is why the progress
        // file is named here and not the backup.
        EXPECT_EQ(file->saveXMLFile(document, QStringLiteral("Book1.xml"), basis, &notSaved),
                  ProgressFile::Save::NotSaved);
        EXPECT_TRUE(notSaved.contains(disk.filePath(QString::fromLatin1(kFile)))) << notSaved.toStdString();
        EXPECT_EQ(disk.readFile(QString::fromLatin1(kFile)), progress);
        // The exact list of names shows that the failed attempts left no extra file behind.
        EXPECT_EQ(disk.fileNames(QStringLiteral("Res/default")),
                  (QStringList{QStringLiteral("Book1.xml"), QStringLiteral("Book1_Back.xml")}));
    }
}


// Where another program holds the progress file's folder, a recording goes on without the
// folder's lock and the log says so; "not saved" is said of a save that failed, never of taking
// the lock, which saves nothing. The learner is told that the progress was not saved.
TEST_F(ProgressRecorderTest, AFolderHeldByAnotherProgramIsLoggedAsWhatHappened) {
    const QString folder = QFileInfo(workspace.filePath(QString::fromLatin1(kFile))).absolutePath();
    testsupport::FolderLockHolder holder(folder, false);
    ASSERT_TRUE(holder.holds());
    // Capturing starts once the folder is held, so the lines come from the recording and not from
    // the setup.
    testsupport::LogCapture log;
    const Outcome outcome = recorder->saveExerciseScores({{QStringLiteral("<L2><Exercise2>"), 3, 1, 2}});
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.failure.startsWith(QStringLiteral("Your progress could not be saved."))) << outcome.failure.toStdString();
    const QStringList held = log.lines().filter(QStringLiteral("is held by another program"));
    // This has to stop the test, because first() below needs a list that isn't empty.
    ASSERT_FALSE(held.isEmpty());
    EXPECT_TRUE(held.first().contains(QStringLiteral("going on without the folder's write lock")))
        << held.join(u'\n').toStdString();
    // One such line may belong to the save that failed; a second would mean that taking the lock
    // was logged as a failed save too.
    EXPECT_LE(held.filter(QStringLiteral("not saved:")).size(), 1) << held.join(u'\n').toStdString();
}

}  // namespace
