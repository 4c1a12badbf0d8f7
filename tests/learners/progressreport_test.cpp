/*
 * Drives ProgressReport the way the progress window does, by opening it and clicking its main and
 * section tabs, and checks the tabs, view, legend, chart type and chart data that result. Book
 * supplies two independent sources: in-memory correct-answer files, from which ExerciseScan
 * decides which section tabs exist, and an XML document, from which the charts take their values.
 * A test fills the book first, then builds a report from it, calls setControls to open the first
 * view and clicks from there. State carries over from click to click, so the order of the calls
 * matters. Other tests cover tab captions, the scan alone, the contact details and importing a
 * document.
 */
#include "learners/progress/progressreport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "coursedata/pageobjects/pageobjectcodec.h"

using learners::ExerciseScan;
using learners::LegendKind;
using learners::ProgressReport;
using learners::ProgressViewKind;

namespace {

// Puts one encoded record after another without a separator, as the scan expects to read them.
// Only the type is set, since the tests depend on nothing else in a record.
QByteArray recordsOf(std::initializer_list<coursedata::PageObjectType> types) {
    QByteArray bytes;
    for (const coursedata::PageObjectType type : types) {
        coursedata::PageObject object;
        object.type = static_cast<quint8>(type);
        bytes += coursedata::encodePageObject(object);
    }
    return bytes;
}

// A book "D0" of units `first` to `last`, lesson parts L, S, F and W with three pages each, whose
// correct-answer files are those of `files` (by name); every file asked for is counted.
struct Book {
    int first = 1;
    int last = 4;
    std::map<QString, QByteArray> files;
    // Grows on every lookup, also for names that have no file, so its size is the number of read
    // attempts and shows whether a result was kept.
    QStringList asked;
    QString learner;  // `CurrentUser`

