/*
 * Follows subtitle text from bytes to entries and back. subtitleFileLines cuts the bytes into
 * lines, parseSubtitleLines turns these into a list numbered from 1 plus a title and its name
 * pairs, and subtitleFileBytes writes a list out again. The player flavour and the author or
 * learner mode decide how titles and speakers are read and which lines are kept. The last tests
 * work on real files in a temporary workspace: a learner's subtitles come out of a packed archive,
 * an author's from a plain file that can be saved again.
 */
#include "coursedata/subtitles/subtitlefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "coursedata/archives/packers.h"
#include "coursedata/archives/subtitlepacking.h"
#include "coursedata/subtitles/subtitlenumbers.h"
#include "coursedatafixture.h"
#include "platform/text/codepages.h"
#include "support/editionbehaviours.h"

namespace coursedata {
// googletest finds this by argument-dependent lookup, so it has to stand in the namespace of
// SubtitleLine. It prints English before Persian, the order of the fields in a file.
void PrintTo(const SubtitleLine& l, std::ostream* os) {
    *os << "{" << l.start << ", " << l.end << ", \"" << l.english.toStdString() << "\", \""
        << l.persian.toStdString() << "\", \"" << l.speaker.toStdString() << "\"}";
}
}  // namespace coursedata

namespace {

using coursedata::SubtitleFlavour;
using coursedata::SubtitleLine;

// The subtitle readers take bytes, not QStrings, so the test texts are first put into
// Windows-1256, the code page the writer also uses.
QByteArray cp1256(const QString& text) {
    return platform::encodeText(text, platform::CodePage::Windows1256);
}

// The false says that the bytes are plain, not the scrambled form kept in the archive.
coursedata::SubtitleContent parse(const QString& file, SubtitleFlavour flavour, bool authorMode) {
    return coursedata::parseSubtitleLines(coursedata::subtitleFileLines(cp1256(file), false), flavour,
                                          authorMode);
}

// Copies entries 1 to lastIndex() inclusive; entry 0 is not a subtitle. A vector lets one
// EXPECT_EQ compare the whole list and print it on failure.
std::vector<SubtitleLine> linesOf(const coursedata::SubtitleList& list) {
    std::vector<SubtitleLine> lines;
    for (int i = 1; i <= list.lastIndex(); ++i)
        lines.push_back(list.at(i));
    return lines;
}

// Takes the texts in file order, English first, while SubtitleLine holds Persian before English.
// Both are QStrings, so swapping them in the braces would still compile.
SubtitleLine line(qint32 start, qint32 end, const QString& english, const QString& persian,
                  const QString& speaker = {}) {
    return {start, end, persian, english, speaker};
}

// Letters outside ASCII that Windows-1256 can hold, so that a wrong code page shows up in the
// comparisons.
const QString kFarsi = QString::fromUtf16(u"\u0633\u0644\u0627\u0645");

// Two readings of the same text. The leading one takes the number at the start and gives 0 if
// there is none; the whole one gives no value unless the entire text is a number, so "12a" is 12
// against nothing. Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Just the
// whole reading follows an exponent, so "2.5e3" is 2 against 2500. Too large a number stops at
// 2147483647.
TEST(SubtitleNumbers, ReadAsTheOldRunTimeReadThem) {
    const struct {
        const char* text;
        qint32 leading;
        std::optional<qint32> whole;
    } cases[] = {
        {" 1200", 1200, 1200},
        {"1200 ", 1200, 1200},
        {"12a", 12, std::nullopt},
        {"", 0, std::nullopt},
        {"abc", 0, std::nullopt},
        {"-40", -40, -40},
        {"12.5", 12, 12},
        {"13.5", 14, 14},
        {"2.5e3", 2, 2500},
        {"1e", 1, std::nullopt},
        {"-", 0, std::nullopt},
        {"99999999999", 2147483647, 2147483647},
        {".5", 0, 0},
        {"1.5", 2, 2},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(coursedata::leadingWholeNumber(text), c.leading) << c.text;
        EXPECT_EQ(coursedata::wholeTextNumber(text), c.whole) << c.text;
    }
    // A number that isn't negative gets a space where the minus sign would stand; the files are
    // written in this form.
    EXPECT_EQ(coursedata::subtitleNumberText(1200), QStringLiteral(" 1200"));
    EXPECT_EQ(coursedata::subtitleNumberText(0), QStringLiteral(" 0"));
    EXPECT_EQ(coursedata::subtitleNumberText(-40), QStringLiteral("-40"));
}

TEST(SubtitleReader, FieldsAndSpeakersByFlavour) {
    // The fields are start, end, English and Persian, split at "/". The lines after the first vary
    // one thing each: no speaker prefix, blank English, a fifth field, no Persian field, letters
    // after the numbers, and no "/" at all.
    const QString file = QStringLiteral("1000/2000/Anna: Hi./") + kFarsi +
                         QStringLiteral(
                             "\r\n"
                             "2500/3000/How are you?/fa2\r\n"
                             "3500/4000/ /fa3\r\n"
                             "4500/5000/Fine./fa4/ignored\r\n"
                             "5500/6000/two slashes: no persian\r\n"
                             "12a/7000x/Bob:Yes/fa6\r\n"
                             "not a subtitle line\r\n"
                             "8000/9000/After the other line/fa8\r\n");
    // The prefix before the colon names the speaker but also stays in the English text. Times are
    // read by their leading digits, so "12a" and "7000x" give 12 and 7000. The line without "/" is
    // kept whole as English with times 0 and 0, and it ends the carrying over: the line after it
    // doesn't inherit Bob.
    const std::vector<SubtitleLine> newer = {
        line(1000, 2000, "Anna: Hi.", kFarsi, "Anna"),
        line(2500, 3000, "How are you?", "fa2", "Anna"),  // carried over
        line(3500, 4000, " ", "fa3", ""),                 // blank English: none
        line(4500, 5000, "Fine.", "fa4", ""),             // the entry before has none
        line(5500, 6000, "two slashes: no persian", "", ""),
        line(12, 7000, "Bob:Yes", "fa6", "Bob"),
        line(0, 0, "not a subtitle line", "", ""),
        line(8000, 9000, "After the other line", "fa8", ""),
    };
    EXPECT_EQ(linesOf(parse(file, SubtitleFlavour::NewerPlayer, false).lines), newer);

    // The expected lists of the other flavours are derived from this one, so they differ in the
    // speakers alone. The vector counts from 0, so older[1] is the line starting at 2500.
    std::vector<SubtitleLine> older = newer;
    older[1].speaker.clear();  // only a line's own prefix
    EXPECT_EQ(linesOf(parse(file, SubtitleFlavour::OlderPlayer, false).lines), older);

    // This flavour reads no speakers, not even from a line's own prefix.
    std::vector<SubtitleLine> game = newer;
    for (SubtitleLine& l : game)
        l.speaker.clear();
    EXPECT_EQ(linesOf(parse(file, SubtitleFlavour::MovieGame, false).lines), game);
}

TEST(SubtitleReader, TitleLineByFlavourAndMode) {
    const QString file = QStringLiteral("MovieTitle:My Film/Jack=Tom,Mary=Anna\r\n1/900/Jack: Hi/fa\r\n");
    const coursedata::SubtitleContent newerLearner = parse(file, SubtitleFlavour::NewerPlayer, false);
    EXPECT_EQ(newerLearner.title, QStringLiteral("My Film"));
    EXPECT_EQ(newerLearner.titlePairs,
              (std::vector<coursedata::TitlePair>{{"Jack", "Tom"}, {"Mary", "Anna"}}));
    // For this learner the title line leaves no entry behind, so the first subtitle becomes entry
    // 1.
    EXPECT_EQ(linesOf(newerLearner.lines),
              (std::vector<SubtitleLine>{line(1, 900, "Jack: Hi", "fa", "Jack")}));

    // This flavour doesn't split the title line at "/": the slash is dropped and the pairs run on
    // directly after "My Film".
    const coursedata::SubtitleContent olderLearner = parse(file, SubtitleFlavour::OlderPlayer, false);
    EXPECT_EQ(olderLearner.title, QStringLiteral("My FilmJack=Tom,Mary=Anna"));
    EXPECT_TRUE(olderLearner.titlePairs.empty());

    // The author keeps the title line whole, as its English and Persian texts.
    const coursedata::SubtitleContent newerAuthor = parse(file, SubtitleFlavour::NewerPlayer, true);
    ASSERT_EQ(newerAuthor.lines.lastIndex(), 2);
    EXPECT_EQ(newerAuthor.lines.at(1), line(0, 0, "MovieTitle:My Film", "Jack=Tom,Mary=Anna", ""));
    // Here the word before the colon is taken as a speaker, even on the title line; the newer
    // flavour leaves the speaker empty.
    EXPECT_EQ(parse(file, SubtitleFlavour::OlderPlayer, true).lines.at(1).speaker,
              QStringLiteral("MovieTitle"));

    // Other title lines.
    const struct {
        const char* line;
        // No value means that the line sets no title, which is not the same as an empty title.
        std::optional<QString> newerTitle;
        // Counts the parts between commas once there is a pair: in "Jack=Tom,Ann" the part without
        // "=" counts too, which makes 2.
        std::size_t pairs;
    } titles[] = {
        {"movietitle: Plain", QStringLiteral(" Plain"), 0},
        {"MovieTitle without colon", std::nullopt, 0},
        {"MovieTitle:T/no pairs here", QStringLiteral("T"), 0},
        {"MovieTitle:T/Jack=Tom,Ann", QStringLiteral("T"), 2},
        {"100/200/MovieTitle: x/fa", QStringLiteral("x"), 0},
    };
    // The title word matches in any case but needs its colon. A title line keeps the space after
    // the colon (" Plain"), while a title named inside a subtitle line comes back without it
    // ("x").
    for (const auto& t : titles) {
        const coursedata::SubtitleContent content =
            parse(QString::fromLatin1(t.line), SubtitleFlavour::NewerPlayer, true);
        EXPECT_EQ(content.title, t.newerTitle) << t.line;
        EXPECT_EQ(content.titlePairs.size(), t.pairs) << t.line;
    }
    // A subtitle line that names the title sets it too and has no speaker.
    const coursedata::SubtitleContent named =
        parse(QStringLiteral("100/200/MovieTitle: x/fa"), SubtitleFlavour::OlderPlayer, false);
    // The expected title is " xfa": what follows the colon, Persian field included, with the slash
    // taken out.
    EXPECT_EQ(named.title, QStringLiteral(" x/fa").remove(u'/'));
    EXPECT_EQ(named.lines.at(1).speaker, QStringLiteral("MovieTitle"));
    EXPECT_EQ(parse(QStringLiteral("100/200/MovieTitle: x/fa"), SubtitleFlavour::NewerPlayer, false)
                  .lines.at(1)
                  .speaker,
              QString());
}

TEST(SubtitleReader, StartsBelowOneAreTheAuthorsOnly) {
    // The start is rounded before it is compared, so 0.4 counts as 0 and is dropped along with 0
    // and -3. A learner keeps the line at 1, the lowest start allowed; an author keeps all four,
    // so that saving doesn't lose them.
    const QString file =
        QStringLiteral("0/500/zero/fa\r\n1/500/one/fa\r\n-3/500/negative/fa\r\n0.4/500/rounds to 0/fa\r\n");
    EXPECT_EQ(parse(file, SubtitleFlavour::OlderPlayer, false).lines.lastIndex(), 1);
    EXPECT_EQ(parse(file, SubtitleFlavour::OlderPlayer, false).lines.at(1).english, QStringLiteral("one"));
    EXPECT_EQ(parse(file, SubtitleFlavour::OlderPlayer, true).lines.lastIndex(), 4);
}

// Damaged input is not refused. Each line becomes an entry with whatever could be read, and an
// empty file gives an empty list. Author mode is used so that entries with a start of 0 aren't
// filtered out of the count.
TEST(SubtitleReader, BadAndEmptyFilesKeepWhatCouldBeRead) {
    const struct {
        QByteArray bytes;
        int lastIndex;
    } cases[] = {
        {"", 0},    {"\r\n\r\n", 2},  // two blank lines: entries that are never shown
        {"500", 1}, {"500/", 1},     {"500/900", 1}, {"\xff\xfe/\x01", 1},
    };
    for (const auto& c : cases) {
        const coursedata::SubtitleContent content = coursedata::parseSubtitleLines(
            coursedata::subtitleFileLines(c.bytes, false), SubtitleFlavour::NewerPlayer, true);
        // Shown in hex, since some of the inputs aren't printable text.
        EXPECT_EQ(content.lines.lastIndex(), c.lastIndex) << c.bytes.toHex().toStdString();
    }
    // A line with one "/": its end is missing.
    const coursedata::SubtitleContent oneSlash =
        parse(QStringLiteral("500/900"), SubtitleFlavour::NewerPlayer, true);
    EXPECT_EQ(oneSlash.lines.at(1).start, 500);
    // The 900 after the single "/" is not read as the end time, which stays 0.
    EXPECT_EQ(oneSlash.lines.at(1).end, 0);
}

// CR LF counts as one break, and a lone CR or LF as one each. A break closes the line before it,
// so one at the very end adds no empty line, while a second one does.
TEST(SubtitleReader, LineBreaksOfEveryKind) {
    EXPECT_EQ(coursedata::subtitleFileLines("a\r\nb\rc\nd", false), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(coursedata::subtitleFileLines("a\r\n", false), (QStringList{"a"}));
    EXPECT_EQ(coursedata::subtitleFileLines("a\r\n\r\n", false), (QStringList{"a", ""}));
}

// The learner's scrambled copy in the course text archive reads as the same lines as the
// author's file. A BEL byte (7) of a line scrambles to LF, which once cut the learner's line
// in two there.
TEST(SubtitleReader, TheScrambledCopyReadsAsTheAuthorsFile) {
    // Covers a BEL inside a line, lines made of nothing else, a blank line between, a last line
    // without a break, mixed kinds of break, and an empty file.
    const QByteArray files[] = {
        "1200/3600/Ring\x07!/fa\r\n4000/5000/next/fa\r\n",
        "\x07\x07\r\n\r\n\x07",
        "a\r\nb\rc\nd",
        "",
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toHex().toStdString());
        // The true undoes the scrambling, so both sides must give the same lines.
        EXPECT_EQ(coursedata::subtitleFileLines(coursedata::encodeSubtitleFileForArchive(file), true),
                  coursedata::subtitleFileLines(file, false));
    }
}

TEST(SubtitleWriter, WritesEveryEntryButTheBlankOne) {
    coursedata::SubtitleList list;
    list.append(line(1200, 3600, "Anna: Hi.", kFarsi, "Anna"));
    // Neither a negative start nor two empty texts keep an entry from being written; it comes out
    // as "-5/ 0//".
    list.append(line(-5, 0, "", ""));
    const coursedata::SubtitleFileBytes file = coursedata::subtitleFileBytes(list);
    ASSERT_TRUE(file.bytes);
    // The speaker has no field of its own in the file. It stays there as the prefix of the English
    // text and is found again at the next reading.
    EXPECT_EQ(*file.bytes, " 1200/ 3600/Anna: Hi./" + cp1256(kFarsi) + "\r\n-5/ 0//\r\n");

    // A title line without "/" gets one at its end.
    const coursedata::SubtitleContent plainTitle =
        parse(QStringLiteral("MovieTitle: plain title"), SubtitleFlavour::OlderPlayer, true);
    EXPECT_EQ(coursedata::subtitleFileBytes(plainTitle.lines).bytes, " 0/ 0/MovieTitle: plain title/\r\n");

    // A "/" in a text would split the line's fields at the next reading.
    list.edit(2)->english = QStringLiteral("either/or");
    const coursedata::SubtitleFileBytes refused = coursedata::subtitleFileBytes(list);
    // A refusal leaves bytes without a value, and its message names the entry by its number in the
    // list, here 2. One bad entry refuses the whole file.
    EXPECT_FALSE(refused.bytes);
    EXPECT_TRUE(refused.refusal.contains(QStringLiteral("Line 2"))) << refused.refusal.toStdString();
    // Replaces the text with the slash, so the character that can't be encoded is now the one
    // reason for refusal.
    list.edit(2)->english = QString::fromUtf16(u"\u4e2d");  // not in Windows-1256
    EXPECT_FALSE(coursedata::subtitleFileBytes(list).bytes);
}

TEST(SubtitleWriter, AnAuthorsRoundTripKeepsTitleAndBlankLastLine) {
    // Gives four entries: the title line, the line at 0, Jack's line, and the blank line from the
    // second break at the end.
    const QString original = QStringLiteral(
                                 "MovieTitle:My Film/Jack=Tom,Mary=Anna\r\n"
                                 "0/700/at zero/fa\r\n"
                                 "1000/2000/Jack: Hi./") +
                             kFarsi + QStringLiteral("\r\n\r\n");
    for (SubtitleFlavour flavour : {SubtitleFlavour::NewerPlayer, SubtitleFlavour::OlderPlayer}) {
        const coursedata::SubtitleContent first = parse(original, flavour, true);
        const coursedata::SubtitleFileBytes written = coursedata::subtitleFileBytes(first.lines);
        ASSERT_TRUE(written.bytes);
        // The bytes differ from the original, as the title line gains two zero times and each
        // number that isn't negative a leading space. That is why the lists are compared below,
        // not the files.
        EXPECT_TRUE(
            written.bytes->startsWith(" 0/ 0/MovieTitle:My Film/Jack=Tom,Mary=Anna\r\n"
                                      " 0/ 700/at zero/fa\r\n"));
        // The blank last line is written out as an entry with zero times and empty texts.
        EXPECT_TRUE(written.bytes->endsWith("\r\n 0/ 0//\r\n"));
        const coursedata::SubtitleContent again = coursedata::parseSubtitleLines(
            coursedata::subtitleFileLines(*written.bytes, false), flavour, true);
        // The title line now begins with times, so it is read as a subtitle line that names the
        // title; title and pairs must still come out the same.
        EXPECT_EQ(again.lines, first.lines);
        EXPECT_EQ(again.title, first.title);
        EXPECT_EQ(again.titlePairs, first.titlePairs);
    }
}

TEST(SubtitleList, EntryZeroAndTheSixteenBitLimit) {
    coursedata::SubtitleList list;
    EXPECT_TRUE(list.isEmpty());
    // Reading past the end gives a default line instead of failing, while edit gives a null
    // pointer for entry 0, so callers have to check it.
    EXPECT_EQ(list.at(5), SubtitleLine());
    EXPECT_EQ(list.edit(0), nullptr);
    QByteArray many;
    // Three lines more than the list can hold. Starts count from 1 because a learner's reading
    // drops those below it.
    for (int i = 1; i <= coursedata::SubtitleList::MaxIndex + 3; ++i)
        many += QByteArray::number(i) + "/" + QByteArray::number(i + 1) + "/e/f\r\n";
    const coursedata::SubtitleContent content = coursedata::parseSubtitleLines(
        coursedata::subtitleFileLines(many, false), SubtitleFlavour::OlderPlayer, false);
    // The list stops at its highest index, and the lines beyond it are left out without an error.
    EXPECT_EQ(content.lines.lastIndex(), coursedata::SubtitleList::MaxIndex);
}

// The files as the players find them: the author's in "Res\UNI\", the learner's in the course
// text archive.
class SubtitleFileTest : public CoursedataFixture {
protected:
    // A movie of book `bookCode`, its learner's copy taken out into the workspace's "temp".
    coursedata::SubtitleRequest request(SubtitleFlavour flavour, bool author, qint32 edition,
                                        const QString& bookCode = QStringLiteral("D0")) const {
        // The movie's file name and the subtitle name Other.tit differ, so the name that comes out
        // shows which of the two was used.
        return {flavour,
                author,
                testsupport::behaviourOf(edition),
                QStringLiteral("C:\\disc\\123.tzh\\MPG\\D0\\D0U01Mv.wmv"),
                QStringLiteral("Other.tit"),
                bookCode,
                workspace.folderText() + QStringLiteral("temp/")};
    }
    // Packs the files into the course text archive as the workbench does.
    void packArchive(const std::vector<std::pair<QString, QByteArray>>& files) {
        const QString source = workspace.makeFolder(QStringLiteral("source"));
        QStringList names;
        for (const auto& [name, bytes] : files) {
            workspace.writeFile(QStringLiteral("source/") + name, bytes);
            names.append(name);
        }
        const QString out = workspace.makeFolder(QStringLiteral("program/Res/UNI"));
        // ASSERT_TRUE returns from this helper only, which has to return void for it; the calling
        // test still runs on.
        ASSERT_TRUE(coursedata::cmdJoin2(source, names, out).ok);
    }
};

TEST_F(SubtitleFileTest, LearnerEntryNamesAndHiddenButtonsPerEdition) {
    // The edition and the flavour together choose the entry: the movie's own name, that name with
    // the book code as its first two characters (D0U01Mv becomes X0U01Mv), the subtitle name given
    // in the request, or none. The same edition can differ by flavour: 29 gives Other.tit to the
    // older player and nothing to the newer.
    const struct {
        SubtitleFlavour flavour;
        qint32 edition;
        const char* name;
        bool hideEnglish;
        bool hideProductLine;
    } cases[] = {
        {SubtitleFlavour::OlderPlayer, 1, "D0U01Mv.tit", false, false},
        {SubtitleFlavour::OlderPlayer, 10, "D0U01Mv.tit", false, false},
        {SubtitleFlavour::OlderPlayer, 21, "X0U01Mv.tit", true, false},
        {SubtitleFlavour::OlderPlayer, 2, "Other.tit", false, false},
        {SubtitleFlavour::OlderPlayer, 24, "Other.tit", false, true},
        {SubtitleFlavour::OlderPlayer, 26, "Other.tit", false, true},
        {SubtitleFlavour::OlderPlayer, 29, "Other.tit", false, true},
        {SubtitleFlavour::OlderPlayer, 30, "Other.tit", false, true},
        {SubtitleFlavour::OlderPlayer, 5, "", false, false},
        {SubtitleFlavour::NewerPlayer, 29, "", false, false},
        {SubtitleFlavour::NewerPlayer, 26, "Other.tit", false, true},
        {SubtitleFlavour::MovieGame, 21, "X0U01Mv.tit", false, false},
        {SubtitleFlavour::MovieGame, 24, "", false, false},
    };
    for (const auto& c : cases) {
        // The book code X0 differs from the movie's D0, so the rows show whether the code was put
        // in.
        const coursedata::SubtitleEntry entry =
            coursedata::learnerSubtitleEntry(request(c.flavour, false, c.edition, QStringLiteral("X0")));
        EXPECT_EQ(entry.name, QString::fromLatin1(c.name)) << c.edition;
        EXPECT_EQ(entry.hideEnglishButton, c.hideEnglish) << c.edition;
        EXPECT_EQ(entry.hideProductLineButton, c.hideProductLine) << c.edition;
    }
    // A subtitle name of four characters or fewer is none; the product-line button still hides.
    coursedata::SubtitleRequest shortName = request(SubtitleFlavour::OlderPlayer, false, 24, QStringLiteral("X0"));
    // Exactly four characters, the longest name that still counts as none. Edition 24 is one that
    // takes the name from the request.
    shortName.subtitleFileName = QStringLiteral(".tit");
    EXPECT_EQ(coursedata::learnerSubtitleEntry(shortName).name, QString());
    EXPECT_TRUE(coursedata::learnerSubtitleEntry(shortName).hideProductLineButton);
}

TEST_F(SubtitleFileTest, TheLearnerReadsTheArchiveCopyAndLeavesNoTempFile) {
    // The plain text goes in here, and packing turns it into the form that the learner's reading
    // undoes.
    packArchive({{QStringLiteral("D0U01Mv.tit"),
                  cp1256(QStringLiteral("MovieTitle:Film\r\n0/1/dropped/fa\r\n1000/2000/Anna: Hi/") + kFarsi +
                         QStringLiteral("\r\n"))}});
    const coursedata::SubtitleFile file =
        coursedata::readSubtitleFile(*paths, request(SubtitleFlavour::OlderPlayer, false, 10));
    ASSERT_TRUE(file.found);
    EXPECT_EQ(file.content.title, QStringLiteral("Film"));
    // A title line without "/" is an other line, never shown; the one at 0 is dropped.
    EXPECT_EQ(linesOf(file.content.lines),
              (std::vector<SubtitleLine>{line(0, 0, "MovieTitle:Film", ""),
                                         line(1000, 2000, "Anna: Hi", kFarsi, "Anna")}));
    EXPECT_TRUE(file.messages.isEmpty());
    // The learner's copy passes through this folder on its way out of the archive and must be gone
    // once the content is read.
    EXPECT_TRUE(QDir(workspace.filePath(QStringLiteral("temp"))).isEmpty());

    // No entry: nothing found, nothing said to a learner.
    const coursedata::SubtitleFile none =
        coursedata::readSubtitleFile(*paths, request(SubtitleFlavour::OlderPlayer, false, 5));
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.content.lines.isEmpty());
    EXPECT_TRUE(none.messages.isEmpty());
}

