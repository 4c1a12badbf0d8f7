// The demo course's dialogue in the real program: "Pronounce Check" of a line's "Sound Scripts"
// menu opens the pronunciation window on that line, with the model's envelope drawn from the
// course's sound; its Exit closes it again and leaves no model file behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "platform/files/winpath.h"
#include "skins/button/button.h"
#include "speech/pronunciation/pronunciationpracticewindow.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using coursedata::PageObject;

TEST(DemoPronunciation, PronounceCheckOpensThePronunciationWindowOnTheLine) {
    DemoRun run;
    bool ended = false;
    app::ProgramSetup program(kEdition, run.programFolder(), [&] { ended = true; });
    // Installed before the start, so that the tutorial question and other message boxes are
    // answered as they appear instead of waiting for a click.
    BoxAnswers boxes(program);
    QString sentence;
    bool modelDrawn = false;
    std::optional<speech::ModelCutFiles> modelFiles;
    // The hook closes the window it inspects, so everything checked later is copied into the
    // locals first; Exit comes last.
    program.pronunciationWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<speech::PronunciationPracticeWindow*>(&shown);
        if (window == nullptr)
            return;
        sentence = window->textSentence()->toPlainText();
        modelDrawn = window->practice().modelEnvelope().lineCount() > 0;
        modelFiles = window->practice().modelFiles();
        emit window->myButtons()[speech::PronunciationPracticeWindow::Exit]->click();
    });
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    player::FormMain* page = openPartOne(*startPage);
    ASSERT_NE(page, nullptr);
    page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    const PageObject* line = firstDialogueLine(*page);
    ASSERT_NE(line, nullptr);
    // Keeps what follows the first "//" of the line's text: "a//b" gives "b".
    const QString english = coursedata::fieldText(line->text).section(QStringLiteral("//"), 1).trimmed();

    QAction* pronounceCheck = scriptLineMenuItem(*page, *line, QStringLiteral("Pronounce Check"));
    ASSERT_NE(pronounceCheck, nullptr);
    // The checks below follow without a wait, so they count on the hook having run by the time
    // trigger() returns.
    pronounceCheck->trigger();

    // An empty sentence must fail here, since every string starts with an empty one and the next
    // check would pass.
    EXPECT_FALSE(sentence.isEmpty());
    // Compares at most eight leading characters, both ways round because either text may be the
    // shorter: "Hi Ben" matches "Hi Ben, hello" only by the first test.
    EXPECT_TRUE(english.startsWith(sentence.left(8)) || sentence.startsWith(english.left(8)))
        << sentence.toStdString() << " / " << english.toStdString();
    EXPECT_TRUE(modelDrawn);
    // Still empty if the hook never met the pronunciation window; stopping here keeps the next
    // line from dereferencing it.
    ASSERT_TRUE(modelFiles);
    EXPECT_FALSE(QFile::exists(platform::resolvePath(modelFiles->cutFile)));
    EXPECT_FALSE(boxes.shown.contains(QStringLiteral("The pronunciation window is not available yet.")));
    EXPECT_FALSE(ended);
}

}  // namespace
