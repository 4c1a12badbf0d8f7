#include "player/formmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>

#include "core/editions/makerwebsite.h"
#include "coursedata/bookmarks/bookmarks.h"
#include "coursedata/pageobjects/objectgeometry.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "desktop/browser/webbrowser.h"
#include "platform/files/winpath.h"
#include "player/actions/pageobjectactions.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/navigation/booknavigator.h"
#include "player/pagefilemodes.h"
#include "player/pagewindowopener.h"
#include "player/skins/programbitmaps.h"
#include "player/window/pagewindowkeys.h"
#include "player/window/toolpaneldrag.h"
#include "player/window/windowframe.h"
#include "quietparts.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/wheel/mousewheel.h"
#include "skins/windows/picturewidget.h"
#include "support/bookfixture.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/fixturelibrary.h"
#include "support/silentwaveaudio.h"
#include "support/waiting.h"

namespace {

using player::FormMain;

// The page window's neighbours and its page audio and object actions, recording what they are
// asked, in one list.
struct RecordingAudio : quietparts::QuietAudio {
    RecordingAudio(QStringList& log, const bool& keysReachSound) : calls(log), keys(keysReachSound) {}
    void loadSupportWindows() override { calls << "loadSupportWindows"; }
    void stopPageAudio() override { calls << "stopPageAudio"; }
    void closePageAudio() override { calls << "closePageAudio"; }
    void unloadSupportWindows() override { calls << "unloadSupportWindows"; }
    void requestRolePlayStop() override { calls << "requestRolePlayStop"; }
    void pauseOrPlayKey() override { calls << "pauseOrPlayKey"; }
    void stepKey(bool forward) override { calls << (forward ? "stepKey forward" : "stepKey back"); }
    bool soundAnswersKeys() const override { return keys; }
    QStringList& calls;
    const bool& keys;  // the page sound's device takes Space and the arrows
};

struct RecordingActions : player::PageObjectActions {
    explicit RecordingActions(QStringList& log) : calls(log) {}
    void mouseDown(int button, int, int x, int y) override {
        calls << QStringLiteral("mouseDown %1 %2 %3").arg(button).arg(x).arg(y);
    }
    void mouseOver(int index, int& oldIndex, int) override {
        calls << QStringLiteral("mouseOver %1 %2").arg(index).arg(oldIndex);
        oldIndex = index;
    }
    void unloadMessagePopups() override { calls << "unloadMessagePopups"; }
    QStringList& calls;
};

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

class FormMainTest : public BookFixture {
protected:
    void TearDown() override {
        form.reset();
        BookFixture::TearDown();
    }

    FormMain& open() {
        player::FormMainServices services{*paths, *settings, messages, *clips};
        services.bookmarks = bookmarks.get();
        quietparts::skin(services);
        services.makeAudio = [this](FormMain&) {
            return std::make_unique<RecordingAudio>(neighbours.calls, keysReachSound);
        };
        services.makeObjectActions = [this](FormMain&) {
            return std::make_unique<RecordingActions>(neighbours.calls);
        };
        form = std::make_unique<FormMain>(services, neighbours.neighbours());
        form->setDialogRunner([this](QDialog& dialog) {
            dialogs << dialog.windowTitle();
            return int(QDialog::Rejected);
        });
        form->showForCurrentBook();
        return *form;
    }

    // The standard book open in the active window, with the page sound on a device that takes
    // the keys (the wave device) and speech recognition on: where the window's keys act.
    void openForKeys() {
        keysReachSound = true;
        core::appState().edition.speechRecoEnabled = true;
        buildStandardBook();
        open();
        form->activateWindow();
        ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
    }

    player::PageWindowControls& c() { return form->controls(); }
    QString pageCode() const { return form->context().currentPageCode; }
    QStringList tabs() {
        QStringList captions;
        for (int i = 0; i < c().cmdTab.count(); ++i)
            if (c().cmdTab.at(i) != nullptr && !c().cmdTab.at(i)->isHidden())
                captions << c().cmdTab.at(i)->caption();
        return captions;
    }
    int pageButtons() {
        int shown = 0;
        for (int i = 0; i < c().cmdPageNumber.count(); ++i)
            shown += c().cmdPageNumber.at(i) != nullptr && !c().cmdPageNumber.at(i)->isHidden() ? 1 : 0;
        return shown;
    }
    int pressedTab() {
        for (int i = 0; i < c().cmdTab.count(); ++i)
            if (c().cmdTab.at(i) != nullptr && c().cmdTab.at(i)->value() == 1)
                return i;
        return -1;
    }
    int pressedPage() {
        for (int i = 0; i < c().cmdPageNumber.count(); ++i)
            if (c().cmdPageNumber.at(i) != nullptr && c().cmdPageNumber.at(i)->value() == 1)
                return i;
        return -1;
    }
    QColor surface(int x, int y) { return c().pictureMain->image().pixelColor(x, y); }
    static void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
    }
    int messagesShown(const QString& text) const { return messages.count(text); }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    std::unique_ptr<coursedata::Bookmarks> bookmarks;
    std::unique_ptr<FormMain> form;
    QStringList dialogs;
    bool keysReachSound = false;  // the page sound's device takes Space and the arrows
};

