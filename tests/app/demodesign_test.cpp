// The page editor on the demo course in the real program: the author starts the program in
// design mode on the build's design copy, opens the book, moves and resizes a link, draws a
// new text, sets another link's target in its dialog and saves; the program started again on
// the same files shows every change, and the page's object files hold it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/editions/editionlookups.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "demorun.h"
#include "pagerun.h"
#include "editor/dialogs/formlinks.h"
#include "editor/dialogs/formtext.h"
#include "launcher/developer/formselectprogram.h"
#include "launcher/startpage/formselectbook.h"
#include "movies/viewers/formflashplayer.h"
#include "skins/button/button.h"
#include "support/uncovered.h"
#include "support/waiting.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;

const QString kUnitPage = QStringLiteral("D0UAAq01");
const QString kNewText = QStringLiteral("Bring your book to class.");
const QString kNewTarget = QStringLiteral("D0U01W01");

// The page's links (HyperLink objects), in list order.
std::vector<PageObject> links(const std::vector<PageObject>& objects) {
    std::vector<PageObject> found;
    for (const PageObject& o : objects)
        if (o.isType(PageObjectType::HyperLink))
            found.push_back(o);
    return found;
}

// The violet frame design mode draws round a link, seen on nine points in ten of the line
// from `from` to `to` (a line across or down the page).
bool framed(const PageRun& run, QPoint from, QPoint to) {
    const QRgb violet = qRgb(240, 178, 255);
    const QPoint step =
        (to - from) / std::max(1, std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    int seen = 0;
    int points = 0;
    for (QPoint p = from; p != to; p += step, ++points)
        seen += run.pixel(p) == violet ? 1 : 0;
    return points > 0 && seen * 10 >= points * 9;
}

// Dark ink in the box of the page.
int inkIn(const PageRun& run, const QRect& box) {
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += qGray(run.pixel({x, y})) < 80 ? 1 : 0;
    return ink;
}

TEST(DemoCourseDesign, TheAuthorsChangesToAPageAreThereWhenTheProgramStartsAgain) {
    DemoRun run;
    run.copyDesignCopy();
    const QString contentFile = run.workspace.filePath(QStringLiteral("program/123.tzh/UNI/D0UAAq01.Con"));
    const QString learnerFile = run.workspace.filePath(QStringLiteral("program/Res/default/D0UAAq01.var"));
    ASSERT_TRUE(QFileInfo::exists(contentFile));

    QRect moved;
    QRect textBox;
    {
        PageRun first(run);
        ASSERT_NE(first.page, nullptr);
        player::FormMain& page = *first.page;
        EXPECT_TRUE(core::appState().modes.designMode);
        ASSERT_EQ(page.context().currentPageCode, kUnitPage);
        EXPECT_FALSE(page.controls().pictureBackground->picture().isNull());  // dressed by the pack's skin
        EXPECT_EQ(first.complaints(), QStringList());
        // Every tool of the authoring panel and every author button of the window shows and
        // takes its own clicks.
        const player::PageWindowControls& c = page.controls();
        ASSERT_TRUE(c.picture1->isVisible());
        for (QWidget* control :
             c.picture1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) +
                 QList<QWidget*>{c.command2, c.cmdSave, c.cmdControlProps, c.cmdDelCavFile,
                                 c.cmdDelExtraControls, c.checkReadonly, c.cmdPrev, c.cmdNext}) {
            SCOPED_TRACE(control->property("text").toString().toStdString());
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(testsupport::takesItsOwnClicks(*control));
        }

        const std::vector<PageObject> before = links(first.objects());
        ASSERT_EQ(before.size(), 2u);
        const QRect link = rectOf(before[0]);
        EXPECT_TRUE(framed(first, link.topLeft(), link.bottomLeft()));

        // Select the first link and move it with Ctrl held (a link moves only so).
        const QPoint by(300, 150);
        first.drag(link.center(), link.center() + by, Qt::ControlModifier);
        moved = link.translated(by);
        ASSERT_EQ(rectOf(links(first.objects())[0]), moved);

        // Widen it by its right edge (a link offers its grips with Ctrl held).
        const QPoint rightEdge(moved.right(), moved.center().y());
        first.drag(rightEdge, rightEdge + QPoint(40, 0), Qt::ControlModifier);
        moved.setRight(moved.right() + 40);
        ASSERT_EQ(rectOf(links(first.objects())[0]), moved);

        // A new text with the tool bar's Text tool, written in its dialog.
        first.answerDialogs([](QDialog& dialog) {
            auto* text = qobject_cast<editor::FormText*>(&dialog);
            ASSERT_NE(text, nullptr);
            text->textBox->setPlainText(kNewText);
            clickButton(text->skinButton("MyButtons", 3));  // OK
        });
        clickButton(page.controls().buttonTools.at(0));
        const QPoint textAt(100, 420);
        const int inkBefore = inkIn(first, QRect(textAt, QSize(120, 12)));
        first.press(textAt, Qt::LeftButton);
        ASSERT_EQ(first.objects().back().type, static_cast<quint8>(PageObjectType::Text));
        textBox = rectOf(first.objects().back());
        EXPECT_EQ(textBox.topLeft(), textAt);
        EXPECT_GT(inkIn(first, QRect(textAt, QSize(120, 12))), inkBefore + 40);

        // The second link leads elsewhere: its dialog opens on a right click.
        first.answerDialogs([](QDialog& dialog) {
            auto* linkDialog = qobject_cast<editor::FormHyperLink*>(&dialog);
            ASSERT_NE(linkDialog, nullptr);
            linkDialog->textSoundFileName->setText(kNewTarget);
            clickButton(linkDialog->cmdOK);
        });
        first.press(rectOf(before[1]).center(), Qt::RightButton);
        EXPECT_EQ(coursedata::trimmedFieldText(links(first.objects())[1].text), kNewTarget);

        // Save: the page's authored file is written and protected again.
        clickButton(page.controls().cmdSave);
        EXPECT_TRUE(page.controls().checkReadonly->isChecked());
        EXPECT_EQ(first.complaints(), QStringList());
    }

    // The files hold every change.
    const coursedata::PageObjectList content =
        coursedata::readPageObjectFile(contentFile).value_or(coursedata::PageObjectList{});
    ASSERT_EQ(links(content).size(), 2u);
    EXPECT_EQ(rectOf(links(content)[0]), moved);
    EXPECT_EQ(coursedata::trimmedFieldText(links(content)[1].text), kNewTarget);
    EXPECT_FALSE(QFile::permissions(contentFile) & QFileDevice::WriteOwner);
    const coursedata::PageObjectList learners =
        coursedata::readPageObjectFile(learnerFile).value_or(coursedata::PageObjectList{});
    ASSERT_EQ(learners.size(), 1u);
    EXPECT_EQ(coursedata::trimmedFieldText(learners[0].text), kNewText);

    // The program started again on the same files shows them.
    core::appState() = core::AppState();
    PageRun again(run);
    ASSERT_NE(again.page, nullptr);
    ASSERT_EQ(again.page->context().currentPageCode, kUnitPage);
    EXPECT_EQ(again.complaints(), QStringList());
    EXPECT_TRUE(again.page->controls().checkReadonly->isChecked());
    EXPECT_EQ(rectOf(links(again.objects())[0]), moved);
    // The frame's right and bottom edges lie one pixel inside the rectangle, as GDI draws them.
    EXPECT_TRUE(framed(again, moved.topRight() - QPoint(1, 0), moved.bottomRight() - QPoint(1, 0)));
    EXPECT_GT(inkIn(again, QRect(textBox.topLeft(), QSize(120, 12))), 40);
    // A click on the second link goes to its new page.
    again.click(rectOf(links(again.objects())[1]).center());
    EXPECT_TRUE(testsupport::waitFor([&] { return again.page->context().currentPageCode == kNewTarget; }));
}

