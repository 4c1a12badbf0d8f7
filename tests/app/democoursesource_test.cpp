// The demo course's source format and its speech: what the generator reads and the line
// times the spoken-line highlight depends on.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cstdlib>

#include "coursedata/pageobjects/pageobjectfiles.h"
#include "democourse/codepagetext.h"
#include "democourse/coursesource.h"
#include "democourse/coursetarget.h"
#include "democourse/demoobjects.h"
#include "democourse/dictionarysource.h"
#include "democourse/progresstemplate.h"
#include "democourse/speech.h"
#include "platform/media/wavformat.h"
#include "support/tempworkspace.h"

namespace {

using namespace democourse;

// The link on UAA's first page names D0U01L01 before unit U01 has been declared, so reading this
// book also shows that a link may point forward. Its targets can be checked only once the pages
// are known.
const char* const kBook = R"(# a small book
book D0 | Test Book
unit UAA | Unit Page | فهرست
page q01
title Welcome
link Go on | D0U01L01
unit U01 | Unit 1 | واحد ۱
page L01
dialogue hello | Listen
  Anna: Hi, Ben! | سلام بن!
  Ben: Hello. | سلام.
end
blank Good ___, Ben! | morning / afternoon
choose How are you? | I'm Ben. / *Fine, thanks.
record myvoice | Say it yourself
gamefilm At the door
  Anna: Hello. | سلام.
  Ben: Hi. | سلام.
end
)";

// Reads the sample book once and compares the parsed tree with it, statement by statement. The
// size assertions come before the indexing that relies on them, so a short list ends the test
// instead of being read past its end.
TEST(DemoCourseSource, ReadsABook) {
    const BookParse parse = parseBook(QString::fromUtf8(kBook));
    ASSERT_TRUE(parse.book) << parse.error.toStdString();
    const Book& book = *parse.book;
    ASSERT_EQ(book.units.size(), 2u);
    // Units keep the order of the source: index 0 is the unit page UAA, index 1 is U01.
    const Unit& unit = book.units[1];
    ASSERT_EQ(unit.pages.size(), 1u);
    // A page's full code is put together from three statements: D0 from the book, U01 from the
    // unit and L01 from the page. Links name pages by this joined code.
    EXPECT_EQ(book.pageCode(unit, unit.pages[0]), QStringLiteral("D0U01L01"));
    const std::vector<Element>& elements = unit.pages[0].elements;
    // The four are the dialogue, the blank, the choose and the record. The game film on the same
    // page is not among them; it is kept on the unit.
    ASSERT_EQ(elements.size(), 4u);
    ASSERT_EQ(elements[0].lines.size(), 2u);
    // A dialogue line is split twice: the text before the colon is the speaker, and the bar parts
    // the English from the Persian. The indentation before "Ben" is dropped.
    EXPECT_EQ(elements[0].lines[1].speaker, QStringLiteral("Ben"));
    EXPECT_EQ(elements[0].lines[1].english, QStringLiteral("Hello."));
    EXPECT_EQ(elements[0].lines[1].persian, QStringLiteral("سلام."));
    // Sounds are packed under their unit's code, where the per-group packer finds the group.
    EXPECT_EQ(archiveName(unit, elements[0].name), QStringLiteral("U01hello"));
    // A blank's answers are the alternatives between the slashes, with the spaces around them
    // trimmed.
    EXPECT_EQ(elements[1].answers, (QStringList{QStringLiteral("morning"), QStringLiteral("afternoon")}));
    EXPECT_EQ(elements[2].rightOption, 1);
    EXPECT_EQ(elements[2].answers[1], QStringLiteral("Fine, thanks."));
    // The learner's recording is named as the unit's sounds are.
    EXPECT_EQ(elements[3].kind, ElementKind::Record);
    EXPECT_EQ(elements[3].text, QStringLiteral("Say it yourself"));
    EXPECT_EQ(archiveName(unit, elements[3].name), QStringLiteral("U01myvoice"));
    // The unit's game film is named as the page window's "Movie Game" button and the
    // product-line subtitle reader look for it.
    ASSERT_TRUE(unit.gameFilm);
    EXPECT_EQ(unit.gameFilm->english, QStringLiteral("At the door"));
    EXPECT_EQ(unit.gameFilm->lines.size(), 2u);
    EXPECT_EQ(book.gameFilmName(unit), QStringLiteral("F0U01"));
    EXPECT_EQ(book.gameSubtitleName(unit), QStringLiteral("D0U01"));
    // A unit without a gamefilm statement holds no film at all, rather than one with an empty
    // title.
    EXPECT_FALSE(book.units[0].gameFilm);
}

