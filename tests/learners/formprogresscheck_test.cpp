/*
 * Drives the progress report window and reads back what it shows: tabs, labels, legend and the
 * values of its charts. openWindow takes a flag that chooses between the two forms, named
 * FormProgressCheck and FormProgressCheck2. File dialogs, message boxes and calls to the voice hub
 * are recorded by the fixture, so an answer is queued before the click that needs it and the
 * records are read afterwards. The last tests reach the window through LearnerWindows instead,
 * where a hook gets hold of it while it is shown.
 */
#include "learners/progress/formprogresscheck.h"

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "learners/progress/largechartview.h"
#include "learners/window/learnerwindows.h"
#include "progresswindowfixture.h"
#include "skins/button/button.h"
#include "support/chartviews.h"
#include "support/modulefolder.h"
#include "support/waiting.h"

using learners::FormProgressCheck;

namespace {

// The values of the bar series of a chart view, set by set.
QList<QList<qreal>> barValues(QWidget* view) {
    // One inner list is built for each bar set, so {{3}, {1}, {0}} stands for three sets of one
    // bar each. Series of another kind are passed over, and a view without a chart gives an empty
    // list.
    QList<QList<qreal>> values;
    QChart* chart = testsupport::chartOf(view);
    // This cannot be an ASSERT, which returns without a value and so needs a void function; the
    // check after it does the leaving.
    EXPECT_NE(chart, nullptr);
    if (chart == nullptr)
        return values;
    for (QAbstractSeries* series : chart->series())
        if (auto* bars = qobject_cast<QBarSeries*>(series))
            for (QBarSet* set : bars->barSets()) {
                QList<qreal> row;
                for (int i = 0; i < set->count(); ++i)
                    row << set->at(i);
                values << row;
            }
    return values;
}

// Empty, but its name matters: the last test starts a child by the full name
// "FormProgressCheckTest." and the test's name, so a renaming has to be repeated in that string.
class FormProgressCheckTest : public ProgressWindowFixture {};

TEST_F(FormProgressCheckTest, OpensOnThePageWindowsUnitAndSection) {
    auto window = openWindow(true);
    EXPECT_EQ(window->objectName(), "FormProgressCheck");
    ASSERT_EQ(window->mainTabs().size(), 6u);
    EXPECT_EQ(window->mainTabs()[0]->caption(), "Unit 1");
    EXPECT_EQ(window->mainTabs()[0]->value(), 1);
    ASSERT_EQ(window->sectionTabs().size(), 2u);
    EXPECT_EQ(window->sectionTabs()[0]->caption(), "Listen");
    EXPECT_EQ(window->sectionTabs()[1]->caption(), "Sounds");
    EXPECT_EQ(window->sectionTabs()[0]->value(), 1);
    // Correct, wrong and unanswered of the page, as the progress file holds them.
    EXPECT_EQ(barValues(window->largeChart()), (QList<QList<qreal>>{{3}, {1}, {0}}));
    EXPECT_EQ(window->valueLabels()[0]->text(), "5");
    EXPECT_EQ(window->valueLabels()[1]->text(), "3");
    EXPECT_EQ(window->legendLabels()[0]->text(), "Correct Answers");
    EXPECT_EQ(window->infoLabels()[0]->text(), "sara");
    EXPECT_EQ(window->infoLabels()[1]->text(), "Sara");
    EXPECT_FALSE(window->pictureInfo()->isHidden());
    // This form has no import to offer by mouse; the import tests below therefore call the click
    // handler directly.
    EXPECT_TRUE(window->loadDataFileButton()->isHidden());
}

// The window goes on the screen before its charts are drawn; they follow by themselves, the
// large and the small one, without anything asking for them.
TEST_F(FormProgressCheckTest, TheChartsFillInAfterTheWindowShows) {
    auto window = openWindow(true);
    window->show();
    auto* large = window->findChild<learners::LargeChartView*>(QStringLiteral("MSChart1"));
    auto* small = window->findChild<QChartView*>(QStringLiteral("MSChart2"));
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    // The drawing happens later in the event loop, so the test has to wait for the large chart.
    // The small one is then checked without a further wait, which holds only if it is filled by
    // that time too.
    ASSERT_TRUE(
        testsupport::waitFor([&] { return !testsupport::chartOf(large->flatView())->series().isEmpty(); }));
    EXPECT_EQ(barValues(large->flatView()), (QList<QList<qreal>>{{3}, {1}, {0}}));
    ASSERT_EQ(small->chart()->series().size(), 1);
    // The count of a bar series is its number of sets: correct, wrong and unanswered.
    EXPECT_EQ(qobject_cast<QBarSeries*>(small->chart()->series()[0])->count(), 3);
}

// Esc closes the report as its close button does, also while its button has the focus.
TEST_F(FormProgressCheckTest, EscClosesTheReport) {
    for (bool productLine : {true, false}) {
        SCOPED_TRACE(productLine);
        auto window = openWindow(productLine);
        window->show();
        QWidget* focus = window->loadDataFileButton();
        focus->setFocus();
        // The key is sent to the button and not to the window, so Escape must reach the window
        // from a child that could have kept it.
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_TRUE(window->isUnloaded());
    }
}

TEST_F(FormProgressCheckTest, TheListeningAndProgressViews) {
    auto window = openWindow(false);
    EXPECT_EQ(window->objectName(), "FormProgressCheck2");
    QTest::mouseClick(window->sectionTabs()[1], Qt::LeftButton);
    // The second section counts listening, with two bar sets instead of three; the fourth value
    // label has nothing to show and is hidden.
    EXPECT_EQ(barValues(window->largeChart()), (QList<QList<qreal>>{{2}, {2}}));
    EXPECT_EQ(window->legendLabels()[0]->text(), "Listened (Sec):");
    EXPECT_TRUE(window->valueLabels()[3]->isHidden());

    QTest::mouseClick(window->mainTabs()[5], Qt::LeftButton);
    EXPECT_TRUE(window->legendBox()->isHidden());
    EXPECT_TRUE(window->sectionTabs().empty());
    // The sixth main tab has no sections or legend, and here the report's own chart data is
    // checked rather than the drawn series.
    ASSERT_EQ(window->report().chart().bars.size(), 4u);
    EXPECT_EQ(window->report().chart().bars[0].values[0], 60);
}

TEST_F(FormProgressCheckTest, ABadImportChangesNothingAndSaysSo) {
    struct Case {
        const char* name;
        QByteArray xml;
    };
    // The first document is well formed apart from what its declaration brings, so the refusal can
    // be put down to the declaration; the second leaves its elements open.
    const Case cases[] = {
        {"a document type declaration",
         "<?xml version=\"1.0\"?><!DOCTYPE Other [<!ENTITY e \"x\">]><Other><Unit01/></Other>"},
        {"a broken document", "<?xml version=\"1.0\"?><Other><Unit01>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through both rounds, so the boxes are emptied to count one message for
        // each case.
        boxes.shown.clear();
        auto window = openWindow(true);
        dialogs.files.push_back({{writeExport("bad.apc", c.xml)}, 1});
        window->cmdLoadXMLDateFileClick();
        ASSERT_EQ(messages().size(), 1);
        // The root tag, the bars and the learner's name must all be the old ones: a refused import
        // may not leave the report half replaced.
        EXPECT_EQ(window->report().rootTag(), "<Book1>");
        EXPECT_EQ(barValues(window->largeChart()), (QList<QList<qreal>>{{3}, {1}, {0}}));
        EXPECT_EQ(window->infoLabels()[1]->text(), "Sara");
    }
}

TEST_F(FormProgressCheckTest, ACancelledImportChangesNothing) {
    auto window = openWindow(true);
    // No file was queued, and the scripted dialog then acts as cancelled. It is still recorded,
    // which lets its filter be checked.
    window->cmdLoadXMLDateFileClick();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].filter, "All (*.apc)| *.apc");
    EXPECT_TRUE(dialogs.opened[0].fileMustExist);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(barValues(window->largeChart()), (QList<QList<qreal>>{{3}, {1}, {0}}));
}

