// The page window over a book: opening it, turning its pages and what it shows of them.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>

#include "core/editions/makerwebsite.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "desktop/browser/webbrowser.h"
#include "formmainfixture.h"
#include "platform/files/winpath.h"
#include "player/display/pagedisplay.h"
#include "player/navigation/booknavigator.h"
#include "player/pagefilemodes.h"
#include "player/pagewindowopener.h"
#include "player/skins/programbitmaps.h"
#include "player/window/pagewindowkeys.h"
#include "player/window/toolpaneldrag.h"
#include "player/window/windowframe.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/wheel/mousewheel.h"
#include "support/fixturelibrary.h"

namespace {

using namespace formmaintest;
using player::FormMain;

TEST_F(FormMainTest, OpensTheBookAtItsFirstPage) {
    buildStandardBook();
    FormMain& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.context().pageWindowPrepared);
    EXPECT_EQ(pageCode(), QStringLiteral("D0UAAq01"));
    EXPECT_EQ(c().pictureMain->tag(), QStringLiteral("D0UAAq01"));
    EXPECT_EQ(tabs(), (QStringList{"Start"}));
    EXPECT_EQ(pageButtons(), 1);
    EXPECT_EQ(pressedPage(), 0);
    EXPECT_EQ(c().label1->text(), QStringLiteral("Unit Page"));
    EXPECT_EQ(window.context().history.entries(), (QStringList{"D0UAAq01"}));
    EXPECT_TRUE(c().checkCorrectAnswer->isHidden());
    EXPECT_EQ(window.display().canvas().size(), SmallPicture);
    EXPECT_FALSE(c().hScroll1->isEnabled());
    EXPECT_FALSE(c().vScroll1->isEnabled());
    EXPECT_TRUE(near(surface(10, 10), colourOf(QStringLiteral("D0UAAq01"))));
    EXPECT_EQ(window.context().buttonGap, 5);
    EXPECT_EQ(neighbours.calls.mid(0, 2), (QStringList{"loadFormPopUp", "loadSupportWindows"}));
    EXPECT_EQ(neighbours.calls.last(), QStringLiteral("unloadFormSelectBook"));
    EXPECT_TRUE(messages.shown.empty());
    // The picture index holds the main index's pages, then the update index's.
    EXPECT_EQ(window.context().pictureIndex.size(), 11);
}

TEST_F(FormMainTest, PagesThroughTheBook) {
    buildStandardBook();
    open();

    // Next unit: the first page of unit 1, a picture larger than the page surface.
    click(c().buttonUnitnavigator.at(2));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L01"));
    EXPECT_EQ(tabs(), (QStringList{"Lesson", "Activities", "Grammar"}));
    EXPECT_EQ(pageButtons(), 3);
    EXPECT_EQ(c().label1->text(), QStringLiteral("Unit 01"));
    EXPECT_EQ(pressedTab(), 0);
    EXPECT_EQ(pressedPage(), 0);
    EXPECT_TRUE(c().hScroll1->isEnabled());
    EXPECT_EQ(c().hScroll1->max(), LargePicture.width() - c().pictureMain->width());
    EXPECT_EQ(c().vScroll1->max(), LargePicture.height() - c().pictureMain->height());
    EXPECT_EQ(c().hScroll1->value(), 0);
    EXPECT_TRUE(near(surface(150, 150), blockColour(1, 1)));
    EXPECT_EQ(c().cmdTab.at(1)->x(), c().cmdTab.at(0)->x() + c().cmdTab.at(1)->width() + 5);

    // A page button: the page's object is painted over its picture.
    click(c().cmdPageNumber.at(1));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_EQ(pressedPage(), 1);
    EXPECT_EQ(form->context().document.objects().size(), 1u);
    EXPECT_TRUE(near(surface(70, 60), Qt::red));
    EXPECT_TRUE(near(surface(200, 150), colourOf(QStringLiteral("D0U01L02"))));
    EXPECT_FALSE(c().hScroll1->isEnabled());
    EXPECT_TRUE(c().checkCorrectAnswer->isHidden());

    // The page with correct answers shows the Check Answers button.
    click(c().cmdPageNumber.at(2));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L03"));
    EXPECT_FALSE(c().checkCorrectAnswer->isHidden());

    // A tab.
    click(c().cmdTab.at(1));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01A01"));
    EXPECT_EQ(pressedTab(), 1);
    EXPECT_EQ(pageButtons(), 1);
    EXPECT_TRUE(near(surface(5, 5), colourOf(QStringLiteral("D0U01A01"))));

    // Back and forward through the history.
    c().cmdPrev->click();
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L03"));
    EXPECT_EQ(tabs(), (QStringList{"Lesson", "Activities", "Grammar"}));
    EXPECT_EQ(pressedTab(), 0);
    EXPECT_EQ(pressedPage(), 2);
    c().cmdNext->click();
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01A01"));
    EXPECT_EQ(form->context().history.entries(),
              (QStringList{"D0UAAq01", "D0U01L01", "D0U01L02", "D0U01L03", "D0U01A01"}));

    // A typed unit number.
    c().textUnitNumber->setText(QStringLiteral("3"));
    QTest::keyClick(c().textUnitNumber, Qt::Key_Return);
    EXPECT_EQ(pageCode(), QStringLiteral("D0U03L01"));
    EXPECT_EQ(c().label1->text(), QStringLiteral("Unit 03"));
    EXPECT_EQ(pageButtons(), 2);  // L02 comes from the update index

    // Previous unit, then the unit page.
    click(c().buttonUnitnavigator.at(0));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U02L01"));
    click(c().buttonUnitnavigator.at(1));
    EXPECT_EQ(pageCode(), QStringLiteral("D0UAAq01"));
    EXPECT_EQ(c().label1->text(), QStringLiteral("Unit Page"));
    EXPECT_TRUE(messages.shown.empty());
}