// Feeds the parser one broken source at a time and checks that the message points at the right
// line. An author has only this message to find the mistake by, so the line numbers matter as much
// as the wording.
TEST(DemoCourseSource, NamesTheLineOfWhatItCannotUse) {
    const QString head = QStringLiteral("book D0 | B\nunit U01 | U | و\npage L01\n");
    // Some cases probe a limit. "greeting10" has ten characters where nine are allowed; "a" and
    // "A" clash because names are compared without regard to case; "page L01" repeats the page the
    // head has already opened. An unclosed list is reported by the line it begins on, not by the
    // end of the file where the lack is noticed.
    const struct {
        QString source;
        const char* error;
    } cases[] = {
        {QStringLiteral("unit U01 | U | و\n"), "line 1: the file must begin with \"book\""},
        {head + QStringLiteral("picture x | y\n"), "line 4: unknown statement \"picture\""},
        {head + QStringLiteral("link Next | D0U09L01\n"), "line 4: the link leads to D0U09L01"},
        {head + QStringLiteral("blank No gap here | x\n"), "line 4: a blank's sentence holds \"___\" once"},
        {head + QStringLiteral("choose Q | a / b\n"), "line 4: a question has two options or more"},
        {head + QStringLiteral("sound greeting10 | x | y\n"),
         "line 4: a name is a letter and at most 8 more"},
        {head + QStringLiteral("sound a | x | y\nsound A | x | y\n"), "line 5: the name A is used twice"},
        {head + QStringLiteral("record my voice | x\n"), "line 4: a name is a letter and at most 8 more"},
        {head + QStringLiteral("record voice\n"), "line 4: \"record\" takes 2 fields"},
        {head + QStringLiteral("dialogue d | x\nno speaker | x\nend\n"),
         "line 5: a dialogue line begins with its speaker"},
        {head + QStringLiteral("film f | x | a/b\nAnn: Hi | x\nend\n"),
         "line 4: a film's title cannot hold \"/\""},
        {head + QStringLiteral("film f | x | T\nAnn: either/or | x\nend\n"),
         "line 5: a film's line cannot hold \"/\""},
        {head + QStringLiteral("film f | x | T\nno speaker | x\nend\n"),
         "line 5: a dialogue line begins with its speaker"},
        {QStringLiteral("book D0 | B\nunit UAA | U | و\ngamefilm T\nAnn: Hi | x\nend\n"),
         "line 3: a unit page has no movie game"},
        {head + QStringLiteral("gamefilm T\nAnn: Hi | x\nend\ngamefilm T\n"),
         "line 7: unit U01 has a game film already"},
        {head + QStringLiteral("gamefilm T\nno speaker | x\nend\n"),
         "line 5: a dialogue line begins with its speaker"},
        {head + QStringLiteral("words w | x\nhello | سلام\n"),
         "the list that begins on line 4 has no \"end\""},
        {head + QStringLiteral("page L01\n"), "line 4: page D0U01L01 comes twice"},
        {QStringLiteral("book D0 | B\nunit U1 | U | و\n"), "line 2: a unit code is"},
    };
    for (const auto& c : cases) {
        const BookParse parse = parseBook(c.source);
        // A failed parse yields no book, not even the part read before the bad line.
        EXPECT_FALSE(parse.book) << c.error;
        // The expected text may be just a part of the message, so a case can leave out wording
        // that follows it.
        EXPECT_TRUE(parse.error.startsWith(QString::fromUtf8(c.error)) ||
                    parse.error.contains(QString::fromUtf8(c.error)))
            << parse.error.toStdString() << " / expected: " << c.error;
    }
}

