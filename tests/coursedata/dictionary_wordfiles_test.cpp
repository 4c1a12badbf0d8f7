#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/dictionaryfiles/wordcompare.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "platform/records/recordwriter.h"
#include "support/tempworkspace.h"

using coursedata::CompareMode;
using coursedata::findIndexedWord;
using coursedata::WordIndexFile;

namespace {

class WordFiles : public ::testing::Test {
protected:
    QString write(const QString& name, const QStringList& entries) {
        return ws.writeFile(name, coursedata::buildWordIndexFile(entries));
    }
    coursedata::IndexedWordResult find(const QString& word, const QString& path, bool upper = false,
                                       CompareMode mode = CompareMode::Binary) {
        return findIndexedWord(word, path, upper, mode, fallback);
    }

    testsupport::TempWorkspace ws;
    QString fallback = ws.filePath(QStringLiteral("ahd4.ind"));
    const QStringList fruits{QStringLiteral("APPLE"), QStringLiteral("BANANA"), QStringLiteral("CHERRY"),
                             QStringLiteral("DATE"),  QStringLiteral("FIG"),    QStringLiteral("GRAPE"),
                             QStringLiteral("KIWI"),  QStringLiteral("LEMON"),  QStringLiteral("MANGO"),
                             QStringLiteral("PEAR")};
};

TEST_F(WordFiles, BuilderWritesAnEndOffsetSoTheLastEntryIsWhole) {
    const QString path =
        write(QStringLiteral("w.ind"), {QStringLiteral("ONE"), QString(), QStringLiteral("THREE")});
    WordIndexFile file(path);
    ASSERT_EQ(file.entryCount(), 3);
    EXPECT_EQ(file.readEntry(1), QStringLiteral("ONE"));
    EXPECT_EQ(file.readEntry(2), QString());  // empty entry
    EXPECT_EQ(file.readEntry(3), QStringLiteral("THREE"));
    EXPECT_FALSE(file.readEntry(0));
    EXPECT_FALSE(file.readEntry(4));
    EXPECT_EQ(coursedata::readIndexedEntry(3, path), QStringLiteral("THREE"));
    // N, N + 1 offsets, then each text with its NUL.
    EXPECT_EQ(QFileInfo(path).size(), 4 + 4 * 4 + 4 + 1 + 6);
}

TEST_F(WordFiles, ListsWithoutAnEndOffsetReadTheLastEntryToTheFileEnd) {
    // N offsets only: the slot after the last offset holds the first bytes of the texts.
    platform::RecordWriter out;
    out.writeInt32(2);
    out.writeInt32(12);
    out.writeInt32(16);
    out.writeBytes(QByteArray("CAT\0DOGS\0", 9));
    const QString path = ws.writeFile(QStringLiteral("old.ind"), out.data());
    WordIndexFile file(path);
    EXPECT_EQ(file.readEntry(1), QStringLiteral("CAT"));
    EXPECT_EQ(file.readEntry(2), QStringLiteral("DOGS"));
}

TEST_F(WordFiles, DamagedFilesReadNothingOutsideThem) {
    platform::RecordWriter out;
    out.writeInt32(3);
    out.writeInt32(16);
    out.writeInt32(9000);  // past the end
    out.writeInt32(-5);
    out.writeBytes(QByteArray("AB\0", 3));
    WordIndexFile file(ws.writeFile(QStringLiteral("bad.ind"), out.data()));
    EXPECT_FALSE(file.readEntry(1));
    EXPECT_EQ(file.readEntry(2), QString());  // an end before the start: an empty entry
    EXPECT_FALSE(file.readEntry(3));          // its offset slots run past the file
    EXPECT_EQ(WordIndexFile(ws.filePath(QStringLiteral("missing.ind"))).entryCount(), 0);
    EXPECT_EQ(find(QStringLiteral("AB"), ws.filePath(QStringLiteral("missing.ind"))).entry, 0);
}

TEST_F(WordFiles, FindsEveryEntryInLogarithmicReads) {
    for (int n : {1, 2, 3, 10}) {
        const QStringList words = fruits.mid(0, n);
        const QString path = write(QStringLiteral("f%1.ind").arg(n), words);
        for (int k = 0; k < n; ++k) {
            const auto r = find(words[k], path);
            EXPECT_TRUE(r.found) << words[k].toStdString() << " of " << n;
            EXPECT_EQ(r.entry, k + 1) << words[k].toStdString() << " of " << n;
            EXPECT_LE(r.entriesRead, static_cast<int>(std::log2(n)) + 2);
        }
    }
}

TEST_F(WordFiles, MissesEndWhereTheSearchStopped) {
    const QString path = write(QStringLiteral("fruits.ind"), fruits);
    const struct {
        QString word;
        qint32 entry;
        bool wentLeft;
    } cases[] = {
        {QStringLiteral("AARDVARK"), 1, true},    // before the first entry
        {QStringLiteral("ZUCCHINI"), 10, false},  // after the last
        {QStringLiteral("COCONUT"), 3, true},     // between CHERRY (3) and DATE (4)
        {QStringLiteral("GUAVA"), 6, true},       // between GRAPE (6) and KIWI (7)
        {QStringLiteral("apple"), 10, false},     // binary order: lower case after upper case
    };
    for (const auto& c : cases) {
        const auto r = find(c.word, path);
        EXPECT_FALSE(r.found) << c.word.toStdString();
        EXPECT_EQ(r.entry, c.entry) << c.word.toStdString();
        EXPECT_EQ(r.wentLeft, c.wentLeft) << c.word.toStdString();
    }
}

TEST_F(WordFiles, UpperCaseFlagAndTextMode) {
    QStringList lower;
    for (const QString& w : fruits)
        lower << w.toLower();
    const QString path = write(QStringLiteral("lower.ind"), lower);
    EXPECT_TRUE(find(QStringLiteral("KIWI"), path, true).found);
    EXPECT_FALSE(find(QStringLiteral("KIWI"), path, false).found);
    // The text comparison ignores case for the direction, but equality stays exact.
    const auto r = find(QStringLiteral("Kiwi"), path, false, CompareMode::Text);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.entry, 7);
}

