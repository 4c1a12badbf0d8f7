#include "launcher/startpage/formselectbook.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <set>

#include "core/editions/makerwebsite.h"
#include "core/startup/programcaption.h"
#include "coursedata/persian/persianshaper.h"
#include "coursedata/persianfixture.h"
#include "launcher/startpage/persiantypingbox.h"
#include "launcherfixture.h"
#include "platform/winlib/resourcelibrary.h"
#include "skins/button/button.h"
#include "skins/controls/controltimer.h"
#include "startpages/formselectbookfixture.h"
#include "startpages/startpagelibrary.h"
#include "startpages/startpageskin.h"
#include "support/waiting.h"

using core::appState;
using testsupport::waitFor;

using launchertest::FormSelectBookTest;
using launchertest::kExitQuestion;
using launchertest::kTutorialQuestion;

namespace {

// Edition 1 in a window of the background's size (its elements are checked against their
// skin rows with every other page's, in tests/startpages): the workbook box changing its
// picture, the media path and settings buttons of the window's own design.
TEST_F(FormSelectBookTest, DressesEditionOne) {
    start(1, 0);
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->buttonPushElements().size(), 11);
    EXPECT_EQ(form->size(), QSize(800, 600));
    EXPECT_EQ(form->picture().size(), QSize(800, 600));
    EXPECT_TRUE(form->pictureBackground().picture().isNull());
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(appState().buttonPaintOffset, -1);
    if (const auto caption = core::getProgramCaption()) {
        EXPECT_EQ(form->windowTitle(), *caption);
    }
    EXPECT_TRUE(form->cmdEnglish().isVisibleTo(form.get()));
    EXPECT_EQ(form->cmdEnglish().geometry(), QRect(224, 0, 89, 16));
    EXPECT_EQ(form->cmdSettings().geometry(), QRect(172, 0, 51, 16));

    ASSERT_TRUE(timer("Timer1")->isTicking());
    EXPECT_EQ(timer("Timer1")->interval(), 100);
    EXPECT_EQ(form->pictureVelmora().pos(), QPoint(44, 17));
    EXPECT_TRUE(form->pictureVelmora().isVisibleTo(form.get()));
    ASSERT_TRUE(waitFor([&] { return !form->pictureVelmora().picture().isNull(); }));
    const QImage shown = form->pictureVelmora().picture();
    bool known = false;
    for (int n = 1; n <= 3; ++n)
        known = known || (shown.size() == launchertest::workbookPicture(n).size() &&
                          shown.pixel(0, 0) == launchertest::workbookPicture(n).pixel(0, 0));
    EXPECT_TRUE(known);
    EXPECT_EQ(form->pictureVelmora().size(), shown.size());
}

// The page makes the pictures it shows and no others: the skin's buttons decode their pressed
// and hover pictures when they first show them, and the window's design buttons draw their
// captions, and the Persian typing box is made, only where they are shown (text loads the font
// database, which a page of pictures alone does without on its first paint).
TEST_F(FormSelectBookTest, MakesOnlyThePicturesItShows) {
    using State = skins::Button::State;
    start(10, 7, true, {1024, 768});
    form->grab();
    EXPECT_FALSE(form->cmdEnglish().isVisibleTo(form.get()));
    EXPECT_FALSE(form->cmdEnglish().pictureMade(State::AtRest));
    EXPECT_FALSE(form->cmdEnglish().pictureMade(State::Down));
    EXPECT_EQ(form->findChild<QLineEdit*>(), nullptr);
    const skins::Button& book = *form->buttonPush(0);
    EXPECT_TRUE(book.pictureMade(State::AtRest));
    EXPECT_FALSE(book.pictureMade(State::Down));
    EXPECT_FALSE(book.pictureMade(State::Move));

    // Edition 1 shows its design buttons: their captions are drawn for the first paint.
    start(1, 0);
    form->grab();
    ASSERT_TRUE(form->cmdEnglish().isVisibleTo(form.get()));
    EXPECT_TRUE(form->cmdEnglish().pictureMade(State::AtRest));
    EXPECT_FALSE(form->cmdEnglish().pictureMade(State::Down));
}

