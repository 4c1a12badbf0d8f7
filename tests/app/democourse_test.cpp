// The demo course the build makes, in the real program: the product-line start page in the
// demo skin, what the learner is asked at start, the unit page behind the first part button,
// and the Grammar part's HTML pages.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "demorun.h"
#include "desktop/browser/webbrowser.h"
#include "launcher/startpage/formselectbook.h"
#include "player/navigation/booknavigator.h"
#include "skins/button/button.h"
#include "speech/sentence/spokensentencewindow.h"
#include "speech/soundscript/formsoundscript.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;

// The program on the demo course, with its start page up.
class DemoCourse : public ::testing::Test {
protected:
    // A run that writes into the course data runs on a copy of its own.
    virtual bool writesCourse() const { return false; }
    void SetUp() override {
        if (writesCourse())
            run_.copyCourse();
        program_ =
            std::make_unique<app::ProgramSetup>(kEdition, run_.programFolder(), [this] { ended_ = true; });
        boxes_ = std::make_unique<BoxAnswers>(*program_);
        ASSERT_TRUE(program_->start());
        startPage_ = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
        ASSERT_NE(startPage_, nullptr);
    }
    void TearDown() override { EXPECT_FALSE(ended_); }

    // Presses the start page's "Part One" and waits for the page window.
    player::FormMain* openPartOne() { return demotest::openPartOne(*startPage_); }

    DemoRun run_;
    bool ended_ = false;
    std::unique_ptr<app::ProgramSetup> program_;
    std::unique_ptr<BoxAnswers> boxes_;
    launcher::FormSelectBook* startPage_ = nullptr;
};

TEST_F(DemoCourse, TheStartPageAsksForTheTutorialOnceAndItsFirstPartOpensTheUnitPage) {
    // The start page is dressed from the pack's resource library, at the screen's size.
    EXPECT_EQ(startPage_->pictureBackground().picture().size(), QSize(1024, 768));
    ASSERT_NE(startPage_->buttonPush(0), nullptr);
    EXPECT_EQ(startPage_->buttonPush(0)->picture().size(), QSize(250, 118));
    // The calendar element, which does nothing when pressed, wears its picture as the other
    // tools of the header row do.
    skins::Button* calendar = startPage_->buttonPush(11);
    ASSERT_NE(calendar, nullptr);
    EXPECT_FALSE(calendar->picture().isNull());
    EXPECT_EQ(calendar->size(), startPage_->buttonPush(10)->size());
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes_->shown.isEmpty(); }));
    EXPECT_EQ(boxes_->shown, QStringList{kTutorialQuestion});

    player::FormMain* page = openPartOne();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(startPage_->isVisible());
    // The pack shows the learner window before its first book of a run; it is not built yet.
    EXPECT_EQ(boxes_->shown, (QStringList{kTutorialQuestion, kLearnerWindow}));

    // Part One opens at the first page of the unit page "UAA", whose one lesson part is "Start".
    EXPECT_EQ(page->context().currentPageCode, QStringLiteral("D0UAAq01"));
    ASSERT_EQ(page->navigator().tabs().size(), 1u);
    EXPECT_EQ(page->navigator().tabs()[0].caption, QStringLiteral("Start"));

    // Its objects came out of the (complemented) course text archive: the welcome sound, the
    // two unit links and the note.
    const std::vector<PageObject>& objects = page->context().document.objects();
    const PageObject* sound = firstOfType(objects, PageObjectType::Sound);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->text.trimmed(), QStringLiteral("UAAwelcome.wav"));
    QStringList links;
    for (const PageObject& o : objects)
        if (o.isType(PageObjectType::HyperLink))
            links << o.text.trimmed();
    EXPECT_EQ(links, (QStringList{QStringLiteral("D0U01L01"), QStringLiteral("D0U02L01")}));
    EXPECT_NE(firstOfType(objects, PageObjectType::Message), nullptr);

    // The page surface shows the page picture out of the part's archive (its navy heading
    // band) with the sound icon from the resource library drawn over it.
    const QImage& surface = page->controls().pictureMain->image();
    ASSERT_FALSE(surface.isNull());
    EXPECT_TRUE(near(surface.pixel(10, 10), kNavy)) << std::hex << surface.pixel(10, 10);
    const QPoint icon = onSurface(*page, QPoint(sound->left + 5, sound->top + 16));
    EXPECT_TRUE(near(surface.pixel(icon), kNavy)) << std::hex << surface.pixel(icon);
}

TEST_F(DemoCourse, TheGrammarPartShowsItsHtmlPageWhoseLinkLeadsBackToAPicturePage) {
    player::FormMain* page = openPartOne();
    ASSERT_NE(page, nullptr);
    page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U02G01"), 0, 0, true);

    desktop::WebBrowser* browser = page->controls().webBrowser1;
    ASSERT_TRUE(testsupport::waitFor([&] { return browser->isVisible(); }));
    EXPECT_FALSE(page->controls().pictureMain->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Can I have the bill, please?")));
    // The Persian line came through as UTF-8.
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("برای درخواست چیزی")));

    // The page window follows the page's link (as the browser reports a click on it) to the
    // dialogue it refers to.
    emit browser->anchorClicked(QUrl(QStringLiteral("D0U02L01_GO")));
    EXPECT_EQ(page->context().currentPageCode, QStringLiteral("D0U02L01"));
    EXPECT_TRUE(page->controls().pictureMain->isVisible());
}

