// The progress report and the contact details in the real program on the demo course: after
// the learner checks answers on the Work Book page, the control bar's progress button opens
// the report on that unit with the counts of the learner's progress file, and the details
// button keeps the learner's details in that file.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "learners/details/formsendinfo.h"
#include "learners/progress/formprogresscheck.h"
#include "player/navigation/booknavigator.h"
#include "skins/button/button.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using coursedata::PageObjectType;

void press(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The counts "c,w,x" of an entry of the learner's progress file.
std::array<qint64, 3> entryCounts(const QByteArray& progress, const QString& unit, const QString& page,
                                  const QString& entry) {
    QDomDocument document;
    EXPECT_TRUE(document.setContent(progress));
    const QStringList fields = document.documentElement()
                                   .firstChildElement(unit)
                                   .firstChildElement(page)
                                   .firstChildElement(entry)
                                   .text()
                                   .split(u',');
    return {fields.value(0).toLongLong(), fields.value(1).toLongLong(), fields.value(2).toLongLong()};
}

TEST(DemoProgress, TheReportShowsTheCheckedAnswersAndTheDetailsAreKept) {
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    std::vector<learners::ProgressChart> charts;  // section, listening, progress
    bool detailsShown = false;
    program.learnerWindows().setShownHook([&](QWidget& window) {
        if (auto* users = qobject_cast<learners::FormUser*>(&window)) {
            users->myButtonsClick(2);
            return;
        }
        if (auto* details = qobject_cast<learners::FormSendInfo*>(&window)) {
            detailsShown = true;
            details->textName()->setText(QStringLiteral("Sara"));
            details->textFamily()->setText(QStringLiteral("Amini"));
            details->textEmail()->setText(QStringLiteral("sara@example.org"));
            press(details->cmdSave());
            return;
        }
        auto* report = qobject_cast<learners::FormProgressCheck*>(&window);
        ASSERT_NE(report, nullptr);
        // The page window's pressed part is the Work Book, whose tab is the first of the unit.
        ASSERT_FALSE(report->sectionTabs().empty());
        press(report->sectionTabs().front());
        charts.push_back(report->report().chart());
        press(report->sectionTabs().back());
        charts.push_back(report->report().chart());
        press(report->mainTabs().back());
        charts.push_back(report->report().chart());
        report->myButtonsClick(0);
    });
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    press(startPage->buttonPush(0));
    player::FormMain* page = waitForPageWindow();
    ASSERT_NE(page, nullptr);
    const coursedata::PageObject* unitLink =
        firstOfType(page->context().document.objects(), PageObjectType::HyperLink);
    ASSERT_NE(unitLink, nullptr);
    clickObject(*page, *unitLink);
    ASSERT_TRUE(testsupport::waitFor([&] { return page->context().currentPageCode == u"D0U01L01"; }));

    // The Work Book: one check box ticked, the answers checked.
    int workBook = -1;
    for (int i = 0; i < static_cast<int>(page->navigator().tabs().size()); ++i)
        if (page->navigator().tabs()[i].caption == u"Work Book")
            workBook = i;
    ASSERT_GE(workBook, 0);
    press(page->controls().cmdTab.at(workBook));
    ASSERT_TRUE(testsupport::waitFor([&] { return page->context().currentPageCode == u"D0U01W01"; }));
    const coursedata::PageObject* checkBox =
        firstOfType(page->context().document.objects(), PageObjectType::CheckBox);
    ASSERT_NE(checkBox, nullptr);
    const QByteArray before = run.progressFile();
    clickObject(*page, *checkBox);
    press(page->controls().checkCorrectAnswer);
    ASSERT_TRUE(testsupport::waitFor([&] { return run.progressFile() != before; }));

    // The report: the Work Book's rows, the sounds of the unit and the progress of each unit.
    press(page->controls().buttonControl.at(5));
    ASSERT_EQ(charts.size(), 3u);
    const QByteArray progress = run.progressFile();
    const std::array<qint64, 3> first = entryCounts(progress, "Unit01", "W1", "Exercise1");
    const std::array<qint64, 3> second = entryCounts(progress, "Unit01", "W1", "Exercise2");
    ASSERT_GE(charts[0].bars.size(), 1u);
    EXPECT_EQ(charts[0].bars[0].values,
              (std::vector<qint64>{first[0] + second[0], first[1] + second[1], first[2] + second[2]}));
    EXPECT_GT(first[0] + second[0], 0);
    EXPECT_EQ(charts[1].kind, learners::ChartKind::Listening);
    ASSERT_FALSE(charts[1].bars.empty());
    EXPECT_EQ(charts[1].bars[0].values, (std::vector<qint64>{0, 14}));  // the first dialogue, not heard
    ASSERT_EQ(charts[2].bars.size(), 4u);
    EXPECT_EQ(charts[2].bars[0].values[0], (first[0] + second[0]) * 100 / 8);

    // The details: stored in the learner's progress file.
    press(page->controls().buttonControl.at(4));
    EXPECT_TRUE(detailsShown);
    EXPECT_TRUE(run.progressFile().contains("<Name>Sara</Name>"));
    EXPECT_TRUE(run.progressFile().contains("<email>sara@example.org</email>"));
}

}  // namespace
