// The workbench's count of exercise questions into the progress template.
#include <QDir>
#include <QFile>

#include "coursedata/archives/questioncount.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedata/progress/progressfile.h"
#include "coursedatafixture.h"

using namespace coursedata;

namespace {

// The exercise's tag path goes into picID, and the text is what the count looks at. The file type
// 3 matches the one the files are written with below.
PageObject answer(PageObjectType type, const QString& exercise, const QString& text) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.fileType = 3;
    o.picID = exercise;
    o.text = text;
    return o;
}

// Exercise1 starts with 4,1,0 so that a save can be seen to clear old results. Unit02 is missing
// on purpose, which gives the count an exercise without an entry.
const QByteArray Template =
    "<?xml version=\"1.0\"?>\n"
    "<Book1>\n"
    "  <Unit01>\n"
    "    <L2>\n"
    "      <Exercise1>4,1,0</Exercise1>\n"
    "      <ExerciseTotal1>0</ExerciseTotal1>\n"
    "      <Exercise2>0,0,0</Exercise2>\n"
    "      <ExerciseTotal2>0</ExerciseTotal2>\n"
    "    </L2>\n"
    "  </Unit01>\n"
    "</Book1>\n";

class QuestionCountTest : public CoursedataFixture {
protected:
    // The base fixture goes first, since everything after it writes into the workspace. Unit U01
    // then yields two questions for Exercise1, one of them from the object with empty text, and
    // two for Exercise2, where group1 occurs twice but counts once.
    void SetUp() override {
        CoursedataFixture::SetUp();
        testsupport::setProgressBook(QStringLiteral("Book1.xml"), QStringLiteral("<Book1>"));
        workspace.writeFile(QStringLiteral("program/Res/default/Book1.xml"), Template);
        folder = workspace.makeFolder(QStringLiteral("can"));
        write("D0U01L01.can", {answer(PageObjectType::TextBox, "<L2><Exercise1>", "yes/"),
                               answer(PageObjectType::Text, "", "not a question"),
                               answer(PageObjectType::CheckBox, "<L2><Exercise2>", "group1"),
                               answer(PageObjectType::CheckBox, "<L2><Exercise2>", "group1"),
                               answer(PageObjectType::CheckBox, "<L2><Exercise2>", "group2")});
        write("D0U01L02.can",
              {answer(PageObjectType::TextBox, "<L2><Exercise1>", "")});  // malformed, counted
        write("D0U01Q01.can",
              {answer(PageObjectType::TextBox, "<L2><Exercise1>", "other part")});  // not listed
        write("D0U02Z01.can", {answer(PageObjectType::TextBox, "<Z1><Exercise1>", "missing")});
        workspace.writeFile(QStringLiteral("can/D0U01W01.can"), QByteArray());  // empty: skipped
    }
    // Returns nothing because ASSERT_TRUE can only be used in a function returning void.
    void write(const char* name, const PageObjectList& objects) {
        ASSERT_TRUE(writePageObjectFile(folder + u'/' + QLatin1String(name), objects, 3));
    }
    // Reads the file from disk on each call, so it shows what was really saved and not what
    // ProgressFile holds in memory.
    QString progressText() const {
        return QString::fromUtf8(workspace.readFile(QStringLiteral("program/Res/default/Book1.xml")));
    }

    QString folder;
    // A test changes these before it creates its ProgressFile.
    core::ModeSwitches modes;
    // Book D0, its units "U" and two digits, its template "Book1.xml".
    QuestionCountBook book{QStringLiteral("D0"), 3, QStringLiteral("Book1.xml"), QStringLiteral("<Book1>")};
};

TEST(QuestionCount, CheckBoxesSharingATextAreOneQuestion) {
    const auto totals = countGroupQuestions({answer(PageObjectType::CheckBox, "<A><Exercise2>", "g"),
                                             answer(PageObjectType::TextBox, "<A><Exercise1>", "x"),
                                             answer(PageObjectType::CheckBox, "<A><Exercise2>", "g"),
                                             answer(PageObjectType::CheckBox, "<A><Exercise3>", "g"),
                                             answer(PageObjectType::TextBox, "<A><Exercise1>", "y")});
    // Exercises are listed in the order they first appear. The text "g" is counted once, for
    // Exercise2 where it is met first, so Exercise3 stays in the list with 0. Text boxes count one
    // by one, which gives Exercise1 its 2.
    const std::vector<std::pair<QString, int>> expected{
        {"<A><Exercise2>", 1}, {"<A><Exercise1>", 2}, {"<A><Exercise3>", 0}};
    EXPECT_EQ(totals, expected);
}

