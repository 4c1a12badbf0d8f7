// The all-packs start page of edition 10 (pack 11, and edition 28's page) and the partner
// pages of packs 4 and 10 on the real start page against the fixture library; the all-packs
// menus with their books reaching the recorded page window; the bookmark road into them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>

#include "contracts/voicecommandhub.h"
#include "coursedata/bookmarks/bookmarklist.h"
#include "formselectbookfixture.h"
#include "launcher/allpacks/allpacksmenus.h"
#include "launcher/allpacks/formpopup.h"
#include "lessonparts.h"
#include "support/waiting.h"

using core::appState;
using launchertest::BookSnapshot;
using launchertest::kGap;
using launchertest::PartTable;
using testsupport::waitFor;

namespace {

// Table D's twelve rows, then the Online part; entry 13 not written.
PartTable tableDWithOnline() {
    PartTable t = launchertest::tableD(12);
    t[12] = {"Online", "O", "Online", 1};
    return t;
}

class AllPacksTest : public launchertest::FormSelectBookTest {
protected:
    void startPage(qint32 edition, qint16 pack, bool design = false) {
        appState().modes.designMode = design;
        start(edition, pack, true, {1024, 700});
    }
    // Presses the element (its menu pops), then chooses the menu's entry as the learner would.
    void choose(int element, int entry) {
        click(element);
        QMenu* menu = form->formPopUp().menuOfElement(element);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        ASSERT_LT(entry - 1, menu->actions().size());
        QAction* action = menu->actions()[entry - 1];
        menu->hide();
        action->trigger();
    }
    const BookSnapshot& lastBook() {
        EXPECT_FALSE(windows.books.empty());
        return windows.books.back();
    }
};

struct AllPacksPageCase {
    qint32 edition;
    qint16 pack;
    bool logoTimerOff;  // TimerVelmora's interval set to 0
};

void PrintTo(const AllPacksPageCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " pack " << c.pack;
}

const AllPacksPageCase kAllPacksPages[] = {
    {10, 11, true}, {28, 0, true}, {10, 4, false}, {10, 10, false}, {10, 6, false}};

class AllPacksPageTest : public AllPacksTest {
protected:
    void check(const AllPacksPageCase& c);
};

// The all-packs and partner pages (their elements are checked against their skin rows in
// startpageproperties_test.cpp): outside design mode the partner pages hide the media path
// button; the all-packs page (only) leaves the logo timer at interval 0.
TEST_F(AllPacksPageTest, MediaPathButtonAndLogoTimer) {
    eachCase(kAllPacksPages, [this](const AllPacksPageCase& c) { check(c); });
}

void AllPacksPageTest::check(const AllPacksPageCase& c) {
    startPage(c.edition, c.pack);
    if (c.pack == 4 || c.pack == 10) {
        EXPECT_FALSE(form->cmdEnglish().isVisibleTo(form.get()));
    }
    EXPECT_EQ(timer("TimerVelmora")->interval(), c.logoTimerOff ? 0 : 50);
}

TEST_F(AllPacksTest, PartnerPageKeepsTheMediaPathButtonInDesignMode) {
    startPage(10, 4, true);
    EXPECT_TRUE(form->cmdEnglish().isVisibleTo(form.get()));
}

// The online tick switches the logo timer on in pack 11 too, but at interval 0 it never
// draws a frame.
TEST_F(AllPacksTest, NoLogoAnimationAfterTheOnlineTick) {
    settings->setProgramFlag(QStringLiteral("ShowHelpMovie"), true);
    startPage(10, 11);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(waitFor([&] { return windows.calls.contains(QStringLiteral("FormInternet")); }));
    EXPECT_TRUE(timer("TimerVelmora")->isEnabled());
    EXPECT_FALSE(timer("TimerVelmora")->isTicking());
    QSignalSpy ticks(timer("TimerVelmora"), &skins::ControlTimer::timeout);
    testsupport::runEventsFor(200);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_FALSE(form->logoFrame().isVisible());
}

struct MenuCase {
    int element;
    int entry;
    const char* bookCode;
    const char* unitCode;
    const char* firstUnit;
    qint16 unitCount;
    const char* archiveIndex;
    const char* xmlFileName;
    bool invertedArchive;
    qint16 unitDigits;
    qint16 bookCodeLength;
    const char* call;  // the page window's call
};

// Each book element with a menu entry: what the page window reads when it opens. The
// Corvelle parts write the part's units and archive pair, the chosen book's progress file,
// InvertedArchive True and the product-line points; the Gorsewyn books set InvertedArchive
// False, the Alvastra and Wrenfold books True; a Kestovan session opens its page.
TEST_F(AllPacksTest, MenuEntriesOpenTheirBooks) {
    const MenuCase cases[] = {
        {2, 3, "D2", "UCC", "09", 12, "Index3.idx", "Book2.xml", true, 2, 2, "FormMain"},
        {0, 1, "D0", "UAA", "01", 4, "Index1.idx", "Intro.xml", true, 2, 2, "FormMain"},
        {3, 4, "D3", "UDD", "13", 16, "Index4.idx", "Book3.xml", true, 2, 2, "FormMain"},
        {1, 2, "D1", "UBB", "05", 8, "Index2.idx", "Book1.xml", true, 2, 2, "FormMain"},
        {12, 2, "F2", "UAA", "01", 24, "Index.idx", "", false, 2, 2, "FormMain"},
        {13, 1, "U1", "UAA", "01", 15, "Index.idx", "", true, 2, 2, "FormMain"},
        {14, 5, "V5", "UAAA", "001", 100, "Index.idx", "", true, 3, 2, "FormMain"},
        {14, 1, "V1", "UAA", "01", 60, "Index.idx", "", true, 2, 2, "FormMain"},
        {15, 7, "AA1", "UAA", "01", 15, "Index.idx", "", true, 2, 3, "FormMain at AA1U07L01"},
        {15, 15, "AA1", "UAA", "01", 15, "Index.idx", "", true, 2, 3, "FormMain at AA1U15L01"},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE("element " + std::to_string(c.element) + " entry " + std::to_string(c.entry));
        startPage(10, 11);
        appState().edition.xmlFileName.clear();
        appState().edition.invertedArchive = !c.invertedArchive;
        windows.calls.clear();
        windows.books.clear();
        choose(c.element, c.entry);
        ASSERT_EQ(windows.books.size(), 1u);
        EXPECT_EQ(windows.calls.last(), QString::fromLatin1(c.call));
        const BookSnapshot& b = lastBook();
        EXPECT_EQ(b.bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_EQ(b.book.unitCode, QString::fromLatin1(c.unitCode));
        EXPECT_EQ(b.book.firstUnit, QString::fromLatin1(c.firstUnit));
        EXPECT_EQ(b.book.unitCount, c.unitCount);
        EXPECT_EQ(b.archiveIndexName, QString::fromLatin1(c.archiveIndex));
        EXPECT_EQ(b.xmlFileName, QString::fromLatin1(c.xmlFileName));
        EXPECT_EQ(appState().edition.invertedArchive, c.invertedArchive);
        EXPECT_EQ(b.book.unitDigits, c.unitDigits);
        EXPECT_EQ(b.book.bookCodeLength, c.bookCodeLength);
        EXPECT_EQ(appState().edition.editionId, 10);
        form->unloadForm();
    }
}

// "Part3 - Units 9 to 12" of element 2 in full: the start unit, both archive names, the root
// tag, the three points, table D with Online, the learner window once.
TEST_F(AllPacksTest, CorvellePartWritesTheWholeLayout) {
    startPage(10, 11);
    windows.calls.clear();
    choose(2, 3);
    EXPECT_EQ(form->formPopUp().partMenu().actions()[2]->text(), QStringLiteral("Part3 - Units 9 to 12"));
    EXPECT_EQ(windows.calls, QStringList({QStringLiteral("FormUser"), QStringLiteral("FormMain")}));
    const BookSnapshot& b = lastBook();
    EXPECT_EQ(b.book.startUnitCode, QStringLiteral("UCC"));
    EXPECT_EQ(b.archiveDataName, QStringLiteral("joined3.dlx"));
    EXPECT_EQ(b.xmlRootTag, QStringLiteral("<CorVelleBook2XmlFileVer1.0>"));
    const core::EditionSetup& e = appState().edition;
    EXPECT_EQ(e.checkAnswerPos, (core::LayoutPoint{767, 59}));
    EXPECT_EQ(e.unitNavigatorPos, (core::LayoutPoint{904, 71}));
    EXPECT_EQ(e.translateButtonPos, (core::LayoutPoint{827, 59}));
    launchertest::expectParts(b.book.lessonParts, tableDWithOnline());
    EXPECT_EQ(b.book.currentLessonPart, 1);
    EXPECT_EQ(b.book.currentPage, 1);

    // A Kestovan session shrinks the table to its two parts; the next part grows it again
    // and leaves entry 13 empty.
    form->showFormSelectBook();
    choose(15, 1);
    ASSERT_EQ(appState().book.lessonParts.size(), 2u);
    EXPECT_EQ(appState().book.lessonParts[1].name, QStringLiteral("Lesson"));
    form->showFormSelectBook();
    choose(0, 1);
    launchertest::expectParts(appState().book.lessonParts, tableDWithOnline());
    EXPECT_EQ(windows.calls.count(QStringLiteral("FormUser")), 1);
}

// Before any Corvelle book was chosen a part keeps the book code and progress file it finds;
// an entry outside the menu does nothing.
TEST_F(AllPacksTest, PartWithoutAChosenPackKeepsTheBook) {
    launchertest::FakeStartPage page;
    launcher::LaunchEngine engine(services(), page);
    launcher::AllPacksMenus menus(engine);
    appState().edition.bookCode = QStringLiteral("Q9");
    appState().edition.xmlFileName = QStringLiteral("Old.xml");
    menus.partsClick(2);
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].bookCode, QStringLiteral("Q9"));
    EXPECT_EQ(windows.books[0].xmlFileName, QStringLiteral("Old.xml"));
    EXPECT_EQ(windows.books[0].book.unitCode, QStringLiteral("UBB"));
    menus.partsClick(0);
    menus.partsClick(5);
    EXPECT_EQ(windows.books.size(), 1u);
}