// An import is read under its own root; the program's root tag and the learner's file stay.
TEST_F(FormProgressCheckTest, AnImportShowsTheExportedProgress) {
    auto window = openWindow(true);
    dialogs.files.push_back({{writeExport("other.apc",
                                          "<?xml version=\"1.0\"?><Other><Info><UserName>bob</UserName>"
                                          "<Name>Bob</Name></Info><Unit01><L1><P>x</P><Exercise1>1,2,2"
                                          "</Exercise1></L1></Unit01></Other>")},
                             1});
    window->cmdLoadXMLDateFileClick();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(window->report().rootTag(), "<Other>");
    // The exercise text "1,2,2" gives the bars directly: 1 correct, 2 wrong, 2 unanswered.
    EXPECT_EQ(barValues(window->largeChart()), (QList<QList<qreal>>{{1}, {2}, {2}}));
    EXPECT_EQ(window->infoLabels()[1]->text(), "Bob");
    // The imported root belongs to this report alone. Were the shared tag changed to "<Other>",
    // later readers of the learner's own file would look for the wrong root.
    EXPECT_EQ(core::appState().edition.xmlRootTag, "<Book1>");
    EXPECT_EQ(workspace.readFile("prog/Res/default/Book1.xml"), kProgress.toUtf8());
}