// Covers the dictionary's source format: the order of the words, the references in braces, and the
// sources that are refused.
TEST(DemoDictionarySource, WordsAreSortedAndTheirLinksChecked) {
    const DictionaryParse parse = parseDictionary(QStringLiteral(
        "# a comment\nstart Welcome.\nword cat | گربه | A pet. Compare {Dog}.\nword dog | سگ | A pet.\n"
        "word Apple | سیب | A fruit.\n"));
    // The parse succeeds although the definition of "cat" writes {Dog} and the entry is "dog":
    // references find their word whatever the case of the letters.
    ASSERT_TRUE(parse.source) << parse.error.toStdString();
    const DictionarySource& d = *parse.source;
    EXPECT_EQ(d.startPage, QStringList{QStringLiteral("Welcome.")});
    ASSERT_EQ(d.words.size(), 3u);
    // The source gives cat, dog, Apple; the parsed list runs Apple, cat, dog. The later checks on
    // index 1 therefore look at "cat".
    EXPECT_EQ(d.words[0].english, QStringLiteral("Apple"));
    EXPECT_EQ(d.words[1].persian, QStringLiteral("گربه"));
    // The reference comes back without its braces but in the spelling of the definition, so "Dog"
    // keeps its capital.
    EXPECT_EQ(DictionarySource::references(d.words[1].definition), QStringList{QStringLiteral("Dog")});

    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"word cat | x\n", "line 1: a word is"},
        {"word cat | x | y\nword CAT | x | y\n", "line 2: \"CAT\" is given twice"},
        {"word cat | x | see {dog}\n", "line 1: \"cat\" refers to \"dog\""},
        {"word cat | x | y \u4e2d\n", "line 1: Windows-1256 cannot hold"},
        {"entry cat | x | y\n", "line 1: unknown statement \"entry\""},
        {"start Hello\n", "the dictionary has no word"},
    };
    for (const auto& c : cases) {
        const DictionaryParse bad = parseDictionary(QString::fromUtf8(c.source));
        EXPECT_FALSE(bad.source) << c.error;
        EXPECT_TRUE(bad.error.contains(QString::fromUtf8(c.error))) << bad.error.toStdString();
    }
}

// Checks the settings statement that ties the course to an edition and its packs. The expected
// values are what the generator later needs to look up a target.
TEST(DemoCourseSource, TheCourseNamesItsEditionAndPack) {
    const SettingsParse parse = parseCourseSettings(QStringLiteral("edition 10 | 6\nvoice * | en-gb\n"));
    ASSERT_TRUE(parse.settings) << parse.error.toStdString();
    EXPECT_EQ(parse.settings->editionId, 10);
    EXPECT_EQ(parse.settings->packNumber, 6);
    // The edition statement is required: settings with only a voice are refused.
    EXPECT_FALSE(parseCourseSettings(QStringLiteral("voice * | en-gb\n")).settings);
    EXPECT_FALSE(parseCourseSettings(QStringLiteral("edition ten | 6\n")).settings);
    // With a single pack number the list of further packs is empty; the first pack is not repeated
    // in it.
    EXPECT_TRUE(parse.settings->furtherPacks.isEmpty());

    // Further packs that read the same course follow the first.
    const SettingsParse further = parseCourseSettings(QStringLiteral("edition 10 | 6 | 11 | 9\n"));
    ASSERT_TRUE(further.settings) << further.error.toStdString();
    EXPECT_EQ(further.settings->packNumber, 6);
    // The further packs stay in the order written, 11 before 9, and are not sorted.
    EXPECT_EQ(further.settings->furtherPacks, (QList<qint16>{11, 9}));
    // The refused forms are a further pack that repeats the first, one that repeats another
    // further pack, a pack that is not a number, and a voice statement with one field too many.
    for (const char* bad : {"edition 10 | 6 | 6\n", "edition 10 | 6 | 11 | 11\n", "edition 10 | 6 | x\n",
                            "voice * | en-gb | en-us\n"})
        EXPECT_FALSE(parseCourseSettings(QString::fromLatin1(bad)).settings) << bad;
}