const QString kNotFound = QStringLiteral("Invalid Path Or File Not Found");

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
    c().cmdPageNumber.at(1)->mouseMove(0, 0, 3, 3);
    EXPECT_FALSE(c().pictureFarsi->isHidden());
    EXPECT_EQ(c().pictureFarsi->size(), QSize(170, 200 * 170 / 680));
    EXPECT_EQ(form->context().previewedPage, 1);
    c().pictureMain->mouseMove(0, 0, 10, 10);
    EXPECT_TRUE(c().pictureFarsi->isHidden());
    EXPECT_EQ(form->context().previewedPage, -1);

    // Pressing the button shows its page: the preview goes, and the pointer still resting on the
    // button does not bring it back over the page it showed.
    c().cmdPageNumber.at(1)->mouseMove(0, 0, 3, 3);
    ASSERT_FALSE(c().pictureFarsi->isHidden());
    click(c().cmdPageNumber.at(1));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_TRUE(c().pictureFarsi->isHidden());
    c().cmdPageNumber.at(1)->mouseMove(0, 0, 4, 4);
    EXPECT_TRUE(c().pictureFarsi->isHidden());
    // Another button's preview shows as before.
    c().cmdPageNumber.at(0)->mouseMove(0, 0, 3, 3);
    EXPECT_FALSE(c().pictureFarsi->isHidden());

    settings->setProgramFlag(QStringLiteral("OptionPagePreview"), true);
    c().pictureMain->mouseMove(0, 0, 10, 10);
    c().cmdPageNumber.at(1)->mouseMove(0, 0, 3, 3);
    EXPECT_TRUE(c().pictureFarsi->isHidden());
}

// The window sees its keys before its controls: a page button with the focus does not swallow
// them, a text box that types them keeps them, and F4 goes back to the start page.
TEST_F(FormMainTest, TheWindowsKeysReachItBeforeItsControls) {
    openForKeys();
    if (HasFatalFailure())
        return;
    const auto press = [this](QWidget* focus, Qt::Key key) {
        focus->setFocus();
        neighbours.calls.clear();
        QTest::keyClick(focus, key);
        return neighbours.calls;
    };
    QWidget* pageButton = c().cmdPageNumber.at(0);
    EXPECT_EQ(press(pageButton, Qt::Key_Space), QStringList{"pauseOrPlayKey"});
    EXPECT_EQ(press(pageButton, Qt::Key_Left), QStringList{"stepKey back"});
    EXPECT_EQ(press(pageButton, Qt::Key_Right), QStringList{"stepKey forward"});
    EXPECT_EQ(press(pageButton, Qt::Key_Escape), QStringList{"requestRolePlayStop"});
    EXPECT_EQ(press(pageButton, Qt::Key_Return), QStringList{});

    // The unit number box types a space; the open edit box keeps the audio keys from acting.
    c().textUnitNumber->show();
    EXPECT_EQ(press(c().textUnitNumber, Qt::Key_Space), QStringList{});
    EXPECT_EQ(c().textUnitNumber->text(), QStringLiteral(" "));
    c().textBox->show();
    EXPECT_EQ(press(pageButton, Qt::Key_Space), QStringList{});
    c().textBox->hide();
    // Without a page sound that takes the keys (the media player's), and without speech
    // recognition, those keys do nothing.
    keysReachSound = false;
    core::appState().edition.speechRecoEnabled = false;
    EXPECT_EQ(press(pageButton, Qt::Key_Space), QStringList{});
    EXPECT_EQ(press(pageButton, Qt::Key_Escape), QStringList{});

    // F4: the start page comes back and the window unloads.
    EXPECT_TRUE(press(pageButton, Qt::Key_F4).contains(QStringLiteral("pageWindowClosed")));
    EXPECT_FALSE(form->isVisible());
}