TEST_F(SubtitleFileTest, TheAuthorReadsTheMoviesFileThenTheObjectsAndSavesTheOneRead) {
    const coursedata::SubtitleRequest author = request(SubtitleFlavour::OlderPlayer, true, 10);
    coursedata::SubtitleFile missing = coursedata::readSubtitleFile(*paths, author);
    // With neither file there, the author gets a message, compared here letter for letter, and
    // still the path of the movie's own file.
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.messages, QStringList{QStringLiteral(" Tilte text not Found")});
    EXPECT_TRUE(missing.authorPath.endsWith(QStringLiteral("Res\\UNI\\D0U01Mv.tit")))
        << missing.authorPath.toStdString();

    // Written in another case than the request's Other.tit, to show that the file is found
    // regardless of case.
    workspace.writeFile(QStringLiteral("program/Res/UNI/other.TIT"), "1000/2000/from the object/fa\r\n");
    coursedata::SubtitleFile objects = coursedata::readSubtitleFile(*paths, author);
    ASSERT_TRUE(objects.found);
    EXPECT_EQ(objects.content.lines.at(1).english, QStringLiteral("from the object"));
    EXPECT_TRUE(objects.authorPath.endsWith(QStringLiteral("Other.tit")));

    objects.content.lines.edit(1)->english = QStringLiteral("edited");
    // The path returned by the reading is the one to save to. It is spelt Other.tit, yet the save
    // has to land in the existing other.TIT.
    EXPECT_EQ(coursedata::writeSubtitleFile(objects.authorPath, objects.content.lines).status,
              coursedata::SubtitleSaveStatus::Saved);
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/UNI/other.TIT")), " 1000/ 2000/edited/fa\r\n");

    // Added last because the movie's own file goes before the other one: had it been there
    // earlier, other.TIT would not have been read.
    workspace.writeFile(QStringLiteral("program/Res/UNI/D0U01Mv.tit"), "5/6/the movie's own/fa\r\n");
    EXPECT_EQ(coursedata::readSubtitleFile(*paths, author).content.lines.at(1).english,
              QStringLiteral("the movie's own"));
}

TEST_F(SubtitleFileTest, AFileWithoutWritePermissionIsNeverWritten) {
    const QString native =
        workspace.writeFile(QStringLiteral("program/Res/UNI/D0U01Mv.tit"), "1/2/old/fa\r\n");
    // Takes the write permission away after the file is in place.
    QFile::setPermissions(native, QFile::ReadOwner | QFile::ReadUser);
    coursedata::SubtitleList list;
    list.append(line(1, 2, "new", "fa"));
    const coursedata::SubtitleSave save =
        coursedata::writeSubtitleFile(paths->filePath(QStringLiteral("D0U01Mv.tit")), list);
    // The save reports this as a status of its own, and the old bytes must still be there
    // unchanged.
    EXPECT_EQ(save.status, coursedata::SubtitleSaveStatus::ReadOnly);
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/UNI/D0U01Mv.tit")), "1/2/old/fa\r\n");
}

}  // namespace
