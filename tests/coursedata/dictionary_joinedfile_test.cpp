#include <gtest/gtest.h>

#include "archivefixtures.h"
#include "coursedata/dictionaryfiles/joinedfile.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "coursedatafixture.h"
#include "platform/records/recordwriter.h"
#include "support/logcapture.h"

using coursedata::JoinedLookup;

namespace {

class JoinedFiles : public CoursedataFixture {
protected:
    // The dictionary's archives end with a record that only closes the entry before it.
    void writeArchive(std::vector<archivefixtures::RawEntry> entries, bool complement = true) {
        entries.push_back({QStringLiteral("~CLOSE"), QByteArray("zz"), 1});
        archivefixtures::writeRawArchive(index, data, entries, coursedata::ShortIndexLayout, complement);
    }
    QString extract(const QString& name, JoinedLookup lookup = JoinedLookup::ByName, bool complement = true) {
        return coursedata::extractJoinedFile(name, output, index, data, complement, lookup);
    }

    QString index = workspace.filePath(QStringLiteral("index.idx"));
    QString data = workspace.filePath(QStringLiteral("joined.dlx"));
    QString output = workspace.filePath(QStringLiteral("temp/m.htm"));
    const QByteArray page1 = pattern(400, 1);
    const QByteArray page2 = pattern(250, 2);
    const QByteArray page3 = pattern(90, 3);
};

TEST_F(JoinedFiles, FindsNamesByEitherRule) {
    writeArchive({{QStringLiteral("0001"), page1, 17},
                  {QStringLiteral("BANK"), page2, 5},
                  {QStringLiteral("BANK"), page3, 7},  // a second record of the same name
                  {QStringLiteral("ROCK-ROLL"), page3, 9},
                  {QStringLiteral("ROCK_ROLL"), page1, 3}});
    const struct {
        const char* name;
        JoinedLookup lookup;
        qint32 record;
    } cases[] = {
        {" bank  ", JoinedLookup::ByName, 2},  // trimmed, upper-cased; the first of equal records
        {"bank", JoinedLookup::ByPath, 2},
        {"rock_roll", JoinedLookup::ByName, 4},  // "_" looked up as "-"
        {"rock_roll", JoinedLookup::ByPath, 5},  // as given
        {"0001", JoinedLookup::ByPath, 1},
        {"~close", JoinedLookup::ByName, 0},  // the closing record is no entry
        {"~close", JoinedLookup::ByPath, -1},
        {"missing", JoinedLookup::ByName, 0},
        {"missing", JoinedLookup::ByPath, -1},
        {"   ", JoinedLookup::ByName, -1},
        {"", JoinedLookup::ByPath, -1},
    };
    for (const auto& c : cases) {
        const auto found = coursedata::findJoinedEntry(QString::fromLatin1(c.name), index, c.lookup);
        EXPECT_EQ(found.record, c.record) << c.name << " by " << static_cast<int>(c.lookup);
    }
    const auto bank = coursedata::findJoinedEntry(QStringLiteral("BANK"), index, JoinedLookup::ByName);
    EXPECT_EQ(bank.position, 401);
    EXPECT_EQ(bank.storedLength, page2.size());
    EXPECT_EQ(bank.splitCode, coursedata::encodeSplitCode(5));
}

TEST_F(JoinedFiles, AnIndexOfOneRecordFindsNothing) {
    archivefixtures::writeRawArchive(index, data, {{QStringLiteral("ONLY"), page1, 10}});
    EXPECT_EQ(coursedata::findJoinedEntry(QStringLiteral("ONLY"), index, JoinedLookup::ByName).record, 0);
    EXPECT_EQ(extract(QStringLiteral("ONLY")), QString());
}

TEST_F(JoinedFiles, ExtractsToAFileOrToMemory) {
    writeArchive({{QStringLiteral("0001"), page1, 17}, {QStringLiteral("0002"), page2, 249}});
    EXPECT_EQ(extract(QStringLiteral("0002")), output);
    EXPECT_EQ(readAll(output), page2);
    EXPECT_EQ(coursedata::readJoinedFile(QStringLiteral("0001"), index, data, true, JoinedLookup::ByPath),
              page1);

    // Read without the complement, the stored bytes come out complemented.
    QByteArray complemented = page1;
    coursedata::complementBytes(complemented);
    EXPECT_EQ(coursedata::readJoinedFile(QStringLiteral("0001"), index, data, false, JoinedLookup::ByPath),
              complemented);

    // A missing name gives nothing and removes the old output.
    EXPECT_EQ(extract(QStringLiteral("0003")), QString());
    EXPECT_FALSE(exists(output));
}

// A damaged index or data file gives nothing, leaves no output and logs; it is never read
// outside its bytes.
TEST_F(JoinedFiles, DamagedArchivesGiveNothing) {
    const auto record = [](const char* name, qint32 position, qint32 split) {
        return coursedata::encodeIndexRecord(
            {QString::fromLatin1(name), position, coursedata::encodeSplitCode(split)},
            coursedata::ShortIndexLayout);
    };
    const struct {
        const char* what;
        QByteArray index;
        qint64 dataSize;
        bool logged;
    } cases[] = {
        {"split outside the entry", record("PAGE", 1, 50) + record("~END", 41, 1), 60, true},
        {"entry past the data file", record("PAGE", 1, 5) + record("~END", 500, 1), 60, true},
        {"positions running backwards", record("PAGE", 30, 5) + record("~END", 10, 1), 60, true},
        {"position before the data file", record("PAGE", -4, 5) + record("~END", 10, 1), 60, true},
        {"no data file", record("PAGE", 1, 5) + record("~END", 41, 1), -1, true},
        // The closing record is cut short: the index holds one record, so no entry.
        {"index ending in a partial record", record("PAGE", 1, 5) + QByteArray("~EN"), 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        archivefixtures::writeBytes(index, c.index);
        QFile::remove(data);
        if (c.dataSize >= 0)
            archivefixtures::writeBytes(data, pattern(static_cast<int>(c.dataSize)));
        archivefixtures::writeBytes(output, "old");
        testsupport::LogCapture log;
        EXPECT_EQ(extract(QStringLiteral("PAGE")), QString());
        EXPECT_FALSE(exists(output));
        EXPECT_FALSE(
            coursedata::readJoinedFile(QStringLiteral("PAGE"), index, data, true, JoinedLookup::ByName));
        EXPECT_EQ(!log.lines().isEmpty(), c.logged);
    }
}

// A word file with the count and offsets as given, then the texts.
QByteArray rawWordFile(const std::vector<qint32>& countAndOffsets, const QByteArray& texts) {
    platform::RecordWriter out;
    for (const qint32 value : countAndOffsets)
        out.writeInt32(value);
    out.writeBytes(texts);
    return out.data();
}

TEST_F(JoinedFiles, DamagedWordFilesReadNothingAndLog) {
    // The count claims more entries than the file has offsets for.
    const QString path =
        workspace.writeFile(QStringLiteral("big.ind"), rawWordFile({1000, 12, 15}, {"AB\0", 3}));
    {
        testsupport::LogCapture log;
        coursedata::WordIndexFile file(path);
        EXPECT_EQ(file.entryCount(), 2);
        EXPECT_EQ(file.readEntry(1), QStringLiteral("AB"));
        EXPECT_FALSE(log.lines().isEmpty());
    }

    // An entry whose end lies before its start is empty, and says so.
    const QString backwards =
        workspace.writeFile(QStringLiteral("back.ind"), rawWordFile({2, 20, 16, 23}, "ABCDEFG"));
    testsupport::LogCapture log;
    EXPECT_EQ(coursedata::readIndexedEntry(1, backwards), QString());
    EXPECT_TRUE(log.lines().join(u'\n').contains(QStringLiteral("backwards")));
}

}  // namespace