// Space, the arrows and Esc act whatever control has the focus; a box that types keeps the keys
// it types and edits with (Space, the arrows) and leaves Esc and F4 to the window, also the word
// search, a combo box that would open its list on F4.
TEST_F(FormMainTest, TheWindowsKeysActWhateverControlHasTheFocus) {
    keysReachSound = true;
    core::appState().edition.speechRecoEnabled = true;
    buildStandardBook();
    struct Row {
        const char* control;
        std::function<QWidget*(player::PageWindowControls&)> find;
        bool types;  // a box that types
    };
    const Row rows[] = {
        {"page button", [](player::PageWindowControls& c) { return c.cmdPageNumber.at(0); }, false},
        {"tab", [](player::PageWindowControls& c) { return c.cmdTab.at(0); }, false},
        {"push button", [](player::PageWindowControls& c) { return c.cmdNext; }, false},
        {"page list", [](player::PageWindowControls& c) { return c.comboPageNumber; }, false},
        {"scroll bar", [](player::PageWindowControls& c) { return c.hScroll1; }, false},
        {"unit number box", [](player::PageWindowControls& c) { return c.textUnitNumber; }, true},
        {"word search", [](player::PageWindowControls& c) { return c.textwordSearch; }, true},
        {"browser", [](player::PageWindowControls& c) { return c.webBrowser1; }, true},
    };
    const auto press = [this](QWidget* focus, Qt::Key key) {
        focus->setFocus();
        neighbours.calls.clear();
        QTest::keyClick(focus, key);
        return neighbours.calls;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        open();
        form->activateWindow();
        ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
        QWidget* focus = row.find(c());
        ASSERT_NE(focus, nullptr);
        focus->setFocusPolicy(Qt::StrongFocus);
        focus->show();
        const QStringList none;
        EXPECT_EQ(press(focus, Qt::Key_Space), row.types ? none : QStringList{"pauseOrPlayKey"});
        EXPECT_EQ(press(focus, Qt::Key_Left), row.types ? none : QStringList{"stepKey back"});
        EXPECT_EQ(press(focus, Qt::Key_Right), row.types ? none : QStringList{"stepKey forward"});
        EXPECT_EQ(press(focus, Qt::Key_Escape), QStringList{"requestRolePlayStop"});
        EXPECT_TRUE(press(focus, Qt::Key_F4).contains(QStringLiteral("pageWindowClosed")));
        EXPECT_FALSE(form->isVisible());
    }
}

// The window's keys by state: the audio keys with a page sound that takes them (the wave device)
// and the edit box closed, Esc with speech recognition, F4 always; in design mode every key goes
// on to the editor after the window's own action, which it keeps.
TEST(PageKeyStepsTest, EachKeyActsInItsStateAndReachesTheEditorInDesignMode) {
    using player::PageWindowKey;
    constexpr int Space = 32, Left = 37, Right = 39, Escape = 27, F1 = 112, F4 = 115, F8 = 119, KeyS = 83;
    struct Row {
        const char* state;
        player::PageKeyState keys;
        std::map<int, PageWindowKey> acts;  // the keys that act; every other does nothing
    };
    const Row rows[] = {
        {"media player",
         {false, false, true, false},
         {{Escape, PageWindowKey::StopRolePlay}, {F4, PageWindowKey::BackToStartPage}}},
        {"MCI",
         {false, true, false, false},
         {{Space, PageWindowKey::PauseOrPlay},
          {Left, PageWindowKey::StepBack},
          {Right, PageWindowKey::StepForward},
          {F4, PageWindowKey::BackToStartPage}}},
        {"MCI, edit box open",
         {true, true, true, false},
         {{Escape, PageWindowKey::StopRolePlay}, {F4, PageWindowKey::BackToStartPage}}},
    };
    for (const Row& row : rows) {
        for (const bool design : {false, true}) {
            player::PageKeyState state = row.keys;
            state.designMode = design;
            for (const int key : {Space, Left, Right, Escape, F1, F4, F8, KeyS}) {
                SCOPED_TRACE(QStringLiteral("%1%2, key %3")
                                 .arg(row.state, design ? ", design" : "")
                                 .arg(key)
                                 .toStdString());
                const auto acting = row.acts.find(key);
                const player::PageKeySteps steps = player::pageKeySteps(key, state);
                EXPECT_EQ(steps.window, acting == row.acts.end() ? PageWindowKey::None : acting->second);
                EXPECT_EQ(steps.toEditor, design);
            }
        }
    }
}