// The all-in-one pack opens the book through its part menu, with the progress file of the
// book's own pack; an edition that runs in design mode reads its book unpacked.
TEST(DemoCourseTarget, PackElevenOpensTheBookThroughItsPartMenuAndEditionTwentyTwoReadsItUnpacked) {
    // A target is looked up by edition, pack and book code together. A combination the tables do
    // not hold gives no target, and the error text says why.
    const TargetLookup allPacks = findCourseTarget(10, 11, QStringLiteral("D0"));
    ASSERT_TRUE(allPacks.target) << allPacks.error.toStdString();
    const CourseTarget& t = *allPacks.target;
    EXPECT_EQ(t.libraryStem(), QStringLiteral("RelvanoAll"));
    EXPECT_EQ(t.progressFile, QStringLiteral("Intro.xml"));
    EXPECT_EQ(t.progressRootTag, QStringLiteral("<CorVelleInntroXmlFileVer1.0>"));
    EXPECT_TRUE(t.archivePerUnitGroup);
    ASSERT_EQ(t.parts.size(), 4u);
    EXPECT_EQ(t.parts[0].unitCode, QStringLiteral("UAA"));
    ASSERT_NE(t.lessonPart(QStringLiteral("O")), nullptr);  // the Online part of its table
    EXPECT_FALSE(t.readsUnpacked);

    const TargetLookup newer = findCourseTarget(22, 0, QStringLiteral("X1"));
    ASSERT_TRUE(newer.target) << newer.error.toStdString();
    EXPECT_EQ(newer.target->libraryStem(), QStringLiteral("Farsi"));
    EXPECT_TRUE(newer.target->readsUnpacked);
    EXPECT_TRUE(newer.target->progressFile.isEmpty());
    // The result is compared by address: partOfUnit returns a pointer into the target's own list
    // of parts, so it is valid only as long as that target lives and its list is unchanged.
    EXPECT_EQ(newer.target->partOfUnit(QStringLiteral("U00")), &newer.target->parts[0]);
    // D0 is a book of edition 10's packs, not of edition 22, so the lookup has to fail rather than
    // fall back to another book.
    EXPECT_FALSE(findCourseTarget(22, 0, QStringLiteral("D0")).target);
}

