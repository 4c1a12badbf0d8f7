/*
 * Checks the dictionary's two word lookups against small files built in the temp workspace: short
 * meanings, found through an index of words and byte positions, and pronunciations, where a word
 * leads to a wave name and that name to an entry in a joined archive. One fixture serves each
 * lookup, writing its files and creating the lookup object after the base SetUp. Extraction and
 * playback are handed in as functions, so tests can use the real extractor, record its arguments
 * or pretend to play. Damaged and missing files are covered beside the ordinary cases.
 */
#include <gtest/gtest.h>

#include <optional>

#include "archivefixtures.h"
#include "coursedata/dictionaryfiles/dictionaryindex.h"
#include "coursedata/dictionaryfiles/joinedfile.h"
#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "coursedata/dictionaryfiles/wordpronunciations.h"
#include "coursedata/persian/persianshaper.h"
#include "coursedatafixture.h"
#include "persianfixture.h"
#include "platform/text/codepages.h"

using coursedata::ShortMeanings;
using coursedata::WordPronunciations;

namespace {

// Fixes the lookup rule to ByName, since the extractor handed to WordPronunciations has no
// parameter for it. That rule looks up "_" as "-", which is how the wave name "BOOK_002" reaches
// the record "BOOK-002".
QString extractByName(const QString& entryName, const QString& outputPath, const QString& indexPathText,
                      const QString& dataPathText, bool complement) {
    return coursedata::extractJoinedFile(entryName, outputPath, indexPathText, dataPathText, complement,
                                         coursedata::JoinedLookup::ByName);
}

// Gives the single-byte form in which the meanings file holds Persian text.
QByteArray persianBytes(const QString& text) {
    return platform::encodeText(text, platform::CodePage::Windows1256);
}

// Holds a Persian shaper and the meanings lookup. Each test writes its own dictionary, and the
// words have to be given in ascending order, as the lookup expects a sorted index.
class ShortMeaningLookups : public CoursedataFixture {
protected:
    // "DataIdx.Far" and "DataDic.Far" from (word, meaning bytes) pairs in the given order; the
    // meanings file ends with one byte that belongs to no meaning.
    void writeDictionary(const std::vector<std::pair<QString, QByteArray>>& words) {
        QByteArray index;
        QByteArray meanings;
        for (const auto& [word, meaning] : words) {
            // Positions count from 1 and are taken before the meaning is appended. With "sib" as
            // the first meaning, the first word gets position 1 and the second 4.
            index += coursedata::encodeDictionaryIndexEntry({word, static_cast<qint32>(meanings.size() + 1)});
            meanings += meaning;
        }
        // The last word has no following position to show where its meaning ends; its meaning has
        // to come back without this byte.
        meanings += '\x1a';
        workspace.writeFile(QStringLiteral("program/Res/Far/DataIdx.Far"), index);
        workspace.writeFile(QStringLiteral("program/Res/Far/datadic.far"), meanings);
    }

    // Built in SetUp: the path manager they keep a reference to is made by the fixture's SetUp.
    void SetUp() override {
        CoursedataFixture::SetUp();
        meanings.emplace(*paths, shaper);
    }