// In design mode the window's own keys act first and the page editor's keys after them, on
// the same press: F4 brings the start page back and then reaches the editor (which chooses the
// fourth speaker), Space pauses the sound and reaches it too. Outside design mode the editor
// hears no key.
TEST_F(FormMainTest, InDesignModeTheWindowsKeysActBeforeTheEditors) {
    keysReachSound = true;
    buildStandardBook();
    const auto press = [this](Qt::Key key) {
        QWidget* focus = c().cmdPageNumber.at(0);
        focus->setFocus();
        neighbours.calls.clear();
        QTest::keyClick(focus, key);
        return neighbours.calls;
    };
    for (const bool design : {false, true}) {
        SCOPED_TRACE(design ? "design mode" : "learner");
        core::appState().modes.designMode = design;
        open();
        form->activateWindow();
        ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
        const QStringList toEditor = design ? QStringList{"pageKeyEvent 32"} : QStringList{};
        EXPECT_EQ(press(Qt::Key_Space), QStringList{"pauseOrPlayKey"} + toEditor);
        const QStringList f4 = press(Qt::Key_F4);
        const qsizetype closed = f4.indexOf(QStringLiteral("pageWindowClosed"));
        const qsizetype editor = f4.indexOf(QStringLiteral("pageKeyEvent 115"));
        EXPECT_GE(closed, 0);
        EXPECT_EQ(editor >= 0, design);
        if (design) {
            EXPECT_LT(closed, editor);
        }
        EXPECT_FALSE(form->isVisible());
    }
    core::appState().modes.designMode = false;
}