TEST_F(QuestionCountTest, TotalsGoIntoTheTemplateOnlyWhenSaved) {
    ProgressFile progress(*paths, modes);
    const QuestionCount count = countExerciseQuestions(progress, book, folder);
    // Two questions each for Exercise1 and Exercise2. The one in unit U02 is left out, as the
    // template has no entry to hold it.
    EXPECT_EQ(count.grandTotal, 4);
    // The count alone writes nothing: the author may still stop it at a question.
    EXPECT_EQ(progressText().toUtf8(), Template);

    // In the order the workbench shows them: the malformed object of the U01 L group as its
    // files are read, then the entry the file lacks for the U02 Z group, with its question.
    const std::vector<QuestionCountMessage> expected{
        {QStringLiteral("invalid text box error: \n") + folder + QStringLiteral("/D0U01L02.can"), false},
        {QStringLiteral("Entry doesn't found in XML File!"), false},
        {QStringLiteral("Currentunit :U02\nCurrentLesson:Z\nGroupName :<Z1><Exercise1>\nTotalquestion:1"),
         true},
    };
    EXPECT_EQ(count.messages, expected);

    // Saving takes the finished count and writes its totals into the template, so counting and
    // saving stay two separate steps.
    ASSERT_TRUE(saveExerciseQuestionCount(progress, count));
    const QString xml = progressText();
    EXPECT_TRUE(xml.contains(QStringLiteral("<ExerciseTotal1>2</ExerciseTotal1>"))) << xml.toStdString();
    // The total becomes the third number and the first two go back to 0, so 4,1,0 turns into
    // 0,0,2.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Exercise1>0,0,2</Exercise1>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<ExerciseTotal2>2</ExerciseTotal2>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Exercise2>0,0,2</Exercise2>")));
}

TEST_F(QuestionCountTest, AMissingTemplateIsTheAuthorsMessageInDesignModeFirst) {
    // Removed after the set-up has written it and before ProgressFile is created, so no step of
    // this count can find it.
    QFile::remove(workspace.filePath(QStringLiteral("program/Res/default/Book1.xml")));
    modes.designMode = true;
    ProgressFile progress(*paths, modes);
    const QuestionCount count = countExerciseQuestions(progress, book, folder);
    ASSERT_FALSE(count.messages.empty());
    // Only the first message is compared, because the exercises without an entry may add their own
    // after it.
    EXPECT_EQ(count.messages.front().text, QStringLiteral("error loading XML File,Please check Log file!"));
    EXPECT_EQ(count.grandTotal, 0);  // no entry to write into
}

TEST_F(QuestionCountTest, ThreeDigitUnitsUseTheProgressUnitRule) {
    // The width counts the letter too, so the unit code in D0U123L01 is "U123" and its element is
    // Unit123.
    book.unitCodeWidth = 4;  // "U" and three digits
    workspace.writeFile(QStringLiteral("program/Res/default/Book1.xml"),
                        "<?xml version=\"1.0\"?>\n<Book1><Unit123><L2>"
                        "<Exercise1>0,0,0</Exercise1><ExerciseTotal1>0</ExerciseTotal1>"
                        "</L2></Unit123></Book1>\n");
    // A folder of its own keeps the files from the set-up out of the count. The write helper
    // always uses the shared folder, so the object file is written directly.
    const QString threeDigits = workspace.makeFolder(QStringLiteral("can3"));
    ASSERT_TRUE(writePageObjectFile(threeDigits + QStringLiteral("/D0U123L01.can"),
                                    {answer(PageObjectType::TextBox, "<L2><Exercise1>", "yes/")}, 3));
    ProgressFile progress(*paths, modes);
    const QuestionCount count = countExerciseQuestions(progress, book, threeDigits);
    EXPECT_EQ(count.grandTotal, 1);
    // No message means that the unit was found in the template; a unit cut to two digits would
    // have been reported as a missing entry.
    EXPECT_TRUE(count.messages.empty());
    ASSERT_TRUE(saveExerciseQuestionCount(progress, count));
    EXPECT_TRUE(progressText().contains(QStringLiteral("<ExerciseTotal1>1</ExerciseTotal1>"))) << progressText().toStdString();
}

}  // namespace