// Every pack of edition 10 that the plain and product-line skins serve: the plain skin's pack
// rules (pack 1 disables books 2 and 3, pack 2 hides the first two books, pack 3 keeps book 1
// and moves it with the commands into one column), the product-line page's spoken words and
// size, the media path button and the empty workbook box.
TEST_F(FormSelectBookTest, DressesEveryPackOfEditionTen) {
    struct Case {
        qint16 pack;
        std::set<int> hidden;
        std::set<int> disabled;
        std::map<int, QPoint> moved;
    };
    const std::map<int, QPoint> column = {
        {1, {37, 289}}, {4, {37, 346}}, {5, {37, 403}}, {6, {37, 461}}, {7, {37, 518}}};
    const Case cases[] = {
        {1, {}, {2, 3}, {}}, {2, {0, 1}, {}, {}}, {3, {0, 2, 3}, {}, column},
        {6, {}, {}, {}},     {7, {}, {}, {}},     {8, {}, {}, {}},
        {9, {}, {}, {}},     {12, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.pack));
        const bool productLine = c.pack >= 6 && c.pack <= 9;
        start(10, c.pack, true, productLine ? QSize(1024, 768) : QSize(800, 600));
        for (const skins::Button* element : form->buttonPushElements()) {
            const int index = element->arrayIndex();
            EXPECT_EQ(element->isVisibleTo(form.get()), !c.hidden.contains(index)) << index;
            EXPECT_EQ(element->isEnabled(), !c.disabled.contains(index)) << index;
            if (c.moved.contains(index)) {
                EXPECT_EQ(element->pos(), c.moved.at(index)) << index;
            }
        }
        if (productLine) {
            EXPECT_EQ(form->buttonPushElements().size(), 12);
            EXPECT_EQ(form->buttonPush(6)->voiceCommand(), QStringLiteral("Web Site"));
            EXPECT_EQ(form->buttonPush(8)->voiceCommand(), QStringLiteral("Minimize"));
            EXPECT_FALSE(form->cmdEnglish().isVisibleTo(form.get()));  // outside design mode
            EXPECT_EQ(form->size(), QSize(1024, 768));
        } else {
            EXPECT_EQ(form->buttonPushElements().size(), 11);
            EXPECT_TRUE(form->cmdEnglish().isVisibleTo(form.get()));
            EXPECT_EQ(form->cmdSettings().pos(), QPoint(172, 0));
        }
        // The workbook box stands empty: its timer is off.
        EXPECT_FALSE(timer("Timer1")->isTicking());
        EXPECT_TRUE(form->pictureVelmora().isVisibleTo(form.get()));
        EXPECT_EQ(form->pictureVelmora().geometry(), QRect(44, 17, 1, 1));
        form->unloadForm();
    }
    // In design mode the product-line page keeps its media path button.
    appState().modes.designMode = true;
    start(10, 7, true, {1024, 768});
    EXPECT_TRUE(form->cmdEnglish().isVisibleTo(form.get()));
}