// After typing a word in the word search the learner clicks the page, or a picture button:
// Space, the arrows and Esc are the window's again.
TEST_F(FormMainTest, AClickOnThePageTakesTheKeysBackFromTheWordBox) {
    openForKeys();
    if (HasFatalFailure())
        return;
    // A key goes where the window system sends it: to the widget with the focus, else the window.
    const auto press = [this](Qt::Key key) {
        neighbours.calls.clear();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form.get(), key);
        return neighbours.calls;
    };
    QWidget* wordBox = c().textwordSearch;
    wordBox->show();
    // The learner typed into the word search: the box has the keys.
    const auto typeIntoWordBox = [&] {
        wordBox->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(wordBox->hasFocus());
        EXPECT_EQ(press(Qt::Key_Space), QStringList{});  // typed into the box
    };
    struct Row {
        const char* clicked;
        std::function<QWidget*()> control;
    };
    const Row rows[] = {
        {"the page", [this] { return static_cast<QWidget*>(c().pictureMain); }},
        {"a page button", [this] { return static_cast<QWidget*>(c().cmdPageNumber.at(0)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicked);
        typeIntoWordBox();
        QWidget* control = row.control();
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
        EXPECT_EQ(press(Qt::Key_Space), QStringList{"pauseOrPlayKey"});
        EXPECT_EQ(press(Qt::Key_Right), QStringList{"stepKey forward"});
        EXPECT_EQ(press(Qt::Key_Escape), QStringList{"requestRolePlayStop"});
    }
}

// A control of the window that records the keys that reach it.
struct KeyProbe : QWidget {
    using QWidget::QWidget;
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
    QList<int> keys;
};

// Outside design mode the window cancels the keys and the typed characters it did not act on,
// except where answers are checked: there typed characters go on, and every key while the
// edit box is open. A box that types keeps what it types all the same.
TEST_F(FormMainTest, TheLearnersKeysAreCancelledOutsideDesignMode) {
    buildStandardBook();
    open();
    auto* probe = new KeyProbe(form.get());
    probe->setFocusPolicy(Qt::StrongFocus);
    probe->show();
    struct Row {
        const char* mode;
        bool design;
        bool answers;
        bool editBoxOpen;
        bool keyGoesOn;   // Down, which types nothing
        bool charGoesOn;  // "a"
    };
    const Row rows[] = {
        {"learner", false, false, false, false, false},
        {"learner, edit box open, no answers", false, false, true, false, false},
        {"learner, answers", false, true, false, false, true},
        {"learner, answers, edit box open", false, true, true, true, true},
        {"author", true, false, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        core::appState().modes.designMode = row.design;
        core::appState().edition.checkAnswerEnabled = row.answers;
        c().textBox->setVisible(row.editBoxOpen);
        probe->keys.clear();
        probe->setFocus();
        QTest::keyClick(probe, Qt::Key_Down);
        QTest::keyClick(probe, Qt::Key_A);
        EXPECT_EQ(probe->keys.contains(Qt::Key_Down), row.keyGoesOn);
        EXPECT_EQ(probe->keys.contains(Qt::Key_A), row.charGoesOn);
    }
    c().textBox->hide();
    core::appState().modes.designMode = false;
    core::appState().edition.checkAnswerEnabled = false;
    c().textUnitNumber->show();
    c().textUnitNumber->setFocus();
    QTest::keyClicks(c().textUnitNumber, QStringLiteral("12"));
    EXPECT_EQ(c().textUnitNumber->text(), QStringLiteral("12"));
}

TEST_F(FormMainTest, TheFrameDragsAndAnimates) {
    buildStandardBook();
    open();
    QPoint cursor;
    form->frame().setCursorSource([&cursor] { return cursor; });
    const QPoint start = form->pos();
    QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_TRUE(form->frame().dragging());
    cursor = start + QPoint(50, 20) + QPoint(30, 20);
    form->frame().timerMoveTick();
    EXPECT_EQ(form->pos(), start + QPoint(30, 20));
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_FALSE(form->frame().dragging());
    // The leftmost column starts no drag.
    QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(0, 20));
    EXPECT_FALSE(form->frame().dragging());
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(0, 20));

    QTest::mouseDClick(form.get(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(form->height(), 768);

    // The unit animation runs eleven ticks after a unit opens.
    EXPECT_TRUE(c().timerAnimation->isActive());
    for (int i = 0; i < 11; ++i)
        form->frame().timerAnimationTick();
    EXPECT_FALSE(c().timerAnimation->isActive());
    EXPECT_EQ(form->frame().animationStep(), 11);
    form->frame().formPaint();
    EXPECT_EQ(form->frame().animationStep(), 11);
}

TEST_F(FormMainTest, PicturesDrawnStraightOntoTheSurface) {
    QImage strip(32, 96, QImage::Format_RGB32);
    const QRgb frames[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                strip.setPixel(x, f * 32 + y, frames[f]);
    testsupport::FixtureLibrary library;
    library.addPicture(QStringLiteral("Icon"), testsupport::solidImage(32, 32, qRgb(9, 9, 9)))
        .addPicture(QStringLiteral("IconMove"), strip)
        .addPicture(QStringLiteral("IconDown"), testsupport::solidImage(32, 32, qRgb(200, 100, 0)))
        .addPicture(QStringLiteral("Mainform_Corvelle"), testsupport::solidImage(40, 20, qRgb(0, 128, 0)));
    core::appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("skin.dll")));
    ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);
    buildStandardBook();
    open();

    coursedata::PageObject icon;
    icon.picID = QStringLiteral("Icon");
    icon.picMove = QStringLiteral("IconMove");
    icon.left = 10;
    icon.top = 20;
    form->context().currentObject = icon;
    for (int tick = 0; tick < 4; ++tick) {
        form->frame().timerMoveAnimateTick();
        EXPECT_EQ(surface(15, 25).rgb(), frames[tick % 3]) << tick;
        EXPECT_EQ(form->frame().filmFrame(), (tick + 1) % 3);
    }
    // An invisible object plays no strip.
    form->context().currentObject.invisible = true;
    form->frame().timerMoveAnimateTick();
    EXPECT_EQ(form->frame().filmFrame(), 1);

    form->frame().timerAnimationTick();
    EXPECT_EQ(c().pictureAnimation->picture().size(), QSize(40, 20));

    // The pressed look of a sound button, on the surface only.
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 100, 0, true);
    coursedata::PageObject sound = icon;
    sound.type = static_cast<quint8>(coursedata::PageObjectType::Sound);
    sound.left = 150;
    sound.picDown = QStringLiteral("IconDown");
    form->context().document.setObjects({sound});
    form->display().mouseDown(-1, 0);
    EXPECT_EQ(surface(55, 25).rgb(), qRgb(200, 100, 0));
    EXPECT_NE(form->display().canvas().pictureTemp().pixel(155, 25), qRgb(200, 100, 0));
    form->display().bitbltPicture();
    EXPECT_NE(surface(55, 25).rgb(), qRgb(200, 100, 0));
}

TEST_F(FormMainTest, LeavingThePageSurfaceTakesTheHoverBack) {
    buildStandardBook();
    open();
    form->context().hoveredObject = 0;
    c().timerMoveAnimate->start();
    c().pictureMain->mouseLeft();
    EXPECT_EQ(neighbours.calls.last(), QStringLiteral("mouseOver -1 0"));
    EXPECT_EQ(form->context().hoveredObject, -1);
    EXPECT_FALSE(c().timerMoveAnimate->isActive());
}