// In design mode a link to a Flash film plays it in the Flash viewer, and the film's own
// "quit" closes the viewer: the demo's film, in the book's folder of the design copy.
TEST(DemoCourseDesign, AFlashLinkPlaysItsFilmTillTheFilmQuits) {
    DemoRun run;
    run.copyDesignCopy();
    PageRun design(run);
    ASSERT_NE(design.page, nullptr);
    design.page->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U03L01"), 0, 0, true);
    ASSERT_EQ(design.page->context().currentPageCode, QStringLiteral("D0U03L01"));
    const std::vector<PageObject> pageLinks = links(design.objects());
    const auto flash = std::find_if(pageLinks.begin(), pageLinks.end(), [](const PageObject& o) {
        return coursedata::trimmedFieldText(o.text).endsWith(QStringLiteral(".swf"));
    });
    ASSERT_NE(flash, pageLinks.end());

    QStringList commands;
    std::optional<movies::FlashLack> lack;
    int result = -1;
    design.program().movieWindows().setShownHook([&](QWidget& window) {
        auto* viewer = qobject_cast<movies::FormFlashPlayer*>(&window);
        if (viewer == nullptr)
            return;
        lack = viewer->lack();
        QObject::connect(viewer, &movies::FormFlashPlayer::filmCommand,
                         [&](const QString& command) { commands << command; });
        QObject::connect(viewer, &QDialog::finished, [&](int how) { result = how; });
        // Should the film never quit, the test fails instead of waiting for ever.
        QTimer::singleShot(testsupport::PatientWaitMs * 3, viewer, &QDialog::reject);
    });
    // The viewer is modal: the click returns when it has closed.
    design.click(rectOf(*flash).center());
    EXPECT_EQ(lack, movies::FlashLack::None);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(commands, QStringList{QStringLiteral("quit")});
    EXPECT_EQ(design.page->context().currentPageCode, QStringLiteral("D0U03L01"));
    EXPECT_EQ(design.complaints(), QStringList());
}

// The developer's list starts the demo's edition and pack as the page editor when its "Design"
// box is ticked: Part One opens the demo book in the editor, on the design copy, without a
// complaint.
TEST(DemoCourseDesign, TheDeveloperListsDesignBoxOpensTheDemoBookInTheEditor) {
    DemoRun run;
    run.copyDesignCopy();
    // The demo's pack, as the list's pack buttons keep it.
    const QString registry = QStringLiteral("config/courseplayer/registry.ini");
    run.workspace.writeFile(registry, run.workspace.readFile(registry) +
                                          "[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\1010]\n"
                                          "Pack=6\n");
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    launcher::FormSelectProgram* list = startDeveloperList(program);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(core::getEditionIdByListIndex(kDemoListEntry), kEdition);
    QTest::mouseClick(&list->checkDesign(kDemoListEntry), Qt::LeftButton);
    ASSERT_TRUE(list->checkDesign(kDemoListEntry).isChecked());
    QTest::mouseClick(&list->cmdSelectProgram(kDemoListEntry), Qt::LeftButton);

    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    EXPECT_EQ(core::appState().edition.packNumber, 6);
    clickButton(startPage->buttonPush(0));
    player::FormMain* page = waitForPageWindow();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(core::appState().modes.designMode);
    EXPECT_EQ(page->context().currentPageCode, kUnitPage);
    EXPECT_TRUE(page->controls().picture1->isVisible());
    EXPECT_EQ(complaintsIn(boxes), QStringList());
}

}  // namespace