// The generator shapes the course from the program's tables: the start routine's values of the
// pack and the book elements of the start page's launch action.
TEST(DemoCourseTarget, PackSixOfEditionTenTakesItsBookInFourPartsWithAPairEach) {
    const TargetLookup lookup = findCourseTarget(10, 6, QStringLiteral("D0"));
    ASSERT_TRUE(lookup.target) << lookup.error.toStdString();
    const CourseTarget& t = *lookup.target;
    EXPECT_EQ(t.libraryStem(), QStringLiteral("Relvano1"));
    EXPECT_EQ(t.progressFile, QStringLiteral("Intro.xml"));
    EXPECT_EQ(t.progressRootTag, QStringLiteral("<CorVelleInntroXmlFileVer1.0>"));
    EXPECT_TRUE(t.invertedTexts);
    EXPECT_TRUE(t.archivePerUnitGroup);
    ASSERT_EQ(t.parts.size(), 4u);
    EXPECT_EQ(t.parts[1].unitCode, QStringLiteral("UBB"));
    EXPECT_EQ(t.parts[1].indexName, QStringLiteral("Index2.idx"));
    // lessonPart returns null for a letter the book has no part for, so the pointer is checked
    // before the next line reads through it.
    ASSERT_NE(t.lessonPart(QStringLiteral("G")), nullptr);
    EXPECT_TRUE(t.lessonPart(QStringLiteral("G"))->htmlPages);
    EXPECT_FALSE(t.lessonPart(QStringLiteral("L"))->htmlPages);
    // U04 and U05 lie on either side of the border between the first two parts, where a count that
    // is off by one would show. U17 belongs to no part and gives null, which is how a caller
    // learns that the pack cannot open the unit.
    EXPECT_EQ(t.partOfUnit(QStringLiteral("U04")), &t.parts[0]);
    EXPECT_EQ(t.partOfUnit(QStringLiteral("U05")), &t.parts[1]);
    EXPECT_EQ(t.partOfUnit(QStringLiteral("U17")), nullptr);

    // Edition 1 opens its books whole, from one archive pair, and keeps no progress file.
    const TargetLookup editionOne = findCourseTarget(1, 0, QStringLiteral("I0"));
    ASSERT_TRUE(editionOne.target) << editionOne.error.toStdString();
    EXPECT_FALSE(editionOne.target->archivePerUnitGroup);
    EXPECT_TRUE(editionOne.target->progressFile.isEmpty());
    // The same book code that edition 1 accepted above is refused for pack 6 of edition 10.
    EXPECT_FALSE(findCourseTarget(10, 6, QStringLiteral("I0")).target);
}

TEST(DemoCourseTarget, NamesTheLineOfWhatThePackCannotShow) {
    // The target is copied into a value, because the lookup it is taken from is a temporary that
    // ends with this statement.
    const CourseTarget target = *findCourseTarget(10, 6, QStringLiteral("D0")).target;
    const QString head = QStringLiteral("book D0 | B\n");
    const struct {
        QString source;
        const char* error;
    } cases[] = {
        {head + QStringLiteral("unit U17 | U | و\npage L01\n"),
         "line 2: no start-page button opens unit U17"},
        {head + QStringLiteral("unit U01 | U | و\npage R01\n"), "line 3: the book has no lesson part \"R\""},
        {head + QStringLiteral("unit U01 | U | و\npage G01\ntext fine\nsound s | x | y\n"),
         "line 5: the pages of \"Grammar\" are HTML pages"},
    };
    for (const auto& c : cases) {
        const BookParse parse = parseBook(c.source);
        // These sources are well formed and must parse. Only the second step, the comparison with
        // the target, may refuse them; otherwise the test would be checking the parser instead.
        ASSERT_TRUE(parse.book) << parse.error.toStdString();
        const QString error = checkBookAgainstTarget(*parse.book, target);
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error)))
            << error.toStdString() << " / expected: " << c.error;
    }
    // The counterpart to the refusals: a unit page opened by the second part's button and an empty
    // grammar page, which is allowed although grammar pages are HTML.
    const BookParse fits =
        parseBook(head + QStringLiteral("unit UBB | U | و\npage q01\nunit U02 | U | و\npage G01\n"));
    ASSERT_TRUE(fits.book);
    EXPECT_EQ(checkBookAgainstTarget(*fits.book, target), QString());
}