TEST_F(FormMainTest, ClosingUnloadsInOrder) {
    buildStandardBook();
    open();
    neighbours.calls.clear();
    form->close();
    EXPECT_FALSE(form->context().pageWindowPrepared);
    EXPECT_EQ(neighbours.calls, (QStringList{"closePageAudio", "unloadMessagePopups", "unloadSupportWindows",
                                             "pageWindowClosed"}));
    EXPECT_TRUE(QFile::exists(workspace.filePath(QStringLiteral("program/Res/default/param1.def"))));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(c().timerAnimation->isActive());

    // Opened again by a book button, the window prepares itself anew.
    neighbours.calls.clear();
    core::appState().book.unitCode = QStringLiteral("UAA");
    core::appState().book.currentLessonPart = 1;
    form->showForCurrentBook();
    EXPECT_TRUE(form->context().pageWindowPrepared);
    EXPECT_EQ(pageCode(), QStringLiteral("D0UAAq01"));
    EXPECT_EQ(tabs(), (QStringList{"Start"}));
    // The controls of the design show again, the exit button among them.
    EXPECT_TRUE(c().buttonControl.at(0)->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(c().buttonUnitnavigator.at(2), nullptr);
    EXPECT_EQ(c().buttonUnitnavigator.at(2)->parentWidget(), form.get());
    EXPECT_FALSE(c().cmdTab.at(0)->size().isEmpty());
    click(c().buttonUnitnavigator.at(2));
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L01"));
    EXPECT_EQ(pageButtons(), 3);
}

TEST_F(FormMainTest, ASecondLoadOpensNoPage) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    const QSize size = form->size();
    form->formLoad();
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L02"));
    EXPECT_EQ(form->context().history.position(), -1);
    EXPECT_EQ(form->size(), size);
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U02L01.jpg"), 0, 0, true);
    EXPECT_EQ(form->context().history.entries(), (QStringList{"D0U02L01"}));
}

TEST_F(FormMainTest, BookmarkIconAndNameBox) {
    core::appState().edition.tagFileName = QStringLiteral("Book.tag");
    core::appState().edition.tagDatesFileName = QStringLiteral("BookDates.tag");
    bookmarks = std::make_unique<coursedata::Bookmarks>(*paths);
    workspace.makeFolder(QStringLiteral("disc/123.tzh/default"));
    ASSERT_FALSE(bookmarks->bookmarkFilePath().isEmpty());
    bookmarks->addBookmark(QStringLiteral("D0U01L02"), QStringLiteral("Boxes"), false);
    buildStandardBook();
    open();
    EXPECT_FALSE(c().imageTag->property("bookmarked").toBool());
    const auto showsIcon = [this](const char* name) {
        const QImage::Format format = QImage::Format_ARGB32;
        return c().imageTag->pixmap().toImage().convertToFormat(format) ==
               player::programIcon(QString::fromLatin1(name)).convertToFormat(format);
    };
    EXPECT_TRUE(showsIcon("Attach.gif"));
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    EXPECT_TRUE(c().imageTag->property("bookmarked").toBool());
    EXPECT_TRUE(showsIcon("AttachOk.gif"));
    QTest::mouseClick(c().imageTag, Qt::LeftButton);
    EXPECT_EQ(dialogs, (QStringList{"Input Text"}));
}

// The bookmark mark and "Show Tags" are offered only where the learner's bookmarks are kept:
// with a bookmark store, in an edition that names a bookmark file.
TEST_F(FormMainTest, TheBookmarkControlsShowWhereBookmarksAreKept) {
    buildStandardBook();
    struct Case {
        bool store;
        const char* bookmarkFile;
        bool shown;
    };
    for (const Case& k :
         {Case{false, "Book.tag", false}, Case{true, "", false}, Case{true, "Book.tag", true}}) {
        SCOPED_TRACE(testing::Message() << "store " << k.store << ", file \"" << k.bookmarkFile << '"');
        core::appState().edition.tagFileName = QString::fromLatin1(k.bookmarkFile);
        bookmarks = k.store ? std::make_unique<coursedata::Bookmarks>(*paths) : nullptr;
        open();
        EXPECT_EQ(c().imageTag->isVisible(), k.shown);
        EXPECT_EQ(c().cmdShowTags->isVisible(), k.shown);
        form.reset();
    }
}