    // The file reader captures this Book by pointer, so the Book must outlive the scan and any
    // report built with it, and must not be moved in between. A name that is not in the map gives
    // nullopt, which stands for a missing file.
    ExerciseScan scan() {
        return ExerciseScan(
            "D0", {"L", "S", "F", "W"}, [](const QString&, const QString&) { return 3; },
            [this](const QString& name) -> std::optional<QByteArray> {
                asked << name;
                const auto found = files.find(name);
                return found == files.end() ? std::nullopt : std::optional<QByteArray>(found->second);
            });
    }
    // Reads first, last and learner at the time of the call, so a test has to set them before it
    // asks for the report. The default XML has a root and no entries, which gives empty charts
    // even where tabs exist.
    std::unique_ptr<ProgressReport> report(bool productLine, const QString& unitCode, const QString& pressed,
                                           const QString& xml = "<Book1/>") {
        learners::ProgressReportSetup setup;
        setup.style.productLine = productLine;
        setup.book = {"<Book1>", first, last, {"L", "S", "F", "W"}};
        setup.firstUnitText = QStringLiteral("%1").arg(first, 2, 10, QLatin1Char('0'));
        setup.unitCode = unitCode;
        setup.pressedLessonPart = pressed;
        setup.caption = [](const QString& letter) { return "Part " + letter; };
        setup.learnerName = learner;
        QDomDocument document;
        EXPECT_TRUE(document.setContent(xml));
        return std::make_unique<ProgressReport>(setup, document, scan());
    }
    // The text box is what makes the page count as an exercise; the text record before it checks
    // that the scan looks beyond the first record.
    void exerciseOn(int unit, const QString& letter, int page) {
        files[ExerciseScan::correctAnswerFileName("D0", unit, letter, page)] =
            recordsOf({coursedata::PageObjectType::Text, coursedata::PageObjectType::TextBox});
    }
};

// The Sounds tab has an empty tag and is listed by its caption; lesson-part tabs are listed by
// their letter.
QStringList tagsOf(const ProgressReport& report) {
    QStringList tags;
    for (const learners::SectionTab& tab : report.sectionTabs())
        tags << (tab.tag.isEmpty() ? tab.caption : tab.tag);
    return tags;
}

TEST(ProgressReport, MainTabCaptionsOfBothWindows) {
    // The flag is productLine and picks the wording: true gives "Unit 5 To 8", false gives "Unit
    // 1- 16" with two spaces before the first number.
    const learners::ProgressWindowStyle first{true};
    EXPECT_EQ(first.mainTabCaptions(5, 8), QStringList({"Unit 5", "Unit 6", "Unit 7", "Unit 8", "Unit 5 To 8",
                                                        "Unit 5 To 8 Progress bar"}));
    // The unit tabs come first, then the tab for all units and the progress tab. With four units
    // these two have the indexes 4 and 5, which the click tests below rely on.
    EXPECT_EQ(first.unitTabCount(5, 8), 4);

    const learners::ProgressWindowStyle second{false};
    const QStringList captions = second.mainTabCaptions(1, 16);
    ASSERT_EQ(captions.size(), 18);
    EXPECT_EQ(captions[0], "Unit  1");
    EXPECT_EQ(captions[15], "Unit  16");
    EXPECT_EQ(captions[16], "Unit  1- 16");
    EXPECT_EQ(captions[17], "Unit  1- 16 Progress bar");
    EXPECT_EQ(second.unitTabCount(1, 16), 16);
}

TEST(ProgressReport, ExerciseFileNamesAndRecords) {
    // The name is made of the book code, U with the unit in two digits, the part letter with the
    // page in two digits, and the extension.
    EXPECT_EQ(ExerciseScan::correctAnswerFileName("D0", 1, "L", 2), "D0U01L02.can");
    using T = coursedata::PageObjectType;
    // A check box or a text box is enough, wherever it stands among the records. Sounds, texts and
    // memos do not make an exercise.
    EXPECT_TRUE(ExerciseScan::holdsExercise(recordsOf({T::Sound, T::CheckBox})));
    EXPECT_TRUE(ExerciseScan::holdsExercise(recordsOf({T::TextBox})));
    EXPECT_FALSE(ExerciseScan::holdsExercise(recordsOf({T::Sound, T::Text, T::Memo})));
    // A partial record is no record.
    EXPECT_FALSE(ExerciseScan::holdsExercise(recordsOf({T::TextBox}).left(1000)));
}

// The scan goes on page by page until one page holds an exercise, and reads each unit once.
TEST(ProgressReport, TheScanFindsAnExerciseOnALaterPageAndReadsEachUnitOnce) {
    Book book;
    book.exerciseOn(1, "L", 3);
    book.exerciseOn(1, "W", 1);
    book.exerciseOn(2, "S", 2);
    ExerciseScan scan = book.scan();
    EXPECT_EQ(scan.partsOfUnit(1), QStringList({"L", "W"}));
    // L: three pages; S and F: three each; W: the first.
    EXPECT_EQ(book.asked.size(), 10);
    // The second call returns the kept result, so the number of lookups stays at 10.
    EXPECT_EQ(scan.partsOfUnit(1), QStringList({"L", "W"}));
    EXPECT_EQ(book.asked.size(), 10);
    // Parts are listed in the order in which they are first met, unit by unit: L and W from unit
    // 1, then S from unit 2. They are not sorted back into the book's order of L, S, F, W.
    EXPECT_EQ(scan.partsOfUnits(1, 2), QStringList({"L", "W", "S"}));
}

TEST(ProgressReport, SetControlsOpensThePageWindowsUnitAndSection) {
    // The section index comes from the pressed part's place among the book's parts L, S, F, W and
    // not among the tabs shown. With the tabs L, S and Sounds, F gives 2, which is Sounds, and W
    // gives 3, which no tab has; both show the listening legend. A part that is not in the list
    // gives 0, and a unit below the first opens the first.
    struct Case {
        const char* name;
        QString unitCode;
        QString pressed;
        int mainTab;
        int viewUnit;
        int sectionTab;
        LegendKind legend;
    };
    // Units 5 to 8; parts with exercises in unit 6: L and S (tabs L, S, Sounds).
    const Case cases[] = {
        {"a unit below the first", "U03", "S", 0, 5, 1, LegendKind::Answers},
        {"the third unit, part S", "U07", "S", 2, 7, 1, LegendKind::Answers},
        {"an unknown lesson part", "U06", "q", 1, 6, 0, LegendKind::Answers},
        {"a section past the tabs", "U06", "W", 1, 6, 3, LegendKind::Listening},
        {"the Sounds tab's index", "U06", "F", 1, 6, 2, LegendKind::Listening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Book book;
        book.first = 5;
        book.last = 8;
        // All four units get the same parts, so the expected tabs hold for whichever unit a case
        // opens.
        for (int unit = 5; unit <= 8; ++unit) {
            book.exerciseOn(unit, "L", 1);
            book.exerciseOn(unit, "S", 1);
        }
        auto report = book.report(true, c.unitCode, c.pressed);
        report->setControls();
        EXPECT_EQ(report->view(), ProgressViewKind::Unit);
        EXPECT_EQ(report->selectedMainTab(), c.mainTab);
        EXPECT_EQ(report->viewUnit(), c.viewUnit);
        EXPECT_EQ(report->selectedSectionTab(), c.sectionTab);
        EXPECT_EQ(report->legend(), c.legend);
        EXPECT_EQ(tagsOf(*report), QStringList({"L", "S", "Sounds"}));
    }
}

TEST(ProgressReport, TabClicksFollowTheWindowsRules) {
    // Unit 1 has exercises only in L and unit 2 only in F, so the two all-units sections below
    // show different rows.
    Book book;
    book.exerciseOn(1, "L", 1);
    book.exerciseOn(2, "F", 1);
    const QString xml = QStringLiteral(
        "<Book1><Unit01><L1><P>a</P><Exercise1>1,1,1</Exercise1><ExerciseTotal1>3</ExerciseTotal1></L1></"
        "Unit01>"
        "<Unit02><F1><P>b</P><Exercise1>2,0,0</Exercise1><ExerciseTotal1>2</ExerciseTotal1></F1></Unit02></"
        "Book1>");
    auto report = book.report(false, "U01", "L", xml);
    report->setControls();
    ASSERT_EQ(report->chart().bars.size(), 1u);
    // The counter goes up when the section tabs are built again, which makes a rebuild visible
    // even if the tabs come out the same.
    const int generation = report->sectionTabsGeneration();

    // The pressed section tab: nothing happens.
    report->cmdTabClick(0);
    // An unchanged counter shows that a click on the section tab already selected is ignored.
    EXPECT_EQ(report->sectionTabsGeneration(), generation);
    // "Sounds": the listening chart, empty in this book.
    report->cmdTabClick(1);
    EXPECT_EQ(report->legend(), LegendKind::Listening);
    EXPECT_TRUE(report->chart().bars.empty());
    // The pressed main tab builds its view again on section 0.
    report->cmdTabMainClick(0);
    // A main tab behaves differently: clicking the selected one still rebuilds the view, which
    // returns from Sounds to the first section and its answers.
    EXPECT_EQ(report->sectionTabsGeneration(), generation + 1);
    EXPECT_EQ(report->selectedSectionTab(), 0);
    EXPECT_EQ(report->legend(), LegendKind::Answers);

    // All units (tab 4 of units 1 to 4): the parts of every unit, each once.
    report->cmdTabMainClick(4);
    EXPECT_EQ(report->view(), ProgressViewKind::AllUnits);
    EXPECT_EQ(tagsOf(*report), QStringList({"L", "F", "Sounds"}));
    EXPECT_EQ(report->selectedSectionTab(), 0);
    // Only unit 1 has entries in L, so the chart has one row and not four. After the click on F
    // the single row belongs to unit 2.
    ASSERT_EQ(report->chart().bars.size(), 1u);
    EXPECT_EQ(report->chart().bars[0].label, "Unit  1");
    report->cmdTabClick(1);
    EXPECT_EQ(report->chart().bars.size(), 1u);
    EXPECT_EQ(report->chart().bars[0].label, "Unit  2");

    // Progress: no section tabs, no legend, one row per unit.
    report->cmdTabMainClick(5);
    EXPECT_EQ(report->view(), ProgressViewKind::Progress);
    EXPECT_TRUE(report->sectionTabs().empty());
    EXPECT_FALSE(report->legendVisible());
    ASSERT_EQ(report->chart().bars.size(), 4u);
    // Unit 2 has 2 right answers of 2 questions, which makes 100 percent. Units 3 and 4 have no
    // entries and still have their rows.
    EXPECT_EQ(report->chart().bars[1].values[0], 100);
}

// The large chart's type: a view opens flat, an answer chart turns it to bars in depth, a
// listening chart keeps the type it finds, the progress view draws an area in depth.
TEST(ProgressReport, TheChartTypeFollowsTheViewsAndLegends) {
    using learners::ChartType;
    Book book;
    book.exerciseOn(1, "L", 1);
    auto report = book.report(true, "U01", "L",
                              "<Book1><Unit01><L1><P>a</P><Exercise1>1,1,1</Exercise1>"
                              "<ExerciseTotal1>3</ExerciseTotal1></L1></Unit01></Book1>");
    // The steps share one report and each starts from the chart type the step before left, so the
    // order of the table is part of the test.
    struct Step {
        const char* what;
        std::function<void()> click;
        ChartType type;
    };
    // "Keeps the type it finds" gives different results here. Sounds opened after answers stay in
    // depth, because a section click does not reset the type. Unit 2 has no answer section, so its
    // main tab resets the type to flat and the listening chart leaves it so. The last step shows
    // that the reset also clears the area type of the progress view.
    const Step steps[] = {
        {"unit 1 on its answers", [&] { report->setControls(); }, ChartType::Bars3D},
        {"its sounds after the answers", [&] { report->cmdTabClick(1); }, ChartType::Bars3D},
        {"progress", [&] { report->cmdTabMainClick(5); }, ChartType::Area3D},
        {"all units on their answers", [&] { report->cmdTabMainClick(4); }, ChartType::Bars3D},
        {"unit 2, which has only sounds", [&] { report->cmdTabMainClick(1); }, ChartType::Bars2D},
        {"the answers of all units", [&] { report->cmdTabMainClick(4); }, ChartType::Bars3D},
        {"their sounds", [&] { report->cmdTabClick(1); }, ChartType::Bars3D},
        {"progress again", [&] { report->cmdTabMainClick(5); }, ChartType::Area3D},
        {"unit 2 after progress", [&] { report->cmdTabMainClick(1); }, ChartType::Bars2D},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.click();
        EXPECT_EQ(report->chartType(), step.type);
    }
}

// Once every unit was scanned, clicking the main tabs again reads no correct-answer file.
TEST(ProgressReport, ASecondClickOnAMainTabReadsNoFile) {
    Book book;
    book.exerciseOn(3, "L", 2);
    auto report = book.report(true, "U01", "L");
    report->setControls();
    // Six tabs stand for units 1 to 4, all units and progress, so this pass has every unit scanned
    // before the count is taken.
    for (int tab = 0; tab < 6; ++tab)
        report->cmdTabMainClick(tab);
    const qsizetype asked = book.asked.size();
    // The second pass takes each tab once in another order, so none of the clicks can depend on
    // the sequence of the first.
    for (int tab : {2, 4, 0, 3, 1, 5})
        report->cmdTabMainClick(tab);
    EXPECT_EQ(book.asked.size(), asked);
}

// A section of the unit whose pages have no progress entry shows an empty chart, not the last.
TEST(ProgressReport, ASectionWithoutEntriesLeavesNothingOfThePreviousChart) {
    // The files give unit 1 the tabs L, S and Sounds, but the document has entries for L only. Tab
    // 1 is therefore a section that exists and has nothing to show.
    Book book;
    book.exerciseOn(1, "L", 1);
    book.exerciseOn(1, "S", 1);
    auto report = book.report(true, "U01", "L",
                              "<Book1><Unit01><L1><P>a</P><Exercise1>1,1,1</Exercise1>"
                              "<ExerciseTotal1>3</ExerciseTotal1></L1></Unit01></Book1>");
    report->setControls();
    ASSERT_EQ(report->chart().bars.size(), 1u);
    report->cmdTabClick(1);
    EXPECT_TRUE(report->chart().bars.empty());
    EXPECT_TRUE(report->chart().smallChart.empty());
    EXPECT_EQ(report->chart().legendValues, (std::array<QString, 4>{}));
}

TEST(ProgressReport, FillInfoReadsTheContactDetails) {
    // The texts follow the order UserName, Name, Family, Telephone, Mobile, email. A missing
    // element is nullopt and an element without text is an empty string, so {"sara", ""} and
    // {"sara"} are different results. In these cases the panel shows exactly when UserName has
    // text.
    struct Case {
        const char* name;
        QString info;
        std::array<std::optional<QString>, 6> texts;
        bool panel;
    };
    const Case cases[] = {
        {"no Info element", "", {}, false},
        {"all six",
         "<Info><UserName>sara</UserName><Name>Sara</Name><Family>Amini</Family><Telephone>021</Telephone>"
         "<Mobile>0912</Mobile><email>s@x.ir</email></Info>",
         {"sara", "Sara", "Amini", "021", "0912", "s@x.ir"},
         true},
        {"an empty name: the panel names the learner",
         "<Info><UserName>sara</UserName><Name></Name></Info>",
         {"sara", ""},
         true},
        {"nobody named", "<Info><UserName></UserName><Name></Name></Info>", {"", ""}, false},
        {"no name element", "<Info><UserName>sara</UserName></Info>", {"sara"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Book book;
        // The contact details come straight from the document, so fillInfo works without
        // setControls having been called.
        auto report = book.report(true, "U01", "L", "<Book1>" + c.info + "</Book1>");
        const learners::ReportInfo info = report->fillInfo();
        EXPECT_EQ(info.texts, c.texts);
        EXPECT_EQ(info.panelVisible, c.panel);
    }
}

// The book's progress template leaves "UserName" empty until the contact details window fills
// it: the learner's own report names the learner all the same; an import names whom it names.
TEST(ProgressReport, TheLearnersOwnReportNamesTheLearner) {
    const QString emptyInfo =
        "<Info><UserName></UserName><Name></Name><Family></Family><Telephone></Telephone>"
        "<Mobile></Mobile><email></email></Info>";
    Book book;
    // Must be set before report() is called, which copies the name into the setup.
    book.learner = "anna";
    auto report = book.report(true, "U01", "L", "<Book1>" + emptyInfo + "</Book1>");
    learners::ReportInfo info = report->fillInfo();
    EXPECT_EQ(info.texts[0], QString("anna"));
    EXPECT_TRUE(info.panelVisible);
    // The learner's name also stands in when the document has no Info element at all.
    auto noInfo = book.report(true, "U01", "L");
    EXPECT_EQ(noInfo->fillInfo().texts[0], QString("anna"));

    QDomDocument imported;
    ASSERT_TRUE(imported.setContent("<Other>" + emptyInfo + "</Other>"));
    // After an import the fallback no longer applies: the same empty details now give an empty
    // name and no panel, although the setup still holds "anna".
    report->replaceDocument(imported);
    info = report->fillInfo();
    EXPECT_EQ(info.texts[0], QString(""));
    EXPECT_FALSE(info.panelVisible);
}

// An imported document keeps its own root element; the view opens again as at load.
TEST(ProgressReport, AnImportedDocumentIsReadUnderItsOwnRoot) {
    Book book;
    book.exerciseOn(1, "L", 1);
    auto report = book.report(true, "U01", "L");
    report->setControls();
    // The tab for L exists because of the exercise file, but the default document has no entries,
    // so the chart starts empty.
    EXPECT_TRUE(report->chart().bars.empty());
    QDomDocument imported;
    ASSERT_TRUE(imported.setContent(QStringLiteral(
        "<?xml "
        "version=\"1.0\"?><Other><Unit01><L1><P>a</P><Exercise1>4,0,0</Exercise1></L1></Unit01></Other>")));
    // Replacing the document opens the view again by itself; the checks below hold without another
    // call to setControls.
    report->replaceDocument(imported);
    EXPECT_EQ(report->rootTag(), "<Other>");
    ASSERT_EQ(report->chart().bars.size(), 1u);
    EXPECT_EQ(report->chart().bars[0].values[0], 4);
    // The report's root tag follows the import, while the setup keeps the root of the book it was
    // made with.
    EXPECT_EQ(report->setup().book.rootTag, "<Book1>");
}

}  // namespace