    coursedata::PersianCharTable table = persianfixture::makeTable();
    // Declared after the table it is built from and before the lookup that is given it: members
    // are initialised in this order and destroyed in reverse.
    coursedata::PersianShaper shaper{table};
    std::optional<ShortMeanings> meanings;
    const QString book = QString::fromUtf16(u"\u06A9\u062A\u0627\u0628");  // "book"
};

TEST_F(ShortMeaningLookups, MeaningsComeBackWhole) {
    // The meanings take 3, 4, 11 and 8 bytes, so the words get positions 1, 4, 8 and 19. The
    // second BOOK shows which of two equal words wins.
    writeDictionary({{QStringLiteral("APPLE"), QByteArray("sib")},
                     {QStringLiteral("BOOK"), persianBytes(book)},
                     {QStringLiteral("BOOK"), QByteArray("second book")},
                     {QStringLiteral("CAT"), QByteArray("gorbeh\0!", 8)}});
    const struct {
        QString word;
        qint32 record;
        QString meaning;
    } cases[] = {
        {QStringLiteral("apple"), 1, QStringLiteral("sib")},
        {QStringLiteral(" Book  "), 2, book},  // trimmed, upper-cased; the lowest of equal words
        {QStringLiteral("CAT"), 4, QString::fromLatin1("gorbeh\0!", 8)},  // the last record, NUL kept
    };
    // The record is passed in as 0, a number no word has, so the check proves that the call sets
    // it.
    for (const auto& c : cases) {
        qint32 record = 0;
        EXPECT_EQ(meanings->getShortMeaning(c.word, record), c.meaning) << c.word.toStdString();
        EXPECT_EQ(record, c.record) << c.word.toStdString();
    }
}

TEST_F(ShortMeaningLookups, MissingWordsGiveTheShapedNotFoundMessage) {
    writeDictionary(
        {{QStringLiteral("APPLE"), QByteArray("sib")}, {QStringLiteral("CAT"), QByteArray("gorbeh")}});
    const QString notFound =
        shaper.convertPersianText(ShortMeanings::notFoundText(), QStringLiteral("Tarkib"), true);
    // If shaping left the message unchanged, the comparisons below could not tell a shaped answer
    // from an unshaped one.
    ASSERT_NE(notFound, ShortMeanings::notFoundText());
    // The words cover a gap between two entries, a place after the last one and a blank word.
    for (const QString& word : {QStringLiteral("BOOK"), QStringLiteral("ZEBRA"), QStringLiteral("  ")}) {
        qint32 record = 0;
        EXPECT_EQ(meanings->getShortMeaning(word, record), notFound) << word.toStdString();
        EXPECT_EQ(record, -1);
    }
    // The same object found its index a moment ago. APPLE must now be missing, so the lookup may
    // not go on answering from an index it read earlier.
    QFile::remove(platform::resolvePath(paths->filePath(QStringLiteral("DataIdx.Far"))));
    qint32 record = 0;
    EXPECT_EQ(meanings->getShortMeaning(QStringLiteral("APPLE"), record), notFound);
    EXPECT_EQ(record, -1);
}

TEST_F(ShortMeaningLookups, EveryRecordIsReachable) {
    std::vector<std::pair<QString, QByteArray>> words;
    // Padding to three digits, W000 to W036, makes alphabetical order the same as numeric order;
    // unpadded, W10 would sort before W2.
    for (int i = 0; i < 37; ++i)
        words.push_back({QStringLiteral("W%1").arg(i, 3, 10, QChar(u'0')), QByteArray::number(i)});
    writeDictionary(words);
    // Each meaning is the word's own number, so landing on a neighbouring record shows at once.
    // The loop takes in the first and last records, where a search is most easily off by one.
    for (int i = 0; i < 37; ++i) {
        qint32 record = 0;
        EXPECT_EQ(meanings->getShortMeaning(words[i].first, record), QString::number(i));
        EXPECT_EQ(record, i + 1);
    }
}

TEST_F(ShortMeaningLookups, MeaningsStopAt32767Bytes) {
    writeDictionary({{QStringLiteral("LONG"), QByteArray(40000, 'x')}});
    qint32 record = 0;
    // Of the 40000 bytes the last 7233 are dropped. The word still counts as found, and its
    // meaning is cut rather than refused.
    EXPECT_EQ(meanings->getShortMeaning(QStringLiteral("LONG"), record).size(), 32767);
}

// A damaged index whose next position lies past the meanings file's end: the meaning is what
// the file holds of it; one that starts past the end is empty.
TEST_F(ShortMeaningLookups, MeaningsRunningPastTheFileEndGiveWhatItHolds) {
    QByteArray index;
    // The meanings file below has 12 bytes. APPLE should run from 1 up to 500 and gets all 12;
    // BOOK and CAT start beyond the end and get nothing. Only the first pair spells out its type,
    // from which the list's element type is deduced.
    for (const auto& [word, position] : {std::pair{"APPLE", 1}, {"BOOK", 500}, {"CAT", 900}})
        index += coursedata::encodeDictionaryIndexEntry({QString::fromLatin1(word), position});
    workspace.writeFile(QStringLiteral("program/Res/Far/DataIdx.Far"), index);
    workspace.writeFile(QStringLiteral("program/Res/Far/datadic.far"), QByteArray("sib and more"));
    const struct {
        const char* word;
        QString meaning;
    } rows[] = {{"APPLE", QStringLiteral("sib and more")}, {"BOOK", QString()}, {"CAT", QString()}};
    for (const auto& row : rows) {
        qint32 record = 0;
        EXPECT_EQ(meanings->getShortMeaning(QString::fromLatin1(row.word), record), row.meaning) << row.word;
    }
}

// Sets up the whole chain from word to wave: a word index, a parallel file of wave names and a
// joined archive in book folder "D". Its two lookup objects differ only in whether they were given
// a player.
class PronunciationLookups : public CoursedataFixture {
protected:
    void SetUp() override {
        CoursedataFixture::SetUp();
        // Entries of "ahd4c.ind" and the wave names of "ahd4cwav.ind", one per entry.
        const QStringList words{QStringLiteral("APPLE"), QStringLiteral("BOOK"), QStringLiteral("CAT"),
                                QStringLiteral("ICE CREAM"), QStringLiteral("ZEBRA")};
        workspace.writeFile(QStringLiteral("disc/123.tzh/DATA/Index/v/ahd4c.ind"),
                            coursedata::buildWordIndexFile(words));
        // Each name takes exactly 8 bytes and has no separator, so entry n starts at (n - 1) * 8:
        // CAT, the third entry, is read from byte 16 as "CAT00003". The order must match the word
        // list above, because nothing else ties a word to its wave.
        workspace.writeFile(QStringLiteral("disc/123.tzh/DATA/Index/v/ahd4cwav.ind"),
                            QByteArray("APPLE001BOOK_002CAT00003ICE00004ZEB00005"));
        workspace.makeFolder(QStringLiteral("disc/123.tzh/D"));
        // The waves, every byte complemented; "BOOK_002" is stored under "BOOK-002". ZEBRA's
        // wave is not in the archive, and the last record only closes the index.
        archivefixtures::writeRawArchive(workspace.filePath(QStringLiteral("disc/123.tzh/D/index.idx")),
                                         workspace.filePath(QStringLiteral("disc/123.tzh/D/joined.dlx")),
                                         {{QStringLiteral("APPLE001"), appleWave, 17},
                                          {QStringLiteral("BOOK-002"), pattern(300, 2), 1},
                                          {QStringLiteral("CAT00003"), pattern(90, 3), 89},
                                          {QStringLiteral("ICE00004"), pattern(50, 4), 10}},
                                         coursedata::ShortIndexLayout, true);
        // Built here: the path manager they keep a reference to is made by the fixture's SetUp.
        pronunciations.emplace(*paths, extractByName);
        // Stands in for playback: it notes the path it was given and reports success, so tests can
        // see whether and with what it was called.
        withPlayer.emplace(*paths, extractByName, [this](const QString& path) {
            played.push_back(path);
            return true;
        });
    }