// The bookmark list's go-to, through the page window's opener: the start page opens the
// bookmark's book, then the window loads again (no first page of its own) and opens the page.
TEST_F(FormMainTest, TheBookmarkListsGoToLoadsTheWindowAgainAndOpensThePage) {
    buildStandardBook();
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::skin(services);
    quietparts::audio(services);
    quietparts::objectActions(services);
    player::PageWindowOpener opener(services, neighbours.neighbours());
    const coursedata::BookmarkLaunch launch{0, coursedata::BookmarkLaunch::Menu::Parts, 1};
    opener.openBookmarkedPage(launch, QStringLiteral("D0U01L02"));
    EXPECT_TRUE(neighbours.calls.isEmpty()) << "no book was open";

    opener.showPageWindow();
    FormMain& window = *opener.pageWindow();
    window.setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L01"), 0, 0, true);
    neighbours.calls.clear();
    opener.openBookmarkedPage(launch, QStringLiteral("D0U02L01"));
    EXPECT_EQ(neighbours.calls.mid(0, 2), (QStringList{"openBookmarkedBook 0 1", "loadFormPopUp"}));
    EXPECT_EQ(window.context().currentPageCode, QStringLiteral("D0U02L01"));
    EXPECT_EQ(window.context().history.entries(), (QStringList{"D0U02L01"}));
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

TEST_F(FormMainTest, DesignModeShowsTheAuthorsLooseFiles) {
    core::AppState& s = core::appState();
    s.modes.designMode = true;
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/D0U01L01.jpg"),
                        jpeg(plainPicture(QStringLiteral("loose"))));
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/D0U01L02.htm"),
                        htmlPage(QStringLiteral("Loose page"), {}));
    workspace.writeFile(QStringLiteral("disc/123.tzh/D0/D0U01L03.jpg"), QByteArray("not a picture"));
    s.book.unitCode = QStringLiteral("U01");
    s.book.lessonParts[0].letter = QStringLiteral("L");  // the first page is D0U01L01
    open();
    EXPECT_FALSE(c().command2->isHidden());
    EXPECT_FALSE(c().cmdPrev->isHidden());
    EXPECT_EQ(pageCode(), QStringLiteral("D0U01L01"));
    EXPECT_EQ(c().pictureMain->tag(), QStringLiteral("D0U01L01.jpg"));
    EXPECT_TRUE(near(surface(10, 10), colourOf(QStringLiteral("loose"))));
    EXPECT_FALSE(c().checkCorrectAnswer->isHidden());
    click(c().cmdPageNumber.at(1));
    EXPECT_FALSE(c().webBrowser1->isHidden());
    EXPECT_TRUE(c().webBrowser1->toPlainText().contains(QStringLiteral("Loose page")));
    click(c().cmdPageNumber.at(2));
    EXPECT_EQ(messages.count(QStringLiteral("Error Loading File in FormMain->SetPagebutton")), 1);
}

}  // namespace

namespace {

// The page's surface follows the changes of its objects, whoever makes them.
TEST_F(FormMainTest, TheSurfaceFollowsChangesOfThePagesObjects) {
    buildStandardBook();
    open();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    ASSERT_TRUE(near(surface(70, 60), Qt::red));
    coursedata::PageDocument& document = form->document();
    document.changeObject(0, [](coursedata::PageObject& o) { o.backColor = 0x00FF00; });
    EXPECT_TRUE(near(surface(70, 60), Qt::green));
    document.appendObject(shape(150, 100, 200, 150, 0xFF0000));
    EXPECT_TRUE(near(surface(170, 120), Qt::blue));
    document.changeObject(1, [](coursedata::PageObject& o) { o.lock = true; });
    document.deleteLockedObjects();
    EXPECT_EQ(document.count(), 1);
    EXPECT_TRUE(near(surface(170, 120), colourOf(QStringLiteral("D0U01L02"))));
    EXPECT_TRUE(document.isModified());
}

}  // namespace