// "OptionBlackBack" not set: full screen, the background centred in the image control and
// every control shifted with it.
TEST_F(FormSelectBookTest, FullScreenModeCentresTheBackground) {
    start(1, 0, false, {600, 400});
    EXPECT_TRUE(form->picture().isNull());
    ASSERT_EQ(form->pictureBackground().picture().size(), QSize(600, 400));
    EXPECT_EQ(form->pictureBackground().size(), QSize(600, 400));
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    const QSize screen = form->screen()->geometry().size();
    const QPoint shift((screen.width() - 600) / 2, (screen.height() - 400) / 2);
    EXPECT_EQ(form->pictureBackground().pos(), shift);
    // Every element stands at its skin row's place, shifted with the background.
    const startpages::StartPageSkin* skin =
        startpages::findStartPageSkin(QStringLiteral("setPicturesToControlsCorvelle"));
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(form->buttonPushElements().size(), static_cast<qsizetype>(skin->elements.size()));
    for (const startpages::SkinElement& element : skin->elements)
        EXPECT_EQ(form->buttonPush(element.index)->pos(), element.position + shift) << element.index;
    EXPECT_EQ(form->pictureVelmora().pos(), QPoint(44, 17) + shift);
    EXPECT_EQ(form->cmdEnglish().pos(), QPoint(224, 0) + shift);

    // The background shows the credit line on Ctrl+Alt+click and starts no drag.
    QTest::mouseClick(&form->pictureBackground(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier,
                      QPoint(5, 5));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
    EXPECT_FALSE(timer("TimerMove")->isEnabled());
}

struct OpenCase {
    qint32 edition;
    qint16 pack;
    std::vector<std::pair<int, const char*>> books;  // element → book code, in press order
    const char* unitCode;                            // of the first element pressed
};

// Pressing each book element hands its book layout to the page window, whose load unloads
// the start page; closing the page window loads the start page anew.
TEST_F(FormSelectBookTest, BookButtonsOpenTheirBooks) {
    const OpenCase cases[] = {
        {1, 0, {{0, "I0"}, {1, "I1"}, {2, "I2"}, {3, "I3"}}, "UAA"},
        {10, 1, {{0, "D0"}, {1, "D1"}}, "UAA"},
        {10, 2, {{2, "D2"}, {3, "D3"}}, "UAA"},
        {10, 3, {{1, "D1"}}, "UAA"},
        {10, 12, {{0, "D0"}, {1, "D1"}, {2, "D2"}, {3, "D3"}}, "UAA"},
        {10, 6, {{0, "D0"}, {1, "D0"}, {2, "D0"}, {3, "D0"}}, "UAA"},
        {10, 7, {{1, "D1"}, {0, "D1"}, {2, "D1"}, {3, "D1"}}, "UBB"},
        {10, 8, {{2, "D2"}, {0, "D2"}, {1, "D2"}, {3, "D2"}}, "UCC"},
        {10, 9, {{3, "D3"}, {0, "D3"}, {1, "D3"}, {2, "D3"}}, "UDD"},
    };
    windows.onPageWindow = [this] { form->unloadForm(); };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " pack " + std::to_string(c.pack));
        windows.calls.clear();
        windows.books.clear();
        const bool productLine = c.pack >= 6 && c.pack <= 9;
        start(c.edition, c.pack, true, productLine ? QSize(1024, 768) : QSize(800, 600));
        const qsizetype elements = form->buttonPushElements().size();
        for (const auto& [element, bookCode] : c.books) {
            SCOPED_TRACE("element " + std::to_string(element));
            click(element);
            ASSERT_FALSE(windows.books.empty());
            EXPECT_EQ(windows.books.back().bookCode, QString::fromLatin1(bookCode));
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(form->buttonPushElements().size(), 1);  // the run-time elements are gone
            form->showFormSelectBook();                       // back from the page window
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->buttonPushElements().size(), elements);
        }
        ASSERT_EQ(windows.books.size(), c.books.size());
        EXPECT_EQ(windows.books.front().book.unitCode, QString::fromLatin1(c.unitCode));
        EXPECT_EQ(windows.books.front().book.lessonParts.size(), 14u);
        if (productLine) {
            EXPECT_EQ(windows.calls.count(QStringLiteral("FormUser")), c.pack == 6 ? 1 : 0);  // once per run
            EXPECT_EQ(windows.books.front().xmlFileName, appState().edition.xmlFileName);
        }
        form->unloadForm();
    }
}

// Pack 1 disables Book2 and Book3: pressing them opens nothing.
TEST_F(FormSelectBookTest, DisabledBooksTakeNoClicks) {
    start(10, 1);
    click(2);
    click(3);
    EXPECT_TRUE(windows.books.empty());
    click(1);
    EXPECT_EQ(windows.books.size(), 1u);
}

