#include <QFile>

#include "progressfixture.h"

using namespace coursedata;

namespace {

class ProgressRecorderTest : public ProgressFixture {
protected:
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
        core::appState().book.unitCode = QString::fromLatin1(row.unitCode);
        const QString path = QString::fromLatin1(row.unitTag) + row.entry;
        ASSERT_TRUE(recorder->saveExerciseScores({{QStringLiteral(" ") + row.entry + " ", 3, 1, 2}}).ok);
        EXPECT_EQ(savedEntry(path), QStringLiteral("3,1,2"));

        EXPECT_TRUE(recorder->resetExerciseScores({QString::fromLatin1(row.entry)}).ok);
        EXPECT_EQ(savedEntry(path), QStringLiteral("0,0,0"));
    }
}

TEST_F(ProgressRecorderTest, MissingEntryLeavesTheOthersWritten) {
    const std::vector<ExerciseScore> scores{
        {QStringLiteral("<L1><Exercise1>"), 1, 0, 0},
        {QStringLiteral("<L7><Exercise1>"), 9, 9, 9},
        {QStringLiteral("<L2><Exercise2>"), 0, 1, 0},
    };
    const Outcome quiet = recorder->saveExerciseScores(scores);
    ASSERT_TRUE(quiet.ok);
    EXPECT_TRUE(quiet.messages.isEmpty());  // the missing entry is a message in debug mode only
    EXPECT_EQ(savedEntry("<Unit01><L1><Exercise1>"), QStringLiteral("1,0,0"));
    EXPECT_EQ(savedEntry("<Unit01><L2><Exercise2>"), QStringLiteral("0,1,0"));

    core::appState().modes.debugMode = true;
    const Outcome debug = recorder->saveExerciseScores(scores);
    ASSERT_TRUE(debug.ok);
    EXPECT_EQ(debug.messages, QStringList{QStringLiteral("Error writing XML File")});
}

TEST_F(ProgressRecorderTest, NoProgressFileNothingCreated) {
    QFile::remove(workspace.filePath(kFile));
    recorder->resetExerciseScores({QStringLiteral("<L1><Exercise1>")});
    EXPECT_FALSE(QFile::exists(workspace.filePath(kFile)));
    EXPECT_FALSE(recorder->saveExerciseScores({{QStringLiteral("<L1><Exercise1>"), 1, 1, 1}}).ok);
    EXPECT_FALSE(QFile::exists(workspace.filePath(kFile)));
}

TEST_F(ProgressRecorderTest, SoundsMarkedOnlyInTheirOwnUnit) {
    makeRelvano();
    core::appState().book.unitCode = QStringLiteral("U02");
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
    const Row rows[] = {
        {"U01", "talk.wav", 500, "<Unit01><L2><Audio1>", "talk.wav,True,2000,9000"},
        {"U01", "talk.wav", 250, "<Unit01><L2><Audio1>", "talk.wav,True,2250,9000"},
        {"U02", "clip.wav", 700, "<Unit02><L1><Audio2>", "clip.wav,False,700,7000"},  // empty counts 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.media);
        core::appState().book.unitCode = QString::fromLatin1(row.unitCode);
        const Outcome added = recorder->addListenedTime(QString::fromLatin1(row.media), row.ms);
        EXPECT_TRUE(added.ok);
        EXPECT_TRUE(added.messages.isEmpty());
        EXPECT_EQ(savedEntry(row.path), QString::fromLatin1(row.after));
    }
    EXPECT_EQ(savedEntry("<Unit01><L1><Audio1>"), QStringLiteral("clip.wav,False,0,9000"));
}

TEST_F(ProgressRecorderTest, ListenedTimeOfUnknownMedia) {
    makeRelvano();
    core::appState().modes.debugMode = true;
    const Outcome added = recorder->addListenedTime(QStringLiteral("none.wav"), 500);
    EXPECT_FALSE(added.ok);
    EXPECT_EQ(added.messages, QStringList{QStringLiteral("Error Reading XML File")});
    EXPECT_EQ(workspace.readFile(kFile), sampleBookXml());
}

TEST_F(ProgressRecorderTest, SoundsOnlyRecordedInProductLinePacks) {
    core::appState().book.unitCode = QStringLiteral("U02");
    recorder->markSoundPlayed(QStringLiteral("clip.wav"));
    recorder->addListenedTime(QStringLiteral("clip.wav"), 500);
    EXPECT_EQ(workspace.readFile(kFile), sampleBookXml());
    EXPECT_FALSE(QFile::exists(workspace.filePath(kBackup)));  // not even loaded
}

TEST(ProgressNumbers, LeadingNumber) {
    EXPECT_EQ(leadingNumber(QStringLiteral("1500")), 1500.0);
    EXPECT_EQ(leadingNumber(QStringLiteral(" 1500")), 1500.0);
    EXPECT_EQ(leadingNumber(QStringLiteral("12ms")), 12.0);
    EXPECT_EQ(leadingNumber(QString()), 0.0);
    EXPECT_EQ(leadingNumber(QStringLiteral("x")), 0.0);
    EXPECT_EQ(leadingNumber(QStringLiteral("2.5")), 2.5);
}

}  // namespace