TEST_F(WordFiles, BackquoteComparesAsHyphenButIsNotEqual) {
    EXPECT_EQ(coursedata::compareWords(QStringLiteral("ROCK-ROLL"), QStringLiteral("ROCK`ROLL"),
                                       CompareMode::Binary),
              0);
    const QString path = write(QStringLiteral("rock.ind"),
                               {QStringLiteral("POP"), QStringLiteral("ROCK`ROLL"), QStringLiteral("SOUL")});
    const auto r = find(QStringLiteral("ROCK-ROLL"), path);
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(find(QStringLiteral("ROCK`ROLL"), path).found);
}

TEST_F(WordFiles, TextModeFindsWordsOfAFileInCollationOrder) {
    // "_" sorts before letters in the collation but after them by code.
    const QStringList collated{QStringLiteral("A_B"), QStringLiteral("AA"), QStringLiteral("AB"),
                               QStringLiteral("AC"),  QStringLiteral("AD"), QStringLiteral("AE"),
                               QStringLiteral("AF")};
    ASSERT_LT(coursedata::compareWords(collated[0], collated[1], CompareMode::Text), 0);
    ASSERT_GT(coursedata::compareWords(collated[0], collated[1], CompareMode::Binary), 0);
    const QString path = write(QStringLiteral("collated.ind"), collated);
    EXPECT_FALSE(find(QStringLiteral("A_B"), path, false, CompareMode::Binary).found);
    const auto r = find(QStringLiteral("A_B"), path, false, CompareMode::Text);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.entry, 1);
}

TEST_F(WordFiles, EmptyEntriesBorrowAnEarlierTextOfTheFallbackFile) {
    // The first probe (entry 2) is empty.
    const QString path = write(QStringLiteral("gaps.ind"),
                               {QStringLiteral("BB"), QString(), QStringLiteral("FF"), QStringLiteral("HH")});
    const struct {
        QStringList fallbackEntries;
        qint32 entry;
        bool wentLeft;
    } cases[] = {
        // Entry 1 of the fallback stands in: "CC" < "DD" goes left, to entry 1.
        {{QStringLiteral("DD"), QStringLiteral("x"), QStringLiteral("x")}, 1, true},
        // "CC" > "AA" goes right.
        {{QStringLiteral("AA"), QStringLiteral("x"), QStringLiteral("x")}, 2, true},
    };
    for (const auto& c : cases) {
        write(QStringLiteral("ahd4.ind"), c.fallbackEntries);
        const auto r = find(QStringLiteral("CC"), path);
        EXPECT_FALSE(r.found);
        EXPECT_EQ(r.entry, c.entry) << c.fallbackEntries.join(u',').toStdString();
        EXPECT_EQ(r.wentLeft, c.wentLeft) << c.fallbackEntries.join(u',').toStdString();
    }
    // With no earlier text anywhere the entry stays empty and the search still ends.
    QFile::remove(fallback);
    EXPECT_FALSE(find(QStringLiteral("CC"), path).found);
    EXPECT_TRUE(find(QStringLiteral("FF"), path).found);
}

// Word files whose entries are all empty (the fallback's first entry aside): one look-up reads
// a bounded share of the fallback file instead of walking back through all of it, and an
// empty entry whose earlier text lies beyond that share stays empty.
TEST_F(WordFiles, EmptyEntriesBorrowWithinABoundedRead) {
    QStringList empties(100'000, QString());
    const QString path = write(QStringLiteral("empty.ind"), empties);
    empties[0] = QStringLiteral("DD");
    write(QStringLiteral("ahd4.ind"), empties);
    const auto r = find(QStringLiteral("CC"), path);
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.wentLeft);  // "CC" went right of the empty texts, never left of "DD"
    EXPECT_GT(r.fallbackBytesRead, 0);
    EXPECT_LT(r.fallbackBytesRead, 65 * 1024);
}

}  // namespace