// What the window paints, not only what the surface holds: each page turn shows the new page
// with its objects over it, white where a small page does not reach, at the scroll position,
// and a turn back shows the page and its objects again.
TEST_F(FormMainTest, TheWindowPaintsEachTurnedPageWithItsObjects) {
    buildStandardBook();
    open();
    const auto painted = [this](int x, int y) { return c().pictureMain->grab().toImage().pixelColor(x, y); };
    const QString withObject = QStringLiteral("D0U01L02");
    struct Step {
        QString page;
        int hScroll;
        int vScroll;
        QPoint at;
        QColor expected;
    };
    const Step steps[] = {
        {QStringLiteral("D0U01L01"), 0, 0, {150, 150}, blockColour(1, 1)},
        {withObject, 0, 0, {70, 60}, Qt::red},
        {withObject, 0, 0, {200, 150}, colourOf(withObject)},
        {withObject, 0, 0, {SmallPicture.width() + 20, 20}, Qt::white},
        {QStringLiteral("D0U01A01"), 0, 0, {70, 60}, colourOf(QStringLiteral("D0U01A01"))},
        {QStringLiteral("D0U01L01"), 100, 40, {5, 65}, blockColour(1, 1)},
        {withObject, 0, 0, {70, 60}, Qt::red},
    };
    for (const Step& step : steps) {
        form->setCurrentUnitLessonPartAndPage(step.page, step.hScroll, step.vScroll, true);
        ASSERT_EQ(pageCode(), step.page);
        EXPECT_TRUE(near(painted(step.at.x(), step.at.y()), step.expected))
            << step.page.toStdString() << " at " << step.at.x() << "," << step.at.y();
        // The surface's own picture, for those that draw on it, holds what the window shows.
        EXPECT_EQ(surface(step.at.x(), step.at.y()), painted(step.at.x(), step.at.y()));
    }
}