    // The native path, for looking at the file directly. The lookup returns its path in the
    // program's own form, which has to be resolved before comparing with this one.
    QString tempWave() const { return workspace.filePath(QStringLiteral("temp/Temp1297.wav")); }
    // The workspace's course data and temp folders.
    coursedata::PronunciationFolders folders() const {
        // Both folders end with a slash because file names are joined to them as plain text.
        return {workspace.folderText() + QStringLiteral("disc/"), workspace.folderText() + QStringLiteral("temp/")};
    }

    const QByteArray appleWave = pattern(1000, 1);
    std::vector<QString> played;
    std::optional<WordPronunciations> pronunciations;
    std::optional<WordPronunciations> withPlayer;
};

TEST_F(PronunciationLookups, HasWordPronunciation) {
    // ZEBRA counts as having a pronunciation although the archive lacks its wave: the answer comes
    // from the word index, so true does not promise that a wave can be extracted.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("apple "), true},  // trimmed and upper-cased first
        {QStringLiteral("  Zebra"), true}, {QStringLiteral("ice cream"), true},
        {QStringLiteral("DOG"), false},    {QStringLiteral("   "), false},
    };
    for (const auto& [word, has] : cases)
        EXPECT_EQ(pronunciations->hasWordPronunciation(word), has) << word.toStdString();
}

