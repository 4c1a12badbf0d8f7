// The windows a learner's walk through the demo opens find every picture they ask the skin for:
// the start page, the page window and the pages of Unit 1 with its tools, a memo placed, hovered
// and opened again, the voice-command agent, and the progress report with each of its tabs.
// The hard-disk copy the demo runs from, which has no Persian character table, says so once.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QTest>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/dialogs/formmemo.h"
#include "learners/progress/formprogresscheck.h"
#include "pagerun.h"
#include "speech/pronunciation/pronunciationpracticewindow.h"
#include "speech/pronunciation/pronunciationwindows.h"
#include "speech/voicecommand/voicecommandwindows.h"
#include "support/logcapture.h"
#include "support/privatepulseserver.h"

namespace demotest {
namespace {

using coursedata::PageObjectType;

void press(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Turns the skins' notes of missing pictures on for the test's life.
struct SkinNotes {
    SkinNotes() { QLoggingCategory::setFilterRules(QStringLiteral("courseplayer.skins.debug=true")); }
    ~SkinNotes() { QLoggingCategory::setFilterRules(QString()); }
};

// The walk's sounds are heard on a private sound server.
class DemoWalkPictures : public testsupport::WithPulseServer<> {};

TEST_F(DemoWalkPictures, TheWalksWindowsFindEveryPictureTheyAskFor) {
    SkinNotes notes;
    testsupport::LogCapture log;
    DemoRun run;
    PageRun learner(run, PageRun::Learner);
    ASSERT_NE(learner.page, nullptr) << learner.complaints().join(u'|').toStdString();
    player::FormMain& page = *learner.page;
    app::ProgramSetup& program = learner.program();

    // The voice-command agent, as the settings turn it on.
    core::appState().modes.voiceCommandAvailable = true;
    core::appState().modes.voiceCommandOn = true;
    program.loadVoiceCommandHub(true);
    EXPECT_NE(program.voiceCommands().agent(), nullptr);

    // Unit 1's first page, with its sound, film and role-play icons, each hovered.
    page.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    ASSERT_TRUE(testsupport::waitFor([&] { return page.context().currentPageCode == u"D0U01L01"; }));
    for (const coursedata::PageObject& object : learner.objects())
        if (coursedata::isIconType(object.type))
            learner.send(QEvent::MouseMove, rectOf(object).center(), Qt::NoButton, Qt::NoButton, {});

    // The dialogue's speaker clicked (it plays; the page's current object is the sound now),
    // then a memo placed with the tool column's Memo, hovered, then opened again and closed.
    const coursedata::PageObject* speaker = firstOfType(learner.objects(), PageObjectType::Sound);
    ASSERT_NE(speaker, nullptr);
    learner.click(rectOf(*speaker).center());
    learner.answerDialogs([](QDialog& dialog) {
        auto* memo = qobject_cast<editor::FormMemo*>(&dialog);
        ASSERT_NE(memo, nullptr);
        memo->textMemo->setPlainText(QStringLiteral("A note"));
        memo->myButtonsClickAt(0);
    });
    const QPoint at(300, 460);
    learner.placeMemo(at);
    ASSERT_TRUE(learner.objects().back().isType(PageObjectType::Memo));
    const QRect memo = rectOf(learner.objects().back());
    learner.send(QEvent::MouseMove, memo.center(), Qt::NoButton, Qt::NoButton, {});
    learner.send(QEvent::MouseMove, memo.bottomRight() + QPoint(60, 60), Qt::NoButton, Qt::NoButton, {});
    learner.press(memo.center(), Qt::RightButton);
    learner.send(QEvent::MouseButtonRelease, memo.center(), Qt::RightButton, Qt::NoButton, {});

    // The pronunciation window of the dialogue's first line ("Pronounce Check"), its buttons
    // hovered, its Graph pressed, then closed with Exit.
    int pronunciationWindows = 0;
    program.pronunciationWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<speech::PronunciationPracticeWindow*>(&shown);
        ASSERT_NE(window, nullptr);
        ++pronunciationWindows;
        for (skins::Button* button : window->myButtons())
            QTest::mouseMove(button, button->rect().center());
        skins::Button* graph = window->myButtons()[speech::PronunciationPracticeWindow::Graph];
        QTest::mouseClick(graph, Qt::LeftButton, {}, graph->rect().center());
        emit window->myButtons()[speech::PronunciationPracticeWindow::Exit]->click();
    });
    const coursedata::PageObject* line = firstDialogueLine(page);
    ASSERT_NE(line, nullptr);
    QAction* pronounceCheck = scriptLineMenuItem(page, *line, QStringLiteral("Pronounce Check"));
    ASSERT_NE(pronounceCheck, nullptr);
    pronounceCheck->trigger();
    EXPECT_EQ(pronunciationWindows, 1);

    // The Work Book checked, then the progress report with each main tab and section tab.
    page.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01W01"), 0, 0, true);
    ASSERT_TRUE(testsupport::waitFor([&] { return page.context().currentPageCode == u"D0U01W01"; }));
    press(page.controls().checkCorrectAnswer);
    int reports = 0;
    program.learnerWindows().setShownHook([&](QWidget& window) {
        auto* report = qobject_cast<learners::FormProgressCheck*>(&window);
        ASSERT_NE(report, nullptr);
        ++reports;
        for (std::size_t tab = 0; tab < report->mainTabs().size(); ++tab) {
            press(report->mainTabs()[tab]);
            for (std::size_t section = 0; section < report->sectionTabs().size(); ++section)
                if (report->sectionTabs()[section]->isVisible())
                    press(report->sectionTabs()[section]);
        }
        report->myButtonsClick(0);
    });
    press(page.controls().buttonControl.at(5));
    EXPECT_EQ(reports, 1);

    EXPECT_TRUE(log.lines().filter(QStringLiteral("No skin picture")).isEmpty())
        << log.lines().filter(QStringLiteral("No skin picture")).join(u'\n').toStdString();
    // The hard-disk copy holds no Persian character table: said at most once (once a run), as
    // information.
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Persian character table not loaded")).isEmpty())
        << log.lines().filter(QStringLiteral("Persian character table")).join(u'\n').toStdString();
    EXPECT_LE(log.lines().filter(QStringLiteral("The course has no Persian character table")).size(), 1);
    EXPECT_TRUE(learner.complaints().isEmpty()) << learner.complaints().join(u'|').toStdString();
}

}  // namespace
}  // namespace demotest