// A cancelled disc prompt in a part or a session opens nothing and keeps the values written
// before the check: the part's values and the chosen book, or the session's book.
TEST_F(AllPacksTest, CancelledDiscPromptOpensNothing) {
    struct Case {
        int element;
        int entry;
        const char* bookCode;
        const char* unitCode;
        qint16 unitCount;
        const char* archiveIndex;
        size_t parts;
    };
    const Case cases[] = {
        {1, 4, "D1", "UDD", 16, "Index4.idx", 14},
        {15, 3, "AA1", "UAA", 15, "Index.idx", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("element " + std::to_string(c.element));
        startPage(10, 11);
        appState().modes.runFromCd = true;
        messages.answers = {2};
        windows.calls.clear();
        choose(c.element, c.entry);
        EXPECT_TRUE(windows.calls.isEmpty());
        EXPECT_FALSE(appState().userFormShown);
        const core::AppState& s = appState();
        EXPECT_EQ(s.edition.bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_EQ(s.book.unitCode, QString::fromLatin1(c.unitCode));
        EXPECT_EQ(s.book.unitCount, c.unitCount);
        EXPECT_EQ(s.paths.archiveIndexName, QString::fromLatin1(c.archiveIndex));
        EXPECT_EQ(s.book.lessonParts.size(), c.parts);
        for (const core::LessonPart& part : s.book.lessonParts)
            EXPECT_EQ(part, core::LessonPart());
        form->unloadForm();
    }
}

// The menus' captions; the session menu's entry 16 is hidden; the session entries follow
// ChangeKestovanVideoTrainingEnable; the fixed elements run layout B.
TEST_F(AllPacksTest, MenusAndFixedElements) {
    startPage(10, 11);
    launcher::FormPopUp& popUp = form->formPopUp();
    EXPECT_EQ(&popUp, &form->formPopUp());  // kept for the run
    const QList<QAction*> sessions = popUp.sessionMenu().actions();
    ASSERT_EQ(sessions.size(), 16);
    EXPECT_EQ(sessions[6]->text(), QStringLiteral("Kesto Varn Video Training - Session 07"));
    EXPECT_EQ(sessions[15]->text(), QStringLiteral("Kesto Varn Video Training - Session 15 Part A"));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(sessions[i]->isVisible(), i != 15) << i;
    form->changeKestovanVideoTrainingEnable(false);
    for (QAction* entry : sessions)
        EXPECT_FALSE(entry->isEnabled());
    click(15);
    // The hidden entry stays unchosable: Qt disables an action while it is hidden.
    for (QAction* entry : sessions.mid(0, 15))
        EXPECT_TRUE(entry->isEnabled());
    EXPECT_FALSE(sessions[15]->isEnabled());
    popUp.sessionMenu().hide();
    EXPECT_EQ(popUp.menuOfElement(14)->actions()[4]->text(),
              QStringLiteral("Wrenfold Primer - Pre-Intermediate & Intermediate - British"));
    EXPECT_EQ(popUp.menuOfElement(4), nullptr);

    windows.calls.clear();
    for (int element : {4, 5, 6, 7})
        click(element);
    EXPECT_EQ(windows.calls, QStringList({QStringLiteral("FormAbout"), QStringLiteral("FormHelpMovie"),
                                          QStringLiteral("NavigateToURL ") + core::makerWebSite(),
                                          QStringLiteral("FormProducts")}));
}

// The part menu pops at the element's place plus the pointer's last place over it; a course
// menu is centred on the element's left edge at its top.
TEST(AllPacksMenuPoints, PartAndCourseMenus) {
    EXPECT_EQ(launcher::partMenuPoint({63, 365}, {5, 7}), QPoint(68, 372));
    EXPECT_EQ(launcher::courseMenuPoint({887, 271}, {200, 80}), QPoint(787, 271));
    EXPECT_EQ(launcher::kestovanPageCode(7), QStringLiteral("AA1U07L01"));
    EXPECT_EQ(launcher::kestovanPageCode(12), QStringLiteral("AA1U12L01"));
}

struct BookmarkCase {
    const char* bookCode;
    const char* unit;
    qint16 chosenPack;   // after the preparation
    const char* opened;  // "": nothing opens
    const char* unitCode;
};

// The bookmark list's go-to: the bookmark's element prepared without a menu, then its entry
// run. A book the page does not hold prepares element 0 (the first Corvelle pack) and opens
// nothing.
TEST_F(AllPacksTest, BookmarksOpenTheirBooks) {
    const BookmarkCase cases[] = {
        {"V5", "002", 0, "V5", "UAAA"}, {"D2", "10", 8, "D2", "UCC"},   {"d3", "DD", 9, "D3", "UDD"},
        {"F3", "05", 0, "F3", "UAA"},   {"AA1", "04", 0, "AA1", "UAA"}, {"X1", "01", 6, "", ""},
    };
    for (const BookmarkCase& c : cases) {
        SCOPED_TRACE(c.bookCode);
        appState().chosenPack = 0;
        windows.calls.clear();
        windows.books.clear();
        form->openBookmarkedBook(coursedata::bookmarkLaunch(QString::fromLatin1(c.bookCode).toUpper(),
                                                            QString::fromLatin1(c.unit)));
        EXPECT_EQ(appState().chosenPack, c.chosenPack);
        EXPECT_FALSE(form->formPopUp().partMenu().isVisible());
        if (*c.opened == '\0') {
            EXPECT_TRUE(windows.books.empty());
            continue;
        }
        ASSERT_EQ(windows.books.size(), 1u);
        EXPECT_EQ(windows.books[0].bookCode, QString::fromLatin1(c.opened));
        EXPECT_EQ(windows.books[0].book.unitCode, QString::fromLatin1(c.unitCode));
    }
}

// The hub's choices of the "VoiceCommand" menu, as lines.
struct VoiceCommandChoices : contracts::VoiceCommandMenuChoices {
    void voiceCommandChanged(bool ticked) override { calls << QStringLiteral("voice %1").arg(ticked); }
    void freeDictationChanged(bool ticked) override { calls << QStringLiteral("dictation %1").arg(ticked); }
    QStringList calls;
};

// The voice-command hub's menu: the "Play Voice Command" tick read from the program setting
// at load only while voice commands are available and on; choosing it stores the reversed
// tick; "Voice Command" and "Free Dictation" reach the hub's choices when one is set.
TEST_F(AllPacksTest, VoiceCommandMenu) {
    settings->setProgramFlag(QStringLiteral("PlayVoiceCommands"), false);
    {
        launchertest::FakeStartPage page;
        launcher::LaunchEngine engine(services(), page);
        launcher::AllPacksMenus menus(engine);
        launcher::FormPopUp off(menus, *settings);
        EXPECT_TRUE(off.playVoiceCommandTicked());
        appState().modes.voiceCommandAvailable = true;
        appState().modes.voiceCommandOn = true;
        launcher::FormPopUp on(menus, *settings);
        EXPECT_FALSE(on.playVoiceCommandTicked());

        const QList<QAction*> entries = on.voiceCommandMenu().actions();
        ASSERT_EQ(entries.size(), 4);
        EXPECT_EQ(entries[0]->text(), QStringLiteral("Hide"));
        entries[2]->trigger();
        EXPECT_TRUE(settings->getProgramFlag(QStringLiteral("PlayVoiceCommands")));
        entries[1]->trigger();  // no hub: only the tick
        EXPECT_FALSE(on.voiceCommandTicked());
        VoiceCommandChoices choices;
        on.setVoiceCommandChoices(&choices);
        entries[0]->trigger();
        entries[1]->trigger();
        entries[3]->trigger();
        EXPECT_EQ(choices.calls, QStringList({QStringLiteral("voice 1"), QStringLiteral("dictation 1")}));
    }
}

// The hub's right click pops the start page's "VoiceCommand" menu with its top-left corner at
// the pointer, and the menu's choices reach the hub from then on.
TEST_F(AllPacksTest, TheHubPopsTheStartPagesVoiceCommandMenu) {
    startPage(10, 11);
    VoiceCommandChoices choices;
    form->popupVoiceCommandMenu(&choices, QPoint(40, 50));
    QMenu& menu = form->formPopUp().voiceCommandMenu();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), QPoint(40, 50));
    menu.actions()[3]->trigger();  // "Free Dictation"
    EXPECT_EQ(choices.calls, QStringList({QStringLiteral("dictation 1")}));
    menu.hide();
    form->unloadForm();
}

}  // namespace