// The page buttons a lesson part shares with the part before are kept rather than built again,
// and those it lacks are set aside for the next longer part: between parts of three pages and of
// one, each tab shows its own number of buttons with their captions, exactly one pressed, the
// buttons out of use are not in the row, and a kept or returned button opens its own page.
TEST_F(FormMainTest, PageButtonsKeptAcrossLessonPartsShowTheirOwnState) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L03"), 0, 0, true);
    const QPointer<skins::Button> third = c().cmdPageNumber.at(2);
    ASSERT_NE(third, nullptr);
    const auto shownButtons = [this] {
        QStringList captions;
        int pressed = 0;
        for (int i = 0; i < c().cmdPageNumber.count(); ++i) {
            const skins::Button* button = c().cmdPageNumber.at(i);
            if (button == nullptr || button->isHidden())
                continue;
            captions << button->caption();
            pressed += button->value() == 1 ? 1 : 0;
        }
        return std::pair(captions, pressed);
    };
    struct Step {
        std::function<void()> press;
        QString page;
        QStringList captions;
        int pressedButton;
    };
    const Step steps[] = {
        {[this] { click(c().cmdTab.at(1)); }, QStringLiteral("D0U01A01"), {"1"}, 0},
        {[this] { click(c().cmdTab.at(0)); }, QStringLiteral("D0U01L01"), {"1", "2", "3"}, 0},
        {[this] { click(c().cmdPageNumber.at(2)); }, QStringLiteral("D0U01L03"), {"1", "2", "3"}, 2},
        {[this] { click(c().cmdTab.at(1)); }, QStringLiteral("D0U01A01"), {"1"}, 0},
        {[this] { click(c().cmdTab.at(0)); }, QStringLiteral("D0U01L01"), {"1", "2", "3"}, 0},
        {[this] { click(c().cmdPageNumber.at(1)); }, QStringLiteral("D0U01L02"), {"1", "2", "3"}, 1},
    };
    for (const Step& step : steps) {
        step.press();
        EXPECT_EQ(pageCode(), step.page);
        const auto [captions, pressed] = shownButtons();
        EXPECT_EQ(captions, step.captions) << step.page.toStdString();
        EXPECT_EQ(pressed, 1) << step.page.toStdString();
        EXPECT_EQ(pressedPage(), step.pressedButton) << step.page.toStdString();
        EXPECT_EQ(c().cmdPageNumber.count(), step.captions.size()) << step.page.toStdString();
    }
    EXPECT_EQ(c().cmdPageNumber.at(2), third.data());
}

// Picture pages are found through the picture index the window read when it opened: a page
// turn does not read the index file again.
TEST_F(FormMainTest, PicturePagesAreFoundThroughTheIndexInMemory) {
    buildStandardBook();
    open();
    ASSERT_TRUE(QFile::remove(workspace.filePath(QStringLiteral("disc/123.tzh/D0/Index.IDX"))));
    click(c().buttonUnitnavigator.at(2));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L01"));
    EXPECT_TRUE(near(surface(150, 150), blockColour(1, 1)));
    click(c().cmdPageNumber.at(1));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_TRUE(near(surface(200, 150), colourOf(QStringLiteral("D0U01L02"))));
    EXPECT_TRUE(messages.shown.empty());
}

// A page turn reads the page's picture and object files out of the archives into memory and
// writes no file: with a temp folder that cannot exist (its path runs through a file) every page
// still shows, with exactly the pixels its JPEG decodes to, its objects, and the learner's
// answer file made from the correct answers.
TEST_F(FormMainTest, PageTurnsNeedNoTempFolder) {
    core::appState().edition.checkAnswerEnabled = true;
    buildStandardBook();
    open();
    workspace.writeFile(QStringLiteral("blocked"), "a file where the temp folder's parent should be");
    core::appState().paths.tempFolder = workspace.folderText() + QStringLiteral("blocked/temp/");
    const struct {
        const char* page;
        size_t objects;
    } turns[] = {{"D0U01L01", 0}, {"D0U01L02", 1}, {"D0U01L03", 0}, {"D0U01A01", 0}, {"D0U01L02", 1}};
    for (const auto& turn : turns) {
        const QString page = QString::fromLatin1(turn.page);
        SCOPED_TRACE(turn.page);
        form->setCurrentUnitLessonPartAndPage(page, 0, 0, true);
        ASSERT_EQ(pageCode(), page);
        const QImage decoded(
            workspace.filePath(QStringLiteral("source/book/") + page + QStringLiteral(".jpg")));
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(form->display().canvas().pagePicture().convertToFormat(QImage::Format_RGB32),
                  decoded.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(form->context().document.objects().size(), turn.objects);
    }
    EXPECT_TRUE(QFileInfo::exists(workspace.filePath(QStringLiteral("program/Res/default/D0U01L03.Cav"))));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormMainTest, ScrollBarsAndWheelMoveTheVisiblePart) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 100, 40, true);
    EXPECT_EQ(c().hScroll1->value(), 100);
    EXPECT_EQ(c().vScroll1->value(), 40);
    EXPECT_TRUE(near(surface(5, 65), blockColour(1, 1)));
    EXPECT_TRUE(near(surface(5, 55), blockColour(1, 0)));

    // One wheel step down moves 5 x the small change (10).
    c().mouseWheel1->mouseWheel(-1);
    EXPECT_EQ(c().vScroll1->value(), 90);
    EXPECT_EQ(c().textVscrollValue->text(), QStringLiteral("90"));
    EXPECT_TRUE(near(surface(5, 15), blockColour(1, 1)));
    c().mouseWheel1->mouseWheel(1);
    EXPECT_EQ(c().vScroll1->value(), 40);
    c().hScroll1->setValue(210);
    EXPECT_TRUE(near(surface(0, 80), blockColour(2, 1)));
    // The range stops at the end of the page.
    c().hScroll1->setValue(1000);
    EXPECT_EQ(c().hScroll1->value(), c().hScroll1->max());
}