namespace {

// An editor that takes every press (as a grip of the current object would: the search then
// reaches no object), selects the object pressed and frames it in magenta, and takes Delete.
struct FramingEditor : testsupport::FakeNeighbours {
    bool pagePointerEvent(const contracts::PagePointerEvent& event) override {
        if (event.kind != contracts::PagePointerEvent::Kind::Press)
            return false;
        presses << event.page;
        selected = objectAt(editorHost->page.document(), event.page);
        editorHost->view.updateOverlay();
        return true;
    }
    bool pageKeyEvent(const contracts::PageKeyEvent& event) override {
        keys << event.keyCode;
        return event.keyCode == 46;
    }
    void paintOverlay(QPainter& painter) override {
        if (selected < 0)
            return;
        painter.setPen(QPen(Qt::magenta, 1));
        painter.setBrush(Qt::NoBrush);
        const coursedata::ObjectBounds b = coursedata::boundsOf(editorHost->page.document().at(selected));
        painter.drawRect(QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
    }
    // The first object whose shape holds the page point, -1 none.
    static int objectAt(const coursedata::PageDocument& document, QPoint page) {
        for (int i = 0; i < document.count(); ++i) {
            const coursedata::PageObject& o = document.at(i);
            if (coursedata::isPointInObject(page.x(), page.y(), coursedata::boundsOf(o), o.type))
                return i;
        }
        return -1;
    }

    int selected = -1;
    QList<QPoint> presses;
    QList<int> keys;
};

class EditorRoomTest : public FormMainTest {
protected:
    QColor shown(int x, int y) { return c().pictureMain->grab().toImage().pixelColor(x, y); }
    FramingEditor editor;
};

// The page window's pointer hands the editor its step of a press, in page pixels. In design
// mode, switched on while the window is open, the editor's frame is painted above the page
// without entering it and the window's keys reach the editor first; switched off, the frame is
// gone.
TEST_F(EditorRoomTest, TheEditorTakesThePressAndFramesTheObjectInDesignMode) {
    buildStandardBook();
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::skin(services);
    quietparts::audio(services);
    form = std::make_unique<FormMain>(services, editor.neighbours());
    form->showForCurrentBook();
    form->setCurrentUnitLessonPartAndPage(QStringLiteral("D0U01L02"), 0, 0, true);
    ASSERT_EQ(editor.editorHost != nullptr, true);

    form->setDesignMode(true);
    EXPECT_TRUE(editor.calls.contains(QStringLiteral("designModeChanged 1")));
    QTest::mouseClick(c().pictureMain, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(editor.selected, 0);
    EXPECT_EQ(editor.presses, QList<QPoint>{QPoint(50, 50)});
    EXPECT_TRUE(near(shown(20, 30), Qt::magenta));     // the frame's corner
    EXPECT_TRUE(near(shown(20, 60), Qt::magenta));     // its left edge
    EXPECT_TRUE(near(shown(70, 60), Qt::red));         // the object inside it
    EXPECT_FALSE(near(surface(20, 60), Qt::magenta));  // the page itself holds no frame

    QTest::keyClick(form.get(), Qt::Key_Delete);
    EXPECT_EQ(editor.keys.value(0), 46);

    form->setDesignMode(false);
    EXPECT_FALSE(near(shown(20, 30), Qt::magenta));
    form.reset();
    EXPECT_EQ(editor.editorHost, nullptr);  // the window took its leave of the editor
}

// An editor that notes the author's controls the window hands it.
struct ControlsEditor : testsupport::FakeNeighbours {
    void authorButtonClicked(contracts::AuthorButton button) override { buttons << button; }
    void paletteToolClicked(int index) override { paletteTools << index; }
    QList<contracts::AuthorButton> buttons;
    QList<int> paletteTools;
};

// The room hands the editor each of the author's buttons and boxes of the window as its author
// button, and each tool of the authoring panel by its index.
TEST_F(FormMainTest, TheAuthorsControlsReachTheEditor) {
    buildStandardBook();
    ControlsEditor editor;
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::skin(services);
    quietparts::audio(services);
    form = std::make_unique<FormMain>(services, editor.neighbours());
    form->showForCurrentBook();
    using B = contracts::AuthorButton;
    const std::pair<QAbstractButton*, B> rows[] = {
        {c().cmdSave, B::Save},
        {c().cmdControlProps, B::ControlProps},
        {c().cmdDelExtraControls, B::DelExtraControls},
        {c().cmdConvertTextToTextbox, B::ConvertTextToTextBox},
        {c().checkReadonly, B::ReadOnly},
        {c().checkInfo, B::Info},
        {c().cmdSpell, B::SpellCheck},
        {c().cmdCheckLinkedScripts, B::CheckLinkedScripts},
        {c().cmdLinkedScriptGoftari, B::LinkedScriptGoftari},
    };
    for (const auto& [control, button] : rows) {
        SCOPED_TRACE(control->objectName().toStdString());
        editor.buttons.clear();
        control->click();
        EXPECT_EQ(editor.buttons, QList<B>{button});
    }
    QList<int> every;
    for (int i = 0; i < c().cmdObject.count(); ++i) {
        if (QPushButton* tool = c().cmdObject.at(i)) {
            tool->click();
            every << i;
        }
    }
    ASSERT_FALSE(every.isEmpty());
    EXPECT_EQ(editor.paletteTools, every);
    form.reset();  // before the editor it works with
}

TEST(ToolPanelDragTest, ThePanelDragStartsRightOfItsLeftEdge) {
    player::ToolPanelDrag drag;
    EXPECT_EQ(drag.move({10, 10}), std::nullopt);
    drag.press({0, 30});
    EXPECT_EQ(drag.move({10, 10}), std::nullopt);
    drag.press({5, 30});
    EXPECT_EQ(drag.move({12, 20}), QPoint(7, -10));
    drag.release();
    EXPECT_EQ(drag.move({12, 20}), std::nullopt);
}

}  // namespace