// A learner's right press on a dialogue line opens the pack's "Sound Scripts" menu for that line
// at the press point; every item acts on the line.
TEST_F(DemoCourse, ARightPressOnADialogueLineOpensTheSoundScriptsMenu) {
    player::FormMain* page = openPartOne();
    ASSERT_NE(page, nullptr);
    page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    const PageObject* line = firstDialogueLine(*page);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text.contains(QStringLiteral("//")));

    const QPoint at =
        onSurface(*page, QPoint((line->left + line->right) / 2, (line->top + line->bottom) / 2));
    QTest::mousePress(page->controls().pictureMain, Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("mnuSoundScript"));
    QStringList shown;
    for (const QAction* item : menu->actions())
        if (item->isVisible())
            shown << item->text();
    EXPECT_EQ(shown, (QStringList{"Play Main Voice", "Play My Voice", "Role Play This Item",
                                  "Pronounce Check", "Save My Voice "}));
    const QPoint global = page->controls().pictureMain->mapToGlobal(at);
    EXPECT_EQ(menu->geometry().top(), global.y());

    // "Role Play This Item" opens the sentence window, dressed from the demo skin, on the line's
    // English part; Exit closes it.
    QAction* rolePlay = nullptr;
    for (QAction* item : menu->actions())
        if (item->text() == QStringLiteral("Role Play This Item"))
            rolePlay = item;
    ASSERT_NE(rolePlay, nullptr);
    QString sentence;
    QSize background;
    QTimer learner;  // looks for the window while it is shown modally, and answers it
    learner.setInterval(20);
    QObject::connect(&learner, &QTimer::timeout, [&] {
        auto* window = visibleWindow<speech::SpokenSentenceWindow>("FormSR2");
        if (window == nullptr)
            return;
        learner.stop();
        sentence = window->textSentence()->toPlainText();
        background = window->picture().size();
        emit window->myButtons()[speech::SpokenSentenceWindow::Exit]->click();
    });
    learner.start();
    menu->close();
    QTest::mouseRelease(page->controls().pictureMain, Qt::RightButton, {}, at);
    rolePlay->trigger();
    const QString english = line->text.mid(line->text.indexOf(QStringLiteral("//")) + 2).trimmed();
    EXPECT_FALSE(sentence.isEmpty());
    EXPECT_TRUE(english.startsWith(sentence.left(4)))
        << sentence.toStdString() << " | " << english.toStdString();
    EXPECT_EQ(background, QSize(639, 200));
    EXPECT_EQ(visibleWindow<speech::SpokenSentenceWindow>("FormSR2"), nullptr);
}

// The demo course with the page editor's saves going to a course copy of the run's own.
class AuthoredDemoCourse : public DemoCourse {
protected:
    bool writesCourse() const override { return true; }
};

// An author's right press on a dialogue line opens the sound-script editor through the page
// editor: "Cancel" stores nothing, "Ok" stores its boxes into the line.
TEST_F(AuthoredDemoCourse, AnAuthorsRightPressOnADialogueLineOpensTheSoundScriptEditor) {
    player::FormMain* page = openPartOne();
    ASSERT_NE(page, nullptr);
    page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    int index = -1;
    const auto& objects = page->context().document.objects();
    for (size_t i = 0; i < objects.size() && index < 0; ++i)
        if (coursedata::isScriptLine(objects[i]))
            index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    page->setDesignMode(true);
    const auto editLine = [page, index](std::function<void(speech::FormSoundScript&)> answer) {
        bool shown = false;
        page->setDialogRunner([&shown, answer](QDialog& dialog) {
            auto* editor = qobject_cast<speech::FormSoundScript*>(&dialog);
            EXPECT_NE(editor, nullptr);
            if (editor == nullptr)
                return 0;
            shown = true;
            answer(*editor);
            return editor->result();
        });
        const PageObject& o = page->context().document.at(index);
        const QPoint at = onSurface(*page, QPoint((o.left + o.right) / 2, (o.top + o.bottom) / 2));
        QTest::mousePress(page->controls().pictureMain, Qt::RightButton, {}, at);
        QTest::mouseRelease(page->controls().pictureMain, Qt::RightButton, {}, at);
        return shown;
    };

    const PageObject before = page->context().document.at(index);
    const auto [meaning, english] = speech::splitScriptText(before.text);
    ASSERT_TRUE(editLine([&meaning = meaning, &english = english](speech::FormSoundScript& editor) {
        EXPECT_EQ(editor.textMeaning->text(), meaning);
        EXPECT_EQ(editor.textEnglish->text(), english);
        editor.textSort->setText(QStringLiteral("9"));
        editor.cmdCancelClick();
    }));
    EXPECT_EQ(page->context().document.at(index), before);

    ASSERT_TRUE(editLine([](speech::FormSoundScript& editor) {
        editor.textStartPos->setText(QStringLiteral("1234"));
        editor.textEndPos->setText(QStringLiteral("2345"));
        editor.cmdOkClick();
    }));
    EXPECT_EQ(page->context().document.at(index).picDown, QStringLiteral("1234"));
    EXPECT_EQ(page->context().document.at(index).picMove, QStringLiteral("2345"));
}

}  // namespace