// The template's totals come from the workbench's question count over the book's answers.
class ProgressTemplate : public ::testing::Test {
protected:
    // Sets up a book of one page with two exercises and one sound of 1500 ms. The title holds an
    // ampersand on purpose, so that the written XML has something to escape.
    void SetUp() override {
        book.bookCode = QStringLiteral("D0");
        book.rootTag = QStringLiteral("<DemoBook>");
        book.fileName = QStringLiteral("Demo.xml");
        TemplatePage page{QStringLiteral("U01"),
                          QStringLiteral("W1"),
                          QStringLiteral("Work & play"),
                          {QStringLiteral("<W1><Exercise1>"), QStringLiteral("<W1><Exercise2>")},
                          {{QStringLiteral("U01hello.wav"), 1500}}};
        book.pages.push_back(page);
        answers = workspace.makeFolder(QStringLiteral("texts"));
    }
    // A failed assertion here leaves only this helper, not the test that called it. The test then
    // goes on without the answers file, so the first failure reported is the one to look at.
    void writeAnswers(const char* name, const coursedata::PageObjectList& records) {
        ASSERT_TRUE(coursedata::writePageObjectFile(answers + u'/' + QLatin1String(name), records, 3));
    }
    // The path must agree with the file name set in SetUp and the output folder the tests pass. A
    // file that was not written reads as an empty text, which the failing case relies on.
    QString written() const {
        return QString::fromUtf8(workspace.readFile(QStringLiteral("program/Res/Xml/Demo.xml")));
    }

    testsupport::TempWorkspace workspace;
    TemplateBook book;
    QString answers;
};

TEST_F(ProgressTemplate, TotalsAreCountedIntoTheTemplate) {
    using namespace democourse::objects;
    const QString blanks = QStringLiteral("<W1><Exercise1>");
    const QString questions = QStringLiteral("<W1><Exercise2>");
    // The totals are counted by question, not by object. Two text boxes make two questions for the
    // first exercise; four check boxes share the two names W1Q1 and W1Q2, so the second exercise
    // also has two, not four.
    writeAnswers("D0U01W01.Can", {textBox({10, 10, 80, 20}, {QStringLiteral("a")}, blanks),
                                  textBox({10, 40, 80, 20}, {QStringLiteral("b")}, blanks),
                                  checkBox({10, 70, 18, 18}, QStringLiteral("W1Q1"), true, 2, questions),
                                  checkBox({40, 70, 18, 18}, QStringLiteral("W1Q1"), false, 2, questions),
                                  checkBox({10, 99, 18, 18}, QStringLiteral("W1Q2"), false, 2, questions),
                                  checkBox({40, 99, 18, 18}, QStringLiteral("W1Q2"), true, 2, questions)});
    // An empty string means the template was written; otherwise it is the error, which the
    // assertion prints.
    ASSERT_EQ(writeProgressTemplate(book, answers, workspace.filePath(QStringLiteral("work")),
                                    workspace.filePath(QStringLiteral("program/Res/Xml"))),
              QString());
    const QString xml = written();
    EXPECT_TRUE(xml.contains(QStringLiteral("<ExerciseTotal1>2</ExerciseTotal1>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<ExerciseTotal2>2</ExerciseTotal2>"))) << xml.toStdString();
    // The third number is the total counted from the answers; the first two start at zero in a
    // fresh template.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Exercise1>0,0,2</Exercise1>")));
    // The sound's length of 1500 comes straight from the fixture's page and ends the entry.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Audio1>U01hello.wav,False,0,1500</Audio1>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<P>Work &amp; play</P>")));
}

// The answers name Exercise3 while the fixture's page lists only the first two, so the question
// has nowhere to be counted.
TEST_F(ProgressTemplate, AnExerciseTheTemplateLacksStopsTheBuild) {
    writeAnswers("D0U01W01.Can", {democourse::objects::textBox({10, 10, 80, 20}, {QStringLiteral("a")},
                                                               QStringLiteral("<W1><Exercise3>"))});
    const QString error = writeProgressTemplate(book, answers, workspace.filePath(QStringLiteral("work")),
                                                workspace.filePath(QStringLiteral("program/Res/Xml")));
    EXPECT_TRUE(error.contains(QStringLiteral("Entry doesn't found in XML File!"))) << error.toStdString();
    // The error must leave no template behind, so that a build that stopped cannot be taken for a
    // finished one.
    EXPECT_TRUE(written().isEmpty());
}