TEST_F(FormMainTest, AnHtmlLessonPartShowsItsPageAndFollowsItsLinks) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    click(c().cmdTab.at(2));      // Grammar
    EXPECT_EQ(pageButtons(), 2);  // G01 from the archive, G02 from the update pair
    EXPECT_FALSE(c().webBrowser1->isHidden());
    EXPECT_TRUE(c().pictureMain->isHidden());
    EXPECT_TRUE(c().hScroll1->isHidden());
    EXPECT_TRUE(c().vScroll1->isHidden());
    EXPECT_EQ(c().webBrowser1->geometry(), QRect(c().pictureMain->pos(), QSize(699, 432)));
    EXPECT_TRUE(c().webBrowser1->toPlainText().contains(QStringLiteral("Grammar one")));
    EXPECT_TRUE(c().pictureMain->tag().isEmpty() || c().pictureMain->tag() == QStringLiteral("D0U01L01"));

    // The page got the course's background picture, with CR LF line ends.
    const QByteArray page = workspace.readFile(QStringLiteral("temp/Temp134~2.htm"));
    const QString background =
        platform::resolvePath(paths->filePath(QStringLiteral("file.jpg"), {.courseData = true}))
            .toHtmlEscaped();
    EXPECT_TRUE(page.contains("<body  background = '" + background.toUtf8() + "'  bgcolor=white>\r\n"))
        << page.toStdString();
    EXPECT_FALSE(page.contains("\n\r"));

    // A "_GO" link opens its page; the browser itself does not follow it.
    c().webBrowser1->anchorClicked(QUrl(QStringLiteral("D0U02L02_GO")));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U02L02"));
    EXPECT_FALSE(c().pictureMain->isHidden());
    EXPECT_TRUE(c().webBrowser1->isHidden());
    EXPECT_TRUE(near(surface(5, 5), colourOf(QStringLiteral("D0U02L02"))));

    // Back to the HTML page, then its "_Back" link.
    c().cmdPrev->click();
    EXPECT_FALSE(c().webBrowser1->isHidden());
    EXPECT_EQ(form->context().history.position(), 2);
    c().webBrowser1->anchorClicked(QUrl(QStringLiteral("Page_Back")));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L01"));
    EXPECT_EQ(form->context().history.position(), 1);

    // The page that only the update pair holds.
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01G02"), 0, 0, true);
    EXPECT_TRUE(c().webBrowser1->toPlainText().contains(QStringLiteral("Grammar two")));
    EXPECT_TRUE(messages.shown.empty());
}

// The online page: the second browser shows the maker's online training site in place of the
// page, and only the first visit navigates it; a later visit finds the page where it was left.
TEST_F(FormMainTest, TheOnlinePageIsNavigatedOnce) {
    buildStandardBook();
    open();
    desktop::WebBrowser* online = c().webBrowser2;
    form->display().setOnlinePage();
    EXPECT_FALSE(online->isHidden());
    EXPECT_TRUE(online->showsWebPage());
    EXPECT_EQ(online->locationName(), core::makerWebSite());
    EXPECT_EQ(online->tag(), QStringLiteral("Ok"));
    EXPECT_EQ(online->geometry(), QRect(c().pictureMain->pos(), QSize(699, 432)));
    EXPECT_TRUE(c().pictureMain->isHidden());
    EXPECT_TRUE(c().pictureMain->tag().isEmpty());
    EXPECT_TRUE(c().webBrowser1->isHidden());
    EXPECT_TRUE(c().vScroll1->isHidden());

    const QString elsewhere = workspace.writeFile(QStringLiteral("elsewhere.htm"), "<p>Elsewhere</p>");
    online->navigate(elsewhere);
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    EXPECT_TRUE(online->isHidden());
    form->display().setOnlinePage();
    EXPECT_FALSE(online->isHidden());
    EXPECT_EQ(online->locationName(), elsewhere);
}

