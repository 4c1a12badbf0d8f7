// A learner's road through the demo course in the real program, with the real media backend
// (GStreamer; no sound card needed): the start page, Part One, a dialogue whose lines light up
// while they are spoken, a Work Book page with typed and ticked answers, Check Answers with
// its marks and the counts in the learner's progress file, back to the start page, and the
// exit.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "democourse/demoobjects.h"
#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "learners/window/formuseradd.h"
#include "player/navigation/booknavigator.h"
#include "skins/button/button.h"
#include "support/privatepulseserver.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectFileKind;
using coursedata::PageObjectType;

const QString kExitQuestion = QStringLiteral("Are you sure you want to exit?");

// The letters of a spoken line turn sky blue while it is spoken: the page's dark ink with the
// line's colour added. Counts such pixels in the line's box.
int litPixels(player::FormMain& page, const PageObject& line) {
    const QImage& surface = page.controls().pictureMain->image();
    int lit = 0;
    for (int y = line.top; y < line.bottom; ++y) {
        for (int x = line.left; x < line.right; ++x) {
            const QPoint p = onSurface(page, QPoint(x, y));
            if (!surface.rect().contains(p))
                continue;
            const QRgb pixel = surface.pixel(p);
            lit += qBlue(pixel) > 0xE0 && qRed(pixel) < 0x80 ? 1 : 0;
        }
    }
    return lit;
}
constexpr int kLit = 20;

std::vector<PageObject> ofType(const std::vector<PageObject>& objects, PageObjectType type) {
    std::vector<PageObject> found;
    for (const PageObject& o : objects)
        if (o.isType(type) && (type != PageObjectType::SoundHL || o.associate == 14))
            found.push_back(o);
    return found;
}

// The learner's own answer records of the page (its "Cav" records).
std::vector<PageObject> answerRecords(player::FormMain& page, PageObjectType type) {
    std::vector<PageObject> found;
    for (const PageObject& o : ofType(page.context().document.objects(), type))
        if (o.fileType == static_cast<quint8>(PageObjectFileKind::LearnerAnswers))
            found.push_back(o);
    return found;
}

int tabIndex(player::FormMain& page, const QString& caption) {
    const auto& tabs = page.navigator().tabs();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (tabs[i].caption == caption)
            return i;
    return -1;
}

// The answer files ("*.Cav") in a learner's folder.
QStringList answerFiles(const DemoRun& run, const QString& learner) {
    return QDir(run.workspace.filePath(QStringLiteral("program/Res/") + learner))
        .entryList({QStringLiteral("*.cav")}, QDir::Files);
}

// Opens the text box's edit box, types the answer and takes it with Enter.
void typeAnswer(player::FormMain& page, const PageObject& box, const QString& answer) {
    clickObject(page, box);
    QPlainTextEdit* edit = page.controls().textBox;
    ASSERT_TRUE(testsupport::waitFor([&] { return edit->isVisible(); }));
    QTest::keyClicks(edit, answer);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitFor([&] { return !edit->isVisible(); }));
}

// The mark the check put left of an answer (a disc of 20 pixels): its colour, above the tick or
// cross drawn in it.
QRgb markAt(player::FormMain& page, QPoint objectTopLeft) {
    return page.controls().pictureMain->image().pixel(onSurface(page, objectTopLeft + QPoint(-10, 3)));
}

// An entry of the learner's progress file below the root: unit, page entry, entry.
QString progressEntry(const QByteArray& file, const char* unit, const char* page, const char* entry) {
    QDomDocument document;
    if (!document.setContent(file))
        return QStringLiteral("(the progress file does not parse)");
    return document.documentElement()
        .firstChildElement(QLatin1String(unit))
        .firstChildElement(QLatin1String(page))
        .firstChildElement(QLatin1String(entry))
        .text();
}

// The learner hears the course's sounds on a private sound server.
class DemoCourseRoad : public testsupport::WithPulseServer<> {};