TEST(DemoCourseSource, PersianTextIsStoredAsWindowsWritesIt) {
    // Persian digits are not in Windows-1256: Windows puts ASCII digits in their place; the
    // Arabic yeh is stored as the page's yeh, which reads back as the Persian yeh. A character
    // with no stand-in is refused, not turned into "?".
    EXPECT_EQ(forPersianCodePage(QStringLiteral("خیلی ۱۲")), QStringLiteral("خیلی 12"));
    // The two words look alike but differ in their last letter's code: the input ends in the
    // Arabic yeh, the result in the Persian one.
    EXPECT_EQ(forPersianCodePage(QStringLiteral("خيلي")), QStringLiteral("خیلی"));
    // One character that cannot be stored refuses the whole text, although "ok" alone would pass.
    EXPECT_EQ(forPersianCodePage(QStringLiteral("ok \u4E2D")), std::nullopt);
}

// Whether a stretch of 16-bit samples holds a voice.
bool loud(const QByteArray& samples, qint64 from, qint64 to) {
    // The bytes are read as 16-bit samples in the machine's own order. The view borrows the
    // array's memory and is valid only while the array is unchanged.
    const auto* s = reinterpret_cast<const qint16*>(samples.constData());
    // The bounds are byte offsets and are halved to sample indexes: bytes 600 to 800 are samples
    // 300 to 399. The second condition stops at the end of the sound.
    for (qint64 i = from / 2; i < to / 2 && i < samples.size() / 2; ++i)
        if (std::abs(s[i]) > 1000)
            return true;
    // An empty stretch, or one past the end of the samples, also counts as silent, so a false
    // result alone does not prove that the stretch exists.
    return false;
}

TEST(DemoCourseSpeech, JoinedLinesAreSpokenWithinTheirTimes) {
    // Two voices are joined into one sound. The checks below show what the two numbers do: 300 ms
    // of silence lead in before the first line and follow the last, and 500 ms part the lines.
    const SpeechResult result = speakLines({{QStringLiteral("Good morning."), QStringLiteral("en-us")},
                                            {QStringLiteral("See you later."), QStringLiteral("en-us+f3")}},
                                           300, 500);
    ASSERT_TRUE(result.sound) << result.error.toStdString();
    const JoinedSound& sound = *result.sound;
    QBuffer file;
    file.setData(sound.wave);
    file.open(QIODevice::ReadOnly);
    const std::optional<platform::WavLayout> layout = platform::readWavLayout(file);
    ASSERT_TRUE(layout);
    // Only the sample data is kept, cut out by the offset and length read from the header. Header
    // bytes left in front would be taken for samples and shift the line times.
    const QByteArray samples = sound.wave.mid(layout->dataOffset, layout->dataLength);
    // Line times are in milliseconds and loud() takes byte offsets; converting with the file's own
    // format keeps the checks independent of the voice's sample rate.
    const auto bytesAt = [&](int ms) { return platform::wavMsToBytes(layout->format, ms); };

    ASSERT_EQ(sound.lines.size(), 2u);
    EXPECT_EQ(sound.lines[0].startMs, 300);
    // The second start follows from the end of the first line, whose length depends on the speech,
    // so it is checked as a difference and not as a fixed time.
    EXPECT_EQ(sound.lines[1].startMs, sound.lines[0].endMs + 500);
    // The closing silence may be longer than 300 ms but not shorter, hence a bound instead of an
    // equality.
    EXPECT_LE(sound.lines[1].endMs + 300, platform::wavBytesToMs(layout->format, samples.size()));
    // Silence before the first line and between the lines; a voice within each line.
    EXPECT_FALSE(loud(samples, 0, bytesAt(sound.lines[0].startMs)));
    EXPECT_FALSE(loud(samples, bytesAt(sound.lines[0].endMs), bytesAt(sound.lines[1].startMs)));
    // Only the first 400 ms of a line are searched. A voice that came in later would make the
    // highlight run ahead of the speech, even if the line as a whole were not silent.
    for (const LineTime& line : sound.lines)
        EXPECT_TRUE(loud(samples, bytesAt(line.startMs), bytesAt(line.startMs + 400)));
}

}  // namespace