// The exit element asks; Cancel keeps the start page, OK ends the program.
TEST_F(FormSelectBookTest, ExitAsksForConfirmation) {
    display.current = QSize(800, 600);
    start(1, 0);
    messages.answers = {2};
    click(9);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kExitQuestion);
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(appState().edition.resourceDllHandle, nullptr);
    EXPECT_EQ(ends, 0);

    messages.answers = {1};
    click(7);
    EXPECT_EQ(messages.count(kExitQuestion), 2);
    EXPECT_EQ(appState().edition.resourceDllHandle, nullptr);
    EXPECT_EQ(display.applied, QList<QSize>{QSize(1024, 768)});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ends, 1);
}

// Alt+F4 and a close request of the window system press the exit element.
TEST_F(FormSelectBookTest, AltF4AndCloseAskTheExitQuestion) {
    settings->setProgramFlag(QStringLiteral("ShowHelpMovie"), true);
    start(10, 7, true, {1024, 768});
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(waitFor([&] { return form->isActiveWindow(); }));
    messages.shown.clear();
    messages.answers = {2, 2};
    QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(messages.count(kExitQuestion), 1);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(messages.count(kExitQuestion), 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ends, 0);
}

// A close request (Alt+F4 or the window manager's close) runs the edition's exit command, not
// element 9: in edition 14 element 9 is nothing, in edition 16 the help movie; edition 13
// ends through the program exit alone; without a launch action the question comes directly.
TEST_F(FormSelectBookTest, CloseRunsTheEditionsExitCommand) {
    for (qint32 edition : {14, 16, 13, 2}) {
        SCOPED_TRACE(edition);
        start(edition, 0);
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(waitFor([&] { return form->isActiveWindow(); }));
        messages.shown.clear();
        windows.calls.clear();
        messages.answers = {2, 2};
        QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(form->close());
        EXPECT_EQ(messages.count(kExitQuestion), 2);
        EXPECT_TRUE(windows.calls.isEmpty());
        EXPECT_TRUE(form->isVisible());
        form->unloadForm();
    }
    start(13, 0);
    messages.answers = {1};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(display.applied.isEmpty());  // no display step in edition 13's exit
}

// The fixed elements of layout A, the hover rule of the header buttons and the two small
// buttons of the window's own design.
TEST_F(FormSelectBookTest, FixedElementsAndSmallButtons) {
    start(1, 0);
    for (int i : {4, 5, 6, 10})
        click(i);
    form->cmdSettings().setFocus();
    QTest::mouseClick(&form->cmdSettings(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(&form->cmdEnglish(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("FormAbout"), QStringLiteral("FormHelp Documnet"),
                                          QStringLiteral("NavigateToURL ") + core::makerWebSite(),
                                          QStringLiteral("FormUser"), QStringLiteral("FormSettings"),
                                          QStringLiteral("FormCDPath")}));

    QTest::mouseMove(form->buttonPush(8), QPoint(3, 4));
    EXPECT_FALSE(form->buttonPush(8)->hoverShown());  // no hover picture
    EXPECT_EQ(form->buttonPushMouse(), QPoint(3, 4));
    QTest::mouseMove(form->buttonPush(0), QPoint(5, 6));
    EXPECT_TRUE(form->buttonPush(0)->hoverShown());
    EXPECT_EQ(form->buttonPushMouse(), QPoint(5, 6));

    click(8);
    EXPECT_TRUE(form->isMinimized());
}

// The borderless window follows the pointer from the press point; a press in column 0 does
// not drag; Ctrl+Alt+click shows the credit line and drags as well.
TEST_F(FormSelectBookTest, DragMovesTheWindow) {
    start(1, 0);
    form->move(100, 50);
    const QPoint press(10, 300);
    QTest::mousePress(form.get(), Qt::LeftButton, {}, press);
    ASSERT_TRUE(timer("TimerMove")->isTicking());
    QCursor::setPos(QPoint(400, 420));
    ASSERT_TRUE(waitFor([&] { return form->pos() == QPoint(390, 120); }));
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, press);
    EXPECT_FALSE(timer("TimerMove")->isEnabled());

    QSignalSpy moveTicks(timer("TimerMove"), &skins::ControlTimer::timeout);
    QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(0, 300));
    QCursor::setPos(QPoint(200, 200));
    ASSERT_TRUE(waitFor([&] { return moveTicks.count() >= 2; }));  // the drag had its chances
    EXPECT_EQ(form->pos(), QPoint(390, 120));
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(0, 300));
    EXPECT_TRUE(messages.shown.empty());

    QTest::mouseClick(form.get(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, press);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
}

