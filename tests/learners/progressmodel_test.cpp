/*
 * Feeds small hand-written XML progress documents to ProgressModel and checks the charts its
 * builders return: rows, legend texts, small-chart shares and percentages. Most tests pass the
 * units' inner XML through progressDocument, wrap the parsed result with modelOf and then call one
 * or more draw methods. Several builders often read the same document, which pins down where their
 * rules differ, as for reset exercises, an empty P or units without entries. The last test also
 * calls exerciseCounts directly to fix how a counts text is read.
 */
#include "learners/progress/progressmodel.h"

#include <gtest/gtest.h>

#include <QDomDocument>

using learners::ChartBar;
using learners::ChartKind;
using learners::ProgressChart;
using learners::ProgressModel;

namespace {

// A progress document of the book "Book1" from the units' inner XML.
QDomDocument progressDocument(const QString& units) {
    // The parse is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value. After malformed XML the test goes on, and this failure is the one to look at first.
    QDomDocument document;
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\"?><Book1><Info><UserName>sara</UserName></Info>") + units +
        QStringLiteral("</Book1>");
    EXPECT_TRUE(document.setContent(xml));
    return document;
}

// The root tag is given with its angle brackets and must match the root element that
// progressDocument writes. The default range of units 1 to 4 is why several tests expect four rows
// although their document holds a single unit.
ProgressModel modelOf(const QDomDocument& document, int first = 1, int last = 4) {
    return ProgressModel(document, {QStringLiteral("<Book1>"), first, last, {"L", "S", "F", "W"}});
}

// The bounds-checked at() turns a missing row into an exception, which fails the test instead of
// reading past the end.
std::vector<qint64> valuesOf(const ProgressChart& chart, std::size_t row) {
    return chart.bars.at(row).values;
}

// A page of section L with a reset exercise (total 5) and an answered one (2 right, 1 wrong of 3).
const QString kResetAndAnswered = QStringLiteral(
    "<Unit01><L1><P>Page one</P><Exercise1>0,0,0</Exercise1><ExerciseTotal1>5</ExerciseTotal1>"
    "<Exercise2>2,1,0</Exercise2><ExerciseTotal2>3</ExerciseTotal2></L1></Unit01>");
// A page whose only exercise was reset.
const QString kOnlyReset = QStringLiteral(
    "<Unit01><L1><P>Page "
    "one</P><Exercise1>0,0,0</Exercise1><ExerciseTotal1>5</ExerciseTotal1></L1></Unit01>");