TEST_F(DemoCourseRoad, ALearnerWorksThroughPartOneAndLeavesTheProgram) {
    DemoRun run;
    bool ended = false;
    app::ProgramSetup program(kEdition, run.programFolder(), [&] { ended = true; });
    BoxAnswers boxes(program);
    // The learner window, before Part One opens: a new account with a password; a wrong
    // password is refused, the right one makes the new learner the current one.
    bool learnerChosen = false;
    program.learnerWindows().setShownHook([&](QWidget& window) {
        if (auto* add = qobject_cast<learners::FormUserAdd*>(&window)) {
            add->textName()->setText(QStringLiteral("Sara"));
            add->textPass1()->setText(QStringLiteral("tulip"));
            add->textPass2()->setText(QStringLiteral("tulip"));
            clickButton(add->myButtons().at(0));  // create
            return;
        }
        auto* learners = qobject_cast<learners::FormUser*>(&window);
        ASSERT_NE(learners, nullptr);
        ASSERT_TRUE(learners->comboStyle());
        clickButton(learners->myButtons().at(1));  // New account, shown modally until created
        ASSERT_EQ(learners->comboUser()->currentText(), QStringLiteral("Sara"));
        learners->textUser()->setText(QStringLiteral("rose"));
        clickButton(learners->myButtons().at(0));  // Select
        EXPECT_TRUE(learners->isVisible());
        learners->textUser()->setText(QStringLiteral("tulip"));
        clickButton(learners->myButtons().at(0));
        learnerChosen = !learners->isVisible();
    });
    ASSERT_TRUE(program.start());

    // Start: the pack's start page, and its question about the tutorial (declined).
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.shown.contains(kTutorialQuestion); }));

    // Press the book: Part One opens its unit page.
    clickButton(startPage->buttonPush(0));
    player::FormMain* page = waitForPageWindow();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(learnerChosen);
    EXPECT_EQ(core::appState().currentUser, QStringLiteral("Sara"));
    ASSERT_EQ(page->context().currentPageCode, QStringLiteral("D0UAAq01"));
    EXPECT_TRUE(near(page->controls().pictureMain->image().pixel(10, 10), kNavy));

    // The unit link leads to the first dialogue.
    const PageObject* unitLink = firstOfType(page->context().document.objects(), PageObjectType::HyperLink);
    ASSERT_NE(unitLink, nullptr);
    clickObject(*page, *unitLink);
    ASSERT_TRUE(testsupport::waitFor([&] { return page->context().currentPageCode == u"D0U01L01"; }));

    // Press the sound object: each line lights up while it is spoken, the first, then the second.
    const std::vector<PageObject> lines = ofType(page->context().document.objects(), PageObjectType::SoundHL);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].endPosition, democourse::objects::SpokenLineColour);
    EXPECT_LT(litPixels(*page, lines[0]), kLit);
    const PageObject* sound = firstOfType(page->context().document.objects(), PageObjectType::Sound);
    ASSERT_NE(sound, nullptr);
    clickObject(*page, *sound);
    ASSERT_TRUE(testsupport::waitFor([&] { return litPixels(*page, lines[0]) >= kLit; }))
        << "the first line did not light up";
    ASSERT_TRUE(testsupport::waitFor([&] {
        return litPixels(*page, lines[1]) >= kLit && litPixels(*page, lines[0]) < kLit;
    })) << "the second line did not take over";

    // The Work Book tab: a page with answers.
    const int workBook = tabIndex(*page, QStringLiteral("Work Book"));
    ASSERT_GE(workBook, 0);
    clickButton(page->controls().cmdTab.at(workBook));
    ASSERT_TRUE(testsupport::waitFor([&] { return page->context().currentPageCode == u"D0U01W01"; }));
    const std::vector<PageObject> textBoxes = answerRecords(*page, PageObjectType::TextBox);
    const std::vector<PageObject> checkBoxes = answerRecords(*page, PageObjectType::CheckBox);
    ASSERT_EQ(textBoxes.size(), 3u);
    ASSERT_EQ(checkBoxes.size(), 6u);

    // Type: one right, one wrong, one left empty. Tick: the right answer of the first
    // question, a wrong one of the second.
    typeAnswer(*page, textBoxes[0], QStringLiteral("morning"));
    typeAnswer(*page, textBoxes[1], QStringLiteral("nam"));
    clickObject(*page, checkBoxes[0]);
    clickObject(*page, checkBoxes[4]);
    const std::vector<PageObject> ticked = answerRecords(*page, PageObjectType::CheckBox);
    EXPECT_NE(ticked[0].solid, 0);
    EXPECT_NE(ticked[4].solid, 0);

    // Check Answers: a tick or a cross left of every answer, and the counts in the learner's
    // progress file.
    skins::Button* check = page->controls().checkCorrectAnswer;
    ASSERT_TRUE(check->isVisible());
    clickButton(check);
    const QRgb green = qRgb(0x2E, 0x9E, 0x5B);
    const QRgb red = qRgb(0xD2, 0x45, 0x45);
    ASSERT_TRUE(testsupport::waitFor([&] {
        return near(markAt(*page, QPoint(textBoxes[0].left, textBoxes[0].top)), green, 30);
    })) << std::hex
        << markAt(*page, QPoint(textBoxes[0].left, textBoxes[0].top));
    EXPECT_TRUE(near(markAt(*page, QPoint(textBoxes[1].left, textBoxes[1].top)), red, 30));
    EXPECT_TRUE(near(markAt(*page, QPoint(textBoxes[2].left, textBoxes[2].top)), red, 30));
    const QByteArray progress = run.progressFile(QStringLiteral("Sara"));
    EXPECT_EQ(progressEntry(progress, "Unit01", "W1", "Exercise1"), QStringLiteral("1,1,1"));
    EXPECT_EQ(progressEntry(progress, "Unit01", "W1", "Exercise2"), QStringLiteral("1,1,0"));
    EXPECT_EQ(progressEntry(progress, "Unit01", "W1", "ExerciseTotal1"), QStringLiteral("3"));
    // The dialogue that was played is marked heard.
    EXPECT_TRUE(progressEntry(progress, "Unit01", "L1", "Audio1").startsWith(u"U01hello.wav,True,"))
        << progressEntry(progress, "Unit01", "L1", "Audio1").toStdString();

    // Back to the start page with the page window's close button.
    clickButton(page->controls().buttonControl.at(0));
    ASSERT_TRUE(testsupport::waitFor([&] { return startPage->isVisible() && !page->isVisible(); }));

    // Exit: the start page's exit button asks, and the program ends.
    EXPECT_FALSE(ended);
    clickButton(startPage->buttonPush(9));
    EXPECT_TRUE(testsupport::waitFor([&] { return ended; }));
    // The learner's answers went to her own folder, none to the built-in learner's.
    EXPECT_FALSE(answerFiles(run, QStringLiteral("Sara")).isEmpty());
    EXPECT_TRUE(answerFiles(run, QStringLiteral("default")).isEmpty());
    EXPECT_EQ(boxes.shown,
              (QStringList{kTutorialQuestion, QStringLiteral("invalid password, Try again!"), kExitQuestion}))
        << boxes.shown.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