TEST_F(FormMainTest, MissingPagesAreReportedOnce) {
    buildStandardBook();
    open();
    // A picture page only the update pair holds: picture pages come from the book's archive.
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U03L02"), 0, 0, true);
    EXPECT_EQ(messagesShown(kNotFound), 1);
    EXPECT_EQ(c().pictureMain->tag(), QStringLiteral("D0U03L02"));
    EXPECT_EQ(form->display().canvas().size(), c().pictureMain->size());
    EXPECT_EQ(surface(10, 10), QColor(Qt::white));
    // An HTML page neither archive holds.
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01G09"), 0, 0, true);
    EXPECT_EQ(messagesShown(kNotFound), 2);
    EXPECT_TRUE(c().webBrowser1->toPlainText().isEmpty());
}

// The learner's folder came with a save marker of a page that names a file outside the folder.
// The page shows, the file outside stays as it was, and the learner is told of the save that was
// set aside once, however often the page is shown.
TEST_F(FormMainTest, ASaveOfThePageThatWasSetAsideIsToldOnce) {
    buildStandardBook();
    const QString outside = workspace.writeFile(QStringLiteral("outside/victim.txt"), "victim");
    workspace.writeFile(QStringLiteral("outside/.staged.victim.txt"), "planted");
    workspace.writeFile(QStringLiteral("program/Res/default/.D0U01L02.save-marker"),
                        R"({"state": "committed", "files": [")" + outside.toUtf8() + R"("]})");
    open();
    click(c().buttonUnitnavigator.at(2));
    click(c().cmdPageNumber.at(1));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_EQ(form->context().document.objects().size(), 1u);
    click(c().cmdPageNumber.at(0));
    click(c().cmdPageNumber.at(1));
    const QString told = QStringLiteral(
                             "An earlier save of the page D0U01L02 could not be completed. "
                             "It was set aside in:\n") +
                         workspace.filePath(QStringLiteral("program/Res/default"));
    EXPECT_EQ(messagesShown(told), 1);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(workspace.readFile(QStringLiteral("outside/victim.txt")), QByteArray("victim"));
    EXPECT_EQ(workspace.readFile(QStringLiteral("outside/.staged.victim.txt")), QByteArray("planted"));
}

