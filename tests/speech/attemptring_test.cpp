#include "speech/pronunciation/attemptring.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "support/learnerdatatakenover.h"
#include "support/refusingdisk.h"
#include "support/tempworkspace.h"

namespace speech {
namespace {

QByteArray records(const std::vector<qint16>& values) {
    QByteArray bytes(static_cast<qsizetype>(values.size() * 2), '\0');
    for (size_t i = 0; i < values.size(); ++i)
        qToLittleEndian<qint16>(values[i], bytes.data() + i * 2);
    return bytes;
}

QStringList labels(const AttemptRing& ring) {
    QStringList texts;
    for (const AttemptBar& bar : ring.bars())
        texts.append(bar.label);
    return texts;
}

class AttemptRingTest : public ::testing::Test {
protected:
    AttemptRing ring(qint32 from = 750) const {
        std::optional<AttemptRing> opened =
            AttemptRing::open(folder(), QStringLiteral("Dialog123.wav"), from);
        EXPECT_TRUE(opened);
        opened->load();
        return *opened;
    }
    QString folder() const { return ws.folderText(); }
    // The recogniser's recording of the next attempt.
    void record(const AttemptRing& r, const QByteArray& bytes = "RIFF attempt") const {
        QFile file(r.nextRecordingName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void storeAttempts(AttemptRing& r, std::initializer_list<int> scores) const {
        for (int score : scores) {
            record(r, "take " + QByteArray::number(score));
            ASSERT_TRUE(r.store(score));
        }
    }
    QByteArray scoreFile(const AttemptRing& r) const {
        QFile file(r.scoreFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray attempt(const AttemptRing& r, int slot) const {
        QFile file(r.attemptName(slot));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testsupport::TempWorkspace ws;
};

TEST_F(AttemptRingTest, NamesAfterTheSoundAndTheSentencesStart) {
    const AttemptRing r = ring();
    EXPECT_EQ(r.attemptName(3), folder() + QStringLiteral("Dialog123_750_3.wav"));
    EXPECT_EQ(r.pendingName(), folder() + QStringLiteral("Dialog123_750_temp.wav"));
    EXPECT_EQ(r.scoreFileName(), folder() + QStringLiteral("Dialog123_750.bin"));
    EXPECT_EQ(ring(-250).scoreFileName(), folder() + QStringLiteral("Dialog123_-250.bin"));
    for (const char* refused : {".wav", "abcd", "", "..\\x.wav", "sub/x.wav"})
        EXPECT_FALSE(AttemptRing::open(folder(), QString::fromLatin1(refused), 0)) << refused;
}

TEST_F(AttemptRingTest, FirstAttemptsFillTheSlotsInOrder) {
    AttemptRing r = ring();
    EXPECT_EQ(r.attemptCount(), 0);
    EXPECT_EQ(r.nextRecordingName(), r.attemptName(1));
    EXPECT_EQ(r.attemptFile(), r.attemptName(1));  // not yet there
    storeAttempts(r, {40, 55, 61});
    EXPECT_EQ(scoreFile(r), records({0, 40, 55, 61}));
    EXPECT_EQ(labels(r), (QStringList{"40%", "55%", "61%"}));
    EXPECT_EQ(r.attemptFile(), r.attemptName(3));
    EXPECT_EQ(r.nextRecordingName(), r.attemptName(4));

    const AttemptRing reopened = ring();
    EXPECT_EQ(reopened.attemptCount(), 3);
    EXPECT_EQ(reopened.attemptFile(), r.attemptName(3));
    EXPECT_EQ(reopened.nextRecordingName(), r.attemptName(4));
}

TEST_F(AttemptRingTest, TheSixthAttemptReplacesTheOldest) {
    AttemptRing r = ring();
    storeAttempts(r, {10, 20, 30, 40});
    record(r);
    ASSERT_TRUE(r.store(50));
    EXPECT_EQ(scoreFile(r), records({1, 10, 20, 30, 40, 50}));
    EXPECT_EQ(r.nextRecordingName(), r.pendingName());

    record(r, "sixth");
    ASSERT_TRUE(r.store(60));
    EXPECT_EQ(scoreFile(r), records({2, 60, 20, 30, 40, 50}));
    EXPECT_EQ(attempt(r, 1), QByteArray("sixth"));
    EXPECT_FALSE(QFile::exists(r.pendingName()));
    EXPECT_EQ(r.attemptFile(), r.attemptName(1));
    EXPECT_EQ(labels(r), (QStringList{"20%", "30%", "40%", "50%", " 60"}));
}

TEST_F(AttemptRingTest, BarsInRingOrderAfterTheWrap) {
    ws.writeFile(QStringLiteral("Dialog123_750.bin"), records({3, 11, 22, 33, 44, 55}));
    AttemptRing r = ring();
    EXPECT_EQ(r.nextAttemptSlot(), 3);
    EXPECT_EQ(r.attemptFile(), r.attemptName(2));  // reopened: the newest is shown
    const int expected[] = {3, 4, 5, 1, 2};
    for (int bar = 0; bar < 5; ++bar)
        EXPECT_EQ(r.slotOfBar(bar), expected[bar]) << bar;
    EXPECT_EQ(labels(r), (QStringList{"33%", "44%", "55%", " 11", " 22"}));
    ASSERT_TRUE(r.chooseBar(0));
    EXPECT_EQ(r.attemptFile(), r.attemptName(3));
}

// A score file that breaks the rules reads as no attempts; the next attempt starts a sound file.
TEST_F(AttemptRingTest, DamagedScoreFilesReadAsNoAttempts) {
    const struct {
        const char* name;
        QByteArray file;
        int attempts;
    } cases[] = {
        {"sound: three scores", records({0, 40, 55, 61}), 3},
        {"sound: five scores", records({4, 1, 2, 3, 4, 5}), 5},
        {"empty", QByteArray(), 0},
        {"odd length", records({0, 40}) + 'x', 0},
        {"seven records", records({1, 1, 2, 3, 4, 5, 6}), 0},
        {"first record 7", records({7, 1, 2, 3, 4, 5}), 0},
        {"first record -1", records({-1, 1, 2, 3, 4, 5}), 0},
        {"0 with five scores", records({0, 1, 2, 3, 4, 5}), 0},
        {"a slot with three scores", records({2, 40, 55, 61}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ws.writeFile(QStringLiteral("Dialog123_750.bin"), c.file);
        ws.writeFile(QStringLiteral("Dialog123_750_1.wav"), "kept");
        AttemptRing r = ring();
        EXPECT_EQ(r.attemptCount(), c.attempts);
        EXPECT_LE(static_cast<int>(r.bars().size()), c.attempts);
        if (c.attempts == 0) {
            // The next attempt starts a sound file.
            record(r, "new");
            ASSERT_TRUE(r.store(70));
            EXPECT_EQ(scoreFile(r), records({0, 70}));
        }
    }
}

// Once five exist, an attempt whose recording is missing cannot take the oldest slot: nothing
// changes and the oldest attempt stays.
TEST_F(AttemptRingTest, NoPendingRecordingKeepsTheOldest) {
    AttemptRing r = ring();
    storeAttempts(r, {10, 20, 30, 40, 50});
    EXPECT_FALSE(r.store(90));
    EXPECT_EQ(attempt(r, 1), QByteArray("take 10"));
    EXPECT_EQ(scoreFile(r), records({1, 10, 20, 30, 40, 50}));
    EXPECT_EQ(r.nextAttemptSlot(), 1);
}

// On a disk that refuses writes storing an attempt says what could not be saved and where; the
// score file stays whole. Before the ring is full the attempt still counts for the window (the
// next score file written holds it); once it is full, an attempt that cannot take the oldest
// one's place changes nothing. (On a full disk the newest recording does take the oldest one's
// place, and that frees the room the score file needs.)
TEST_F(AttemptRingTest, ARefusingDiskKeepsTheScoreFileAndSaysWhere) {
    using Way = testsupport::RefusingDisk::Way;
    const struct {
        Way way;
        bool fullRing;
    } cases[] = {{Way::Full, false}, {Way::ReadOnly, false}, {Way::ReadOnly, true}};
    for (const auto& c : cases) {
        testsupport::RefusingDisk disk;
        AttemptRing r = *AttemptRing::open(disk.folderText(), QStringLiteral("Dialog123.wav"), 750);
        r.load();
        for (int score : c.fullRing ? std::vector<int>{10, 20, 30, 40, 50} : std::vector<int>{10, 20}) {
            record(r, "take " + QByteArray::number(score));
            ASSERT_TRUE(r.store(score));
        }
        record(r, "the newest take");  // the recogniser wrote it before the disk refused
        const QByteArray before = scoreFile(r);
        const int count = r.attemptCount();
        if (!disk.refuse(c.way))
            continue;
        SCOPED_TRACE(testing::Message() << disk.how().toStdString() << (c.fullRing ? " on a full ring" : ""));
        const AttemptSaved saved = r.store(90);
        EXPECT_FALSE(saved);
        const QString named = c.fullRing ? r.attemptName(1) : r.scoreFileName();
        EXPECT_TRUE(saved.failure.contains(named)) << saved.failure.toStdString();
        EXPECT_EQ(scoreFile(r), before);
        EXPECT_EQ(r.attemptCount(), c.fullRing ? count : count + 1);
        EXPECT_EQ(attempt(r, 1), QByteArray("take 10"));
    }
}

// Attempts kept in learner data that another program took meanwhile (the lock file deleted, or
// the folder replaced, and what stands there now locked by that program) are not written there, also where the data is reached through
// a link, by the lock or by the ring: the newest recording does not replace the oldest, and the
// failure names that program; the ring and its files stay as they were.
TEST_F(AttemptRingTest, LearnerDataAnotherProgramTookKeepsTheRingAsItWas) {
    using Linked = testsupport::LinkedLearnerData;
    using Taken = testsupport::LearnerDataTakenOver;
    for (const testsupport::WayAndLoss& each : testsupport::eachWayAndLoss()) {
        const Linked::Way& way = each.way;
        const Taken::Loss loss = each.loss;
        SCOPED_TRACE(testing::Message() << way.name << ", " << Taken::lossName(loss));
        testsupport::TempWorkspace workspace;
        const Linked linked(workspace.path());
        ASSERT_TRUE(linked.made());
        workspace.makeFolder(QStringLiteral("real/Res"));
        AttemptRing r = *AttemptRing::open(linked.forWrites(way, QStringLiteral("Res/")),
                                           QStringLiteral("Dialog123.wav"), 750);
        r.load();
        storeAttempts(r, {10, 20, 30, 40, 50});
        record(r, "the newest take");
        const QByteArray before = scoreFile(r);
        testsupport::LearnerDataTakenOver data(linked.forLock(way, QStringLiteral("Res")));
        ASSERT_TRUE(data.keepAndLose(loss));
        const AttemptSaved saved = r.store(90);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(saved.failure.contains(QLatin1String(testsupport::LearnerDataTakenOver::OtherProgram)))
            << saved.failure.toStdString();
        EXPECT_EQ(scoreFile(r), before);
        EXPECT_EQ(attempt(r, 1), QByteArray("take 10"));
        EXPECT_EQ(r.attemptCount(), AttemptRing::Slots);
    }
}

TEST_F(AttemptRingTest, TwoSentencesOfOneSoundKeepSeparateRings) {
    AttemptRing first = ring(750);
    AttemptRing second = ring(3000);
    storeAttempts(first, {40});
    storeAttempts(second, {50, 60});
    EXPECT_EQ(ring(750).attemptCount(), 1);
    EXPECT_EQ(ring(3000).attemptCount(), 2);
    EXPECT_NE(first.attemptName(1), second.attemptName(1));
}

TEST_F(AttemptRingTest, OneFolderPerLearner) {
    const QString anna = learnerAttemptFolder(folder(), QStringLiteral("Anna"));
    const QString ben = learnerAttemptFolder(folder(), QStringLiteral("Ben"));
    EXPECT_NE(anna, ben);
    EXPECT_TRUE(QDir(ws.filePath(QStringLiteral("Anna"))).exists());
    // A learner's name never leads out of the temp folder.
    const QString odd = learnerAttemptFolder(folder(), QStringLiteral("../x"));
    EXPECT_TRUE(odd.startsWith(folder()));
    EXPECT_FALSE(odd.contains(QStringLiteral("..")));
}

}  // namespace
}  // namespace speech