// The first window hands its words (form 15) to the hub only while voice commands are
// available and on; the second window never does.
TEST_F(FormProgressCheckTest, VoiceWordsGoToTheHubOnlyWhenBothSwitchesAreOn) {
    struct Case {
        bool productLine, available, on;
        bool handed;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{true, true, false, false},
                          Case{true, false, true, false}, Case{false, true, true, false}}) {
        // The calls are gathered over all the rounds, so a call from an earlier case would
        // otherwise be taken for one of this case.
        neighbours.calls.clear();
        // Both switches are set before the window opens, so that opening it is covered as well as
        // the tab click.
        core::appState().modes.voiceCommandAvailable = c.available;
        core::appState().modes.voiceCommandOn = c.on;
        auto window = openWindow(c.productLine);
        QTest::mouseClick(window->mainTabs()[1], Qt::LeftButton);
        // The words are the fixed phrases followed by the captions of the unit's section tabs,
        // each closed by a slash.
        const QString expected = QStringLiteral("setVoiceCommand ") + FormProgressCheck::FixedPhrases +
                                 QStringLiteral("Listen/Sounds/ 15 1");
        EXPECT_EQ(neighbours.calls.contains(expected), c.handed) << neighbours.calls.join('|').toStdString();
        // Stricter than the line before: where the words are not handed over, the hub may not be
        // called at all.
        EXPECT_EQ(neighbours.calls.isEmpty(), !c.handed);
    }
}

// The program's learner windows open the report over the learner's progress file.
TEST_F(FormProgressCheckTest, TheLearnerWindowsOpenTheReport) {
    learners::LearnerWindows windows(*services);
    QString shownName;
    QList<QList<qreal>> shownValues;
    // The name and values are copied out here, before the button is pressed, so the checks after
    // the call never touch the window. The cast is unchecked and holds because the report is the
    // one window this test opens.
    windows.setShownHook([&](QWidget& shown) {
        auto& window = static_cast<FormProgressCheck&>(shown);
        shownName = window.objectName();
        // No correct-answer files: the unit has only its "Sounds" tab.
        shownValues = barValues(window.largeChart());
        window.myButtonsClick(0);
    });
    windows.showProgressReport({false, "L", {}});
    EXPECT_EQ(shownName, "FormProgressCheck2");
    EXPECT_EQ(shownValues, (QList<QList<qreal>>{{2}, {2}}));
}

// The child side of the test below: the report opened where the module of its flat charts is
// missing. Skipped when the program runs on its own.
TEST_F(FormProgressCheckTest, ModuleFolderChildOpensTheReportWithoutItsChartsModule) {
    if (!testsupport::enterModuleFolder())
        GTEST_SKIP() << "runs only as the child of another test";
    learners::LearnerWindows windows(*services);
    bool shown = false;
    windows.setShownHook([&](QWidget& window) {
        // Without this flag the test could pass without the report ever having been shown.
        shown = true;
        static_cast<FormProgressCheck&>(window).myButtonsClick(0);
    });
    windows.showProgressReport({false, "L", {}});
    EXPECT_TRUE(shown);  // with its numbers, a note where each chart would be
    // Two charts are missing, but the learner is told once.
    ASSERT_EQ(boxes.shown.size(), 1u) << messages().join('|').toStdString();
    EXPECT_FALSE(boxes.shown[0].plain);
    // Only the beginning is compared, up to the child's own module folder, as more text may follow
    // it.
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        QStringLiteral("The progress charts cannot be drawn: their module is not available: the module "
                       "cp_charts is in none of the folders ") +
        testsupport::childModuleFolder()))
        << boxes.shown[0].text.toStdString();
}

TEST_F(FormProgressCheckTest, AReportWithoutItsChartsModuleSaysWhyInTheProgramsBox) {
    // The missing module is arranged for a separate run of the program, so the charts of the other
    // tests in this one are not affected.
    testsupport::ModuleFolder folder;
    EXPECT_TRUE(
        folder.runChild("FormProgressCheckTest.ModuleFolderChildOpensTheReportWithoutItsChartsModule"));
}

}  // namespace