// The page window reads and saves its page's files in the mode and the edition the program
// runs: design mode, the edition's answer check, the product-line packs.
TEST_F(FormMainTest, ThePagesFilesAreReadInTheProgramsModeAndEdition) {
    using coursedata::PageFileModes;
    struct Row {
        const char* what;
        qint32 edition;
        qint16 pack;
        bool design;
        bool checkAnswers;
        PageFileModes modes;
    };
    const Row rows[] = {
        {"a learner", 1, 0, false, false, {}},
        {"an author", 1, 0, true, false, {.designMode = true}},
        {"answers checked", 1, 0, false, true, {.checkAnswers = true}},
        {"a product-line pack", 10, 6, false, false, {.productLine = true}},
        {"an author of the all-in-one pack", 10, 11, true, true, {true, true, true}},
        {"another pack of the multi-pack edition", 10, 5, false, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::setEdition(row.edition, row.pack);
        core::appState().modes.designMode = row.design;
        core::appState().edition.checkAnswerEnabled = row.checkAnswers;
        EXPECT_EQ(player::pageFileModesFromAppState(), row.modes);
    }
}

TEST_F(FormMainTest, ABookWithoutIndexSaysSoOnce) {
    open();
    EXPECT_EQ(messagesShown(kNotFound), 1);
    EXPECT_TRUE(tabs().isEmpty());
    EXPECT_EQ(pageButtons(), 0);
    EXPECT_TRUE(form->context().pictureIndex.isEmpty());
}

TEST_F(FormMainTest, TransitionsRevealTheBarePage) {
    settings->setProgramFlag(QStringLiteral("Transition"), false);
    buildStandardBook();
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::skin(services);
    quietparts::audio(services);
    quietparts::objectActions(services);
    form = std::make_unique<FormMain>(services, neighbours.neighbours());
    form->setTransitionDelay(0);
    form->setRandomSource([](int) { return 4; });
    form->showForCurrentBook();
    EXPECT_EQ(form->display().lastTransitionEffect(), 5);
    EXPECT_TRUE(near(surface(10, 10), colourOf(QStringLiteral("D0UAAq01"))));
    settings->setProgramFlag(QStringLiteral("Transition"), true);
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    EXPECT_EQ(form->display().lastTransitionEffect(), 0);
}

TEST_F(FormMainTest, PagePreviewOnAPageButton) {
    buildStandardBook();
    settings->setProgramSetting(QStringLiteral("PagePrevPrecent"), QStringLiteral("50"));
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    c().cmdPageNumber.at(1)->mouseMove(Qt::NoButton, Qt::NoModifier, 3, 3);
    EXPECT_FALSE(c().pictureFarsi->isHidden());
    EXPECT_EQ(c().pictureFarsi->size(), QSize(170, 200 * 170 / 680));
    EXPECT_EQ(form->context().previewedPage, 1);
    c().pictureMain->mouseMove(Qt::NoButton, Qt::NoModifier, 10, 10);
    EXPECT_TRUE(c().pictureFarsi->isHidden());
    EXPECT_EQ(form->context().previewedPage, -1);

    // Pressing the button shows its page: the preview goes, and the pointer still resting on the
    // button does not bring it back over the page it showed.
    c().cmdPageNumber.at(1)->mouseMove(Qt::NoButton, Qt::NoModifier, 3, 3);
    ASSERT_FALSE(c().pictureFarsi->isHidden());
    click(c().cmdPageNumber.at(1));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_TRUE(c().pictureFarsi->isHidden());
    c().cmdPageNumber.at(1)->mouseMove(Qt::NoButton, Qt::NoModifier, 4, 4);
    EXPECT_TRUE(c().pictureFarsi->isHidden());
    // Another button's preview shows as before.
    c().cmdPageNumber.at(0)->mouseMove(Qt::NoButton, Qt::NoModifier, 3, 3);
    EXPECT_FALSE(c().pictureFarsi->isHidden());

    settings->setProgramFlag(QStringLiteral("OptionPagePreview"), true);
    c().pictureMain->mouseMove(Qt::NoButton, Qt::NoModifier, 10, 10);
    c().cmdPageNumber.at(1)->mouseMove(Qt::NoButton, Qt::NoModifier, 3, 3);
    EXPECT_TRUE(c().pictureFarsi->isHidden());
}

TEST_F(FormMainTest, ABookWithOnePageDigitOpensAtItsOwnCodes) {
    core::appState().book.pageDigits = 1;
    buildBook({{QStringLiteral("D0UAAq1.jpg"), jpeg(plainPicture(QStringLiteral("D0UAAq1")))},
               {QStringLiteral("D0U01L1.jpg"), jpeg(plainPicture(QStringLiteral("D0U01L1")))}});
    open();
    EXPECT_EQ(pageCode(), QStringLiteral("D0UAAq1"));
    EXPECT_TRUE(near(surface(10, 10), colourOf(QStringLiteral("D0UAAq1"))));
    click(c().buttonUnitnavigator.at(2));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L1"));
    EXPECT_EQ(form->context().history.entries(), (QStringList{"D0UAAq1", "D0U01L1"}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormMainTest, TheLargeLayout) {
    core::appState().edition.largeScreen = 1;
    buildStandardBook();
    open();
    EXPECT_EQ(form->size(), QSize(1024, 768));
    EXPECT_EQ(c().pictureMain->size(), QSize(908, 562));
    EXPECT_EQ(c().label1->x(), (1024 - c().label1->width()) / 2);
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01G01"), 0, 0, true);
    EXPECT_EQ(c().webBrowser1->size(), QSize(920, 580));
}

}  // namespace