// The product-line packs: the tutorial question on the first activation of the run, the
// announcement window and the logo animation one second after load; a reload asks and
// announces no more but animates again.
TEST_F(FormSelectBookTest, ProductLineStartUpSteps) {
    messages.answers = {1};
    start(10, 8, true, {1024, 768});
    // The logo waits for the announcement's tick: seen at the help movie, it has not started
    // unless that tick came first (a busy machine may take longer than its second to get there).
    QSignalSpy announcementTicks(timer("TimerInternet"), &skins::ControlTimer::timeout);
    bool logoBeforeItsTick = false;
    QObject::connect(timer("TimerVelmora"), &skins::ControlTimer::timeout, form.get(),
                     [&] { logoBeforeItsTick = logoBeforeItsTick || announcementTicks.isEmpty(); });
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(waitFor([&] { return messages.count(kTutorialQuestion) == 1; }));
    ASSERT_TRUE(waitFor([&] { return windows.calls.contains(QStringLiteral("FormHelpMovie")); }));
    if (announcementTicks.isEmpty()) {
        EXPECT_FALSE(timer("TimerVelmora")->isTicking());
    }

    ASSERT_TRUE(waitFor([&] { return windows.calls.contains(QStringLiteral("FormInternet")); }));
    EXPECT_TRUE(timer("TimerVelmora")->isTicking());
    EXPECT_FALSE(timer("TimerInternet")->isEnabled());
    ASSERT_TRUE(waitFor([&] { return form->logoFrame().isVisible(); }));
    EXPECT_FALSE(logoBeforeItsTick);
    EXPECT_EQ(form->logoFrame().geometry(), QRect(928, 669, 71, 72));
    EXPECT_EQ(form->logoFrame().picture().pixel(0, 0) & 0xFFFFFF00u, 0xFFFF0000u);

    // A book stops the animation.
    appState().userFormShown = true;
    click(0);
    EXPECT_FALSE(timer("TimerVelmora")->isEnabled());

    form->showFormSelectBook();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(waitFor([&] { return timer("TimerVelmora")->isTicking(); }));
    EXPECT_TRUE(timer("TimerInternet")->isEnabled());  // keeps ticking after a reload
    EXPECT_EQ(messages.count(kTutorialQuestion), 1);
    EXPECT_EQ(windows.calls.count(QStringLiteral("FormInternet")), 1);
}

// With "ShowHelpMovie" and "InternetOnStartup" True neither the question nor the
// announcement comes; edition 1 has neither, nor the logo.
TEST_F(FormSelectBookTest, StartUpStepsOffBySettings) {
    settings->setProgramFlag(QStringLiteral("ShowHelpMovie"), true);
    settings->setProgramFlag(QStringLiteral("InternetOnStartup"), true);
    start(10, 6, true, {1024, 768});
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(waitFor([&] { return timer("TimerVelmora")->isTicking(); }));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("FormInternet")));
    form->unloadForm();

    start(1, 0);
    QSignalSpy announcementTicks(timer("TimerInternet"), &skins::ControlTimer::timeout);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(waitFor([&] { return form->isActiveWindow(); }));
    // The tick one second after load that brings the announcement and the logo elsewhere.
    ASSERT_TRUE(waitFor([&] { return announcementTicks.count() >= 1; }));
    EXPECT_FALSE(timer("TimerVelmora")->isEnabled());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(windows.calls.isEmpty());
}