TEST_F(PronunciationLookups, ExtractsTheWaveIntoTheTempFolder) {
    // The false asks for extraction without playing. "D" picks the archive folder and is separate
    // from the edition's current book code, which is "D0" here.
    const auto result =
        pronunciations->playWordPronunciation(QStringLiteral("apple"), false, QStringLiteral("D"), folders());
    EXPECT_EQ(platform::resolvePath(result.wavePath), tempWave());
    EXPECT_EQ(readAll(tempWave()), appleWave);
    EXPECT_FALSE(result.played);

    // The wave name's "_" is looked up as "-".
    EXPECT_EQ(readAll(platform::resolvePath(
                  pronunciations->playWordPronunciation(QStringLiteral("book"), false, QStringLiteral("D"), folders())
                      .wavePath)),
              pattern(300, 2));
    // Each call replaces the file; a word without a wave leaves none.
    EXPECT_EQ(
        pronunciations->playWordPronunciation(QStringLiteral("zebra"), false, QStringLiteral("D"), folders()).wavePath,
        QString());
    // ZEBRA has a wave name but no archive record. The wave left by the call for "book" must be
    // gone, or a caller could play the previous word's sound.
    EXPECT_FALSE(exists(tempWave()));
    EXPECT_EQ(
        pronunciations->playWordPronunciation(QStringLiteral("dog"), false, QStringLiteral("D"), folders()).wavePath,
        QString());
}

TEST_F(PronunciationLookups, PlaysOnlyWhereThereIsAPlayer) {
    // No playback yet: the wave is extracted and the caller is told it did not play.
    const auto silent =
        pronunciations->playWordPronunciation(QStringLiteral("CAT"), true, QStringLiteral("D"), folders());
    // Playing was asked for, but this object has no player; the path still comes back, so the
    // caller can use the wave itself.
    EXPECT_FALSE(silent.wavePath.isEmpty());
    EXPECT_FALSE(silent.played);

    const auto heard = withPlayer->playWordPronunciation(QStringLiteral("CAT"), true, QStringLiteral("D"), folders());
    EXPECT_TRUE(heard.played);
    ASSERT_EQ(played.size(), 1u);
    // The player gets the very path that the result reports, not the resolved native one.
    EXPECT_EQ(played[0], heard.wavePath);
    // With a player present the request flag still decides: asked not to play, the call leaves the
    // count at one.
    withPlayer->playWordPronunciation(QStringLiteral("CAT"), false, QStringLiteral("D"), folders());
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(PronunciationLookups, TheBookFolderNamesTheArchive) {
    std::vector<QStringList> calls;
    // Replaces the extractor with one that only notes its arguments, so the paths can be checked
    // without an archive being read. Returning the output path makes the extraction look
    // successful.
    const WordPronunciations recorder(*paths, [&](const QString& entry, const QString& output,
                                                  const QString& index, const QString& data,
                                                  bool complement) {
        calls.push_back({entry, output, index, data, complement ? QStringLiteral("complement") : QString()});
        return output;
    });
    recorder.playWordPronunciation(QStringLiteral("cat"), false, QStringLiteral("D"), folders());
    const QString root = folders().dataRoot;
    // Asserted before the first element is read. It also shows that one playback request leads to
    // one extraction.
    ASSERT_EQ(calls.size(), 1u);
    // The third wave name is passed on exactly as the names file holds it. The archive paths are
    // put together from the data root and the book folder with backslashes, and the stored bytes
    // are declared complemented.
    EXPECT_EQ(calls[0],
              (QStringList{QStringLiteral("CAT00003"), folders().tempFolder + "Temp1297.wav",
                           root + "123.tzh\\D\\index.idx", root + "123.tzh\\D\\joined.dlx",
                           QStringLiteral("complement")}));
    EXPECT_EQ(core::appState().edition.bookCode, QStringLiteral("D0"));  // the book stays
}

TEST_F(PronunciationLookups, MissingWaveNamesGiveNothing) {
    QFile::remove(workspace.filePath(QStringLiteral("disc/123.tzh/DATA/Index/v/ahd4cwav.ind")));
    // The word index is still there, so the word is known. Only the step from entry to wave name
    // fails, and it must end in an empty path even though playing was requested.
    EXPECT_TRUE(pronunciations->hasWordPronunciation(QStringLiteral("CAT")));
    EXPECT_EQ(pronunciations->playWordPronunciation(QStringLiteral("CAT"), true, QStringLiteral("D"), folders()).wavePath,
              QString());
}

}  // namespace