// The "0,0,0" with a total of 5 rule, builder by builder: only the first window's unit chart
// counts a reset exercise's questions as unanswered; the others show the questions of a row
// that is all 0.
TEST(ProgressModel, AResetExerciseCountsItsTotalOnlyWhereTheBuilderSaysSo) {
    // The builder is a plain function pointer, so the lambdas below may not capture anything. The
    // legend holds total, correct, wrong and not answered, in that order.
    struct Case {
        const char* name;
        QString units;
        ProgressChart (*build)(const ProgressModel&);
        std::vector<qint64> firstRow;
        std::array<QString, 4> legend;
    };
    const auto unitChart = [](const ProgressModel& m) { return m.drawUnitSectionChart(1, "L"); };
    const auto xpathChart = [](const ProgressModel& m) { return m.drawUnitSectionChartXPath(1, "L"); };
    const auto allUnits = [](const ProgressModel& m) { return m.drawSectionChart4Units("L"); };
    // On the answered page the totals are 5 + 3 = 8. The first window adds the 5 questions of the
    // reset exercise to the 0 unanswered ones of the other, giving 2, 1, 5. The other two builders
    // leave the row at 2, 1, 0, so their legend parts add up to 3 and not to the total of 8. On
    // the reset page the row is all 0, and all three builders show the 5.
    const Case cases[] = {
        {"first window, answered page", kResetAndAnswered, unitChart, {2, 1, 5}, {"8", "2", "1", "5"}},
        {"second window, answered page", kResetAndAnswered, xpathChart, {2, 1, 0}, {"8", "2", "1", "0"}},
        {"all units, answered page", kResetAndAnswered, allUnits, {2, 1, 0}, {"8", "2", "1", "0"}},
        {"first window, reset page", kOnlyReset, unitChart, {0, 0, 5}, {"5", "0", "0", "5"}},
        {"second window, reset page", kOnlyReset, xpathChart, {0, 0, 5}, {"5", "0", "0", "5"}},
        {"all units, reset page", kOnlyReset, allUnits, {0, 0, 5}, {"5", "0", "0", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QDomDocument document = progressDocument(c.units);
        const ProgressChart chart = c.build(modelOf(document));
        EXPECT_EQ(chart.kind, ChartKind::Answers);
        // One bar is right for the all-units builder too: units 2 to 4 have no entry in section L
        // and get no row there.
        ASSERT_EQ(chart.bars.size(), 1u);
        EXPECT_EQ(valuesOf(chart, 0), c.firstRow);
        EXPECT_EQ(chart.legendValues, c.legend);
    }
}

TEST(ProgressModel, TheSmallChartShowsTheSharesOfTheQuestions) {
    const QDomDocument document = progressDocument(kResetAndAnswered);
    const ProgressChart chart = modelOf(document).drawUnitSectionChart(1, "L");
    // The shares are correct, wrong and not answered over the question total of 8, so here they
    // add up to 1. They are fractions and not percentages.
    ASSERT_EQ(chart.smallChart.size(), 3u);
    EXPECT_DOUBLE_EQ(chart.smallChart[0], 2.0 / 8);
    EXPECT_DOUBLE_EQ(chart.smallChart[1], 1.0 / 8);
    EXPECT_DOUBLE_EQ(chart.smallChart[2], 5.0 / 8);
    EXPECT_EQ(chart.bars[0].label, "Page one");
}

TEST(ProgressModel, AnEmptyPEndsThePageListExceptInTheUnitElementReader) {
    const QDomDocument document =
        progressDocument(QStringLiteral("<Unit01><L1><P>One</P><Exercise1>1,0,0</Exercise1></L1>"
                                        "<L2><P></P><Exercise1>2,0,0</Exercise1></L2>"
                                        "<L3><P>Three</P><Exercise1>3,0,0</Exercise1></L3></Unit01>"));
    const ProgressModel model = modelOf(document);
    // L2 has an empty P, so this reader stops there and never reaches L3, although L3 is complete.
    EXPECT_EQ(model.drawUnitSectionChart(1, "L").bars.size(), 1u);
    // The all-units reader stops at the same place: only the 1 of L1 counts, not the 2 of L2 or
    // the 3 of L3.
    EXPECT_EQ(model.drawSectionChart4Units("L").legendValues[learners::CorrectAnswer], "1");
    // One entry in the section is enough for a bar for each of the units 1 to 4. Only a section
    // without any entry gives no bars, as a later test shows.
    EXPECT_EQ(model.drawProgressBarChart({"L"}).bars.size(), 4u);

    // This reader goes through all three pages. The middle one keeps its row with an empty label,
    // and the correct answers add up to 1 + 2 + 3 = 6.
    const ProgressChart xpath = model.drawUnitSectionChartXPath(1, "L");
    ASSERT_EQ(xpath.bars.size(), 3u);
    EXPECT_EQ(xpath.bars[1].label, "");
    EXPECT_EQ(xpath.legendValues[learners::CorrectAnswer], "6");
}

// Exercises 10 and up count, and names match without regard to case, in the unit element reader
// as in the others.
TEST(ProgressModel, TheUnitElementReaderCountsEveryExerciseWhateverTheCase) {
    // Unit, section, page and exercise names are in lower case and the total names in upper case,
    // so each lookup has to ignore case. Twelve exercises with one right answer each would give 9
    // if only one-digit numbers were read.
    QString page = QStringLiteral("<unit01><l1><p>Many</p>");
    for (int e = 1; e <= 12; ++e)
        page += QStringLiteral("<exercise%1>1,0,0</exercise%1><EXERCISETOTAL%1>1</EXERCISETOTAL%1>").arg(e);
    page += QStringLiteral("</l1></unit01>");
    const QDomDocument document = progressDocument(page);
    const ProgressModel model = modelOf(document);
    for (const ProgressChart& chart :
         {model.drawUnitSectionChartXPath(1, "L"), model.drawUnitSectionChart(1, "L")}) {
        ASSERT_EQ(chart.bars.size(), 1u);
        EXPECT_EQ(valuesOf(chart, 0), (std::vector<qint64>{12, 0, 0}));
        EXPECT_EQ(chart.legendValues[learners::TotalQuestion], "12");
    }
}

TEST(ProgressModel, ListeningCountsWholeSecondsPerSoundCappedAtItsLength) {
    struct Case {
        const char* name;
        QString audio;
        std::vector<qint64> row;  // listened, not listened
    };
    // The last two fields are the milliseconds listened and the length. 9000 of 5000 is capped to
    // 5 seconds. Two sounds of 1500 ms give 1 + 1 = 2, because each is cut to whole seconds before
    // summing; summing first would give 3. 4999 of 10000 gives 4 heard and 10 - 4 = 6 not heard.
    const Case cases[] = {
        {"listened longer than the sound", "<Audio1>a.mp3,True,9000,5000</Audio1>", {5, 0}},
        {"two sounds of 1,500 ms",
         "<Audio1>a.mp3,True,1500,1500</Audio1><Audio2>b.mp3,True,1500,1500</Audio2>",
         {2, 0}},
        {"half heard", "<Audio1>a.mp3,True,4999,10000</Audio1>", {4, 6}},
        {"never heard, no listened field", "<Audio1>a.mp3,False</Audio1>", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QDomDocument document =
            progressDocument(QStringLiteral("<Unit02><S1><P>Song</P>%1</S1></Unit02>").arg(c.audio));
        const ProgressModel model = modelOf(document);
        const ProgressChart unit = model.drawUnitSoundChart(2);
        EXPECT_EQ(unit.kind, ChartKind::Listening);
        ASSERT_EQ(unit.bars.size(), 1u);
        EXPECT_EQ(valuesOf(unit, 0), c.row);
        // The legend total is the sum of the two parts, and its fourth entry is "0" because a
        // listening chart has no third count.
        const qint64 total = c.row[0] + c.row[1];
        EXPECT_EQ(unit.legendValues,
                  (std::array<QString, 4>{QString::number(total), QString::number(c.row[0]),
                                          QString::number(c.row[1]), "0"}));
        // The all-units chart: one row per unit, unit 2 the second.
        const ProgressChart all = model.drawChart4UnitsDetailWave();
        // Unlike the all-units answer chart, this one has a row for units without entries too:
        // unit 1 is not in the document and still shows 0 and 0.
        ASSERT_EQ(all.bars.size(), 4u);
        EXPECT_EQ(all.bars[1], (ChartBar{"Unit  2", c.row, true}));
        EXPECT_EQ(all.bars[0].values, (std::vector<qint64>{0, 0}));
    }
}

TEST(ProgressModel, TheProgressChartShowsTheShareOfCorrectAnswersPerUnit) {
    const QDomDocument document = progressDocument(QStringLiteral(
        "<Unit05><L1><P>a</P><Exercise1>20,5,0</Exercise1><ExerciseTotal1>25</ExerciseTotal1></L1>"
        "<W1><P>b</P><Exercise1>10,0,5</Exercise1><ExerciseTotal1>15</ExerciseTotal1></W1></Unit05>"
        "<Unit06><L1><P>c</P><Exercise1>2,0,0</Exercise1><ExerciseTotal1>3</ExerciseTotal1></L1></Unit06>"
        "<Unit07><L1><P>d</P><Exercise1>1,0,0</Exercise1></L1></Unit07>"));
    // Unit 5 adds up its sections: 20 + 10 right of 25 + 15 questions is 30 of 40, or 75 percent.
    const ProgressChart chart = modelOf(document, 5, 8).drawProgressBarChart({"L", "S", "F", "W"});
    EXPECT_EQ(chart.kind, ChartKind::Progress);
    ASSERT_EQ(chart.bars.size(), 4u);
    EXPECT_EQ(chart.bars[0], (ChartBar{"Unit 5", {75}, true}));
    // 2 of 3 is 66.67 percent, and the fraction is cut off, not rounded.
    EXPECT_EQ(chart.bars[1], (ChartBar{"Unit 6", {66}, true}));
    // Without questions a unit has no percentage.
    EXPECT_FALSE(chart.bars[2].hasValue);
    // Unit 7 has a right answer but no total, and unit 8 is not in the document at all. Both keep
    // their bar with its label, so that each unit stays at its place on the axis.
    EXPECT_FALSE(chart.bars[3].hasValue);
    EXPECT_EQ(chart.bars[3].label, "Unit 8");
}

TEST(ProgressModel, AQuestionSumOfZeroWritesNoShare) {
    // The exercise has counts but no ExerciseTotal1, so the question sum is 0 and a share would
    // divide by it. The row itself stays; only the shares are left out.
    const QDomDocument document =
        progressDocument(QStringLiteral("<Unit01><L1><P>a</P><Exercise1>1,2,0</Exercise1></L1></Unit01>"));
    const ProgressChart chart = modelOf(document).drawUnitSectionChart(1, "L");
    ASSERT_EQ(chart.bars.size(), 1u);
    EXPECT_TRUE(chart.smallChart.empty());
    EXPECT_EQ(chart.legendValues[learners::TotalQuestion], "0");
}

// A book of sixteen units has a row for each unit in the all-units and progress charts.
TEST(ProgressModel, EveryUnitOfASixteenUnitBookHasItsRow) {
    QString units;
    // The first arg fills both %1 places with the number padded to two digits, as in Unit01; the
    // next two fill %2 and %3. Unit n thus has n right answers, 1 wrong one and n + 1 questions,
    // so no two units look alike.
    for (int unit = 1; unit <= 16; ++unit)
        units += QStringLiteral(
                     "<Unit%1><L1><P>p</P><Exercise1>%2,1,0</Exercise1><ExerciseTotal1>%3</ExerciseTotal1>"
                     "</L1></Unit%1>")
                     .arg(unit, 2, 10, QLatin1Char('0'))
                     .arg(unit)
                     .arg(unit + 1);
    const QDomDocument document = progressDocument(units);
    const ProgressModel model = modelOf(document, 1, 16);
    const ProgressChart all = model.drawSectionChart4Units("L");
    ASSERT_EQ(all.bars.size(), 16u);
    // The all-units chart writes two spaces before the number, while the progress chart below
    // writes one.
    EXPECT_EQ(all.bars[15], (ChartBar{"Unit  16", {16, 1, 0}, true}));
    const ProgressChart progress = model.drawProgressBarChart({"L"});
    ASSERT_EQ(progress.bars.size(), 16u);
    EXPECT_EQ(progress.bars[15], (ChartBar{"Unit 16", {94}, true}));  // 16 of 17
}

// A section without any entry gives an empty chart: no rows, no shares, no values.
TEST(ProgressModel, ASectionWithoutEntriesGivesAnEmptyChart) {
    const QDomDocument document = progressDocument(kResetAndAnswered);
    const ProgressModel model = modelOf(document);
    for (const ProgressChart& chart :
         {model.drawUnitSectionChart(1, "S"), model.drawUnitSectionChartXPath(1, "S"),
          model.drawSectionChart4Units("S"), model.drawUnitSoundChart(1),
          model.drawProgressBarChart({"S"})}) {
        EXPECT_TRUE(chart.bars.empty());
        EXPECT_TRUE(chart.smallChart.empty());
        // The legend entries are empty strings here, not "0": the builders leave the chart's
        // fields untouched when they find nothing.
        EXPECT_EQ(chart.legendValues, (std::array<QString, 4>{}));
    }
}

TEST(ProgressModel, CountsAreTakenByTheirLeadingNumbers) {
    // Spaces around a number and characters after its digits are ignored.
    EXPECT_EQ(learners::exerciseCounts("3, 2 ,1x"), (std::array<qint64, 3>{3, 2, 1}));
    // A field without a leading number counts as 0, and so does a missing one, as the third field
    // in the next line.
    EXPECT_EQ(learners::exerciseCounts("a,,"), (std::array<qint64, 3>{0, 0, 0}));
    EXPECT_EQ(learners::exerciseCounts("40000,1"), (std::array<qint64, 3>{40000, 1, 0}));
    // Sums beyond 16 bits stay right.
    const QDomDocument document =
        progressDocument(QStringLiteral("<Unit01><L1><P>a</P><Exercise1>30000,0,0</"
                                        "Exercise1><Exercise2>30000,0,0</Exercise2></L1></Unit01>"));
    // 30000 + 30000 is more than the 32767 a signed 16-bit number can hold.
    EXPECT_EQ(modelOf(document).drawUnitSectionChart(1, "L").legendValues[learners::CorrectAnswer], "60000");
}

}  // namespace