// A library without the start-page bitmaps: elements take the empty picture's size and the
// page still opens its books.
TEST_F(FormSelectBookTest, MissingBitmapsLeaveEmptyElements) {
    appState().edition.editionId = 1;
    appState().edition.resourceDllHandle =
        testsupport::FixtureLibrary().open(workspace.filePath(QStringLiteral("Empty.dll")));
    settings->setProgramFlag(QStringLiteral("OptionBlackBack"), true);
    form->showFormSelectBook();
    ASSERT_EQ(form->buttonPushElements().size(), 11);
    EXPECT_EQ(form->buttonPush(4)->size(), QSize(0, 0));
    EXPECT_EQ(form->buttonPush(4)->pos(), QPoint(472, 66));
    EXPECT_TRUE(form->picture().isNull());
    form->buttonPushClick(1);
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].bookCode, QStringLiteral("I1"));
}

// Edition 22 in design mode: the Persian typing test and its shaping button, with the shaping
// table loaded; keys become Persian letters shown shaped, a key the test does not map is
// reported and typed as it is. Hidden outside design mode and in other editions.
TEST_F(FormSelectBookTest, EditionTwentyTwoOffersThePersianTypingTestInDesignMode) {
    const coursedata::PersianCharTable table = persianfixture::makeTable();
    const coursedata::PersianShaper shaper(table);
    int tableLoads = 0;
    launcher::LaunchServices typingServices = services();
    typingServices.loadPersianCharTable = [&tableLoads] { ++tableLoads; };
    typingServices.shaper = &shaper;
    form = std::make_unique<launcher::FormSelectBook>(*settings, typingServices);
    launcher::PersianTypingBox& box = form->persianTypingBox();
    QLineEdit& text1 = box.text1();
    const auto shown = [&shaper](const QString& logical) {
        return shaper.convertPersianText(logical, QStringLiteral("Flash"), true);
    };

    start(22, 0, true, {1024, 768});
    EXPECT_FALSE(text1.isVisibleTo(form.get()));
    EXPECT_FALSE(box.command1().isVisibleTo(form.get()));
    EXPECT_EQ(tableLoads, 0);

    appState().modes.designMode = true;
    start(22, 0, true, {1024, 768});
    EXPECT_TRUE(text1.isVisibleTo(form.get()));
    EXPECT_TRUE(box.command1().isVisibleTo(form.get()));
    EXPECT_EQ(tableLoads, 1);

    // "s" then "a": two seens, shown joined for the font.
    QTest::keyClicks(&text1, QStringLiteral("sa"));
    const QString twoSeens(2, QChar(0x0633));
    EXPECT_EQ(box.typingTest().logicalText(), twoSeens);
    EXPECT_EQ(text1.text(), shown(twoSeens));
    EXPECT_NE(text1.text(), twoSeens);
    // Backspace takes out the letter before the caret.
    QTest::keyClick(&text1, Qt::Key_Backspace);
    EXPECT_EQ(box.typingTest().logicalText(), QString(QChar(0x0633)));
    EXPECT_TRUE(messages.shown.empty());
    // A key the test does not map: the plain box says "error", and the key reaches the box.
    const QString before = text1.text();
    QTest::keyClicks(&text1, QStringLiteral("1"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].plain);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("error"));
    EXPECT_EQ(box.typingTest().logicalText(), QString(QChar(0x0633)));
    EXPECT_EQ(text1.text().size(), before.size() + 1);
    EXPECT_TRUE(text1.text().contains(u'1'));
    // The shaping button shows a fixed word shaped.
    QTest::mouseClick(&box.command1(), Qt::LeftButton);
    EXPECT_EQ(text1.text(), shown(QStringLiteral("\u062D\u0644\u0627\u0644")));

    // A new load starts the test afresh; another edition never shows it.
    start(22, 0, true, {1024, 768});
    EXPECT_TRUE(text1.text().isEmpty());
    EXPECT_TRUE(box.typingTest().logicalText().isEmpty());
    start(24, 0, true, {1024, 768});
    EXPECT_FALSE(text1.isVisibleTo(form.get()));
    EXPECT_EQ(tableLoads, 2);
}

}  // namespace
