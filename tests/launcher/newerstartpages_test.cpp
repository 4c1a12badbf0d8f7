// The newer-style start pages of editions 22 to 30 on the real start page, against the fixture
// library: their elements after the pack and design-mode rules, their books and fixed
// elements reaching the recorded windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <set>

#include "formselectbookfixture.h"
#include "newerstyletables.h"
#include "support/fixturelibrary.h"
#include "support/waiting.h"

using core::appState;
using launchertest::ElementRow;
using launchertest::ElementTable;

namespace {

struct PageCase {
    qint32 edition;
    qint16 packNumber;
    qint16 packCode;  // PackZephiran (24) or PackMirelund (26)
    bool design;
    std::set<int> hidden;
    std::set<int> disabled;
    bool packThreeColumn = false;                     // book 2 and the commands in a column on the left
    const char* background = "FirstPage_Background";  // "": none
};

class NewerStartPagesTest : public launchertest::FormSelectBookTest {
protected:
    void startNewer(qint32 edition, qint16 packNumber = 0, qint16 packCode = 0, bool design = false) {
        appState().edition.packZephiran = edition == 24 ? packCode : 0;
        appState().edition.packMirelund = edition == 26 ? packCode : 0;
        appState().modes.designMode = design;
        start(edition, packNumber, true, {1024, 700});
    }
};

// The expected table of the case: the edition's table with the case's hidden, disabled and
// moved elements.
ElementTable expectedTable(const PageCase& c) {
    ElementTable table = launchertest::newerStyleTable(c.edition);
    const std::pair<int, QPoint> column[] = {
        {1, {37, 289}}, {4, {37, 346}}, {5, {37, 403}}, {6, {37, 461}}, {7, {37, 518}}};
    for (ElementRow& row : table) {
        row.visible = !c.hidden.contains(row.index);
        row.enabled = !c.disabled.contains(row.index);
        for (const auto& [index, at] : column) {
            if (c.packThreeColumn && row.index == index)
                row.position = at;
        }
    }
    return table;
}

// Every newer-style page with the packs, pack codes and design modes its rules read: the
// elements with their pictures, places, tool tips, visibility and enabled state, the settings
// button, the background, and disabled books showing their disabled picture.
TEST_F(NewerStartPagesTest, ElementsFollowTheirTablesAndRules) {
    const std::set<int> none;
    const std::set<int> packOne = {2, 3};
    const std::set<int> rightColumn = {4, 5, 6, 7};
    const PageCase cases[] = {
        {22, 0, 0, false, none, none},
        {22, 1, 0, false, none, packOne},
        {22, 2, 0, false, {0, 1}, none},
        {22, 3, 0, false, {0, 2, 3}, none, true},
        {22, 3, 0, true, {0, 2, 3}, none, true},
        {23, 0, 0, false, {2, 3, 11}, none},
        {23, 1, 0, true, {2, 3, 11}, packOne},
        {24, 0, 1000, false, none, {1, 2, 3}},
        {24, 0, 2000, false, none, {0, 2, 3}, false, "FirstPage_Background_Book1"},
        {24, 0, 3000, false, none, {0, 1, 3}, false, "FirstPage_Background_Book2"},
        {24, 0, 4000, false, none, {0, 1, 2}, false, "FirstPage_Background_Book3"},
        {24, 0, 4000, true, none, none, false, "FirstPage_Background_Book3"},
        {24, 1, 3000, false, none, {0, 1, 3}, false, "FirstPage_Background_Book2"},
        {24, 1, 1000, true, none, packOne},
        {24, 0, 5, false, none, {0, 1, 2, 3}, false, ""},
        {25, 0, 0, false, none, none},
        {25, 1, 0, false, none, packOne},
        {26, 0, 1000, false, {11}, {1, 2, 3, 12}},
        {26, 0, 2000, false, {11}, {0, 2, 3, 12}},
        {26, 0, 3000, false, {11}, {0, 1, 3, 12}},
        {26, 0, 4000, false, {11}, {0, 1, 2, 12}},
        {26, 0, 5000, false, {11}, {0, 1, 2, 3}},
        {26, 1, 1000, true, {11}, packOne},
        {26, 0, 1000, true, {11}, none},
        {26, 0, 0, false, {11}, {0, 1, 2, 3, 12}},
        {27, 0, 0, false, {11}, none},
        {27, 1, 0, false, {11}, packOne},
        {29, 0, 0, false, none, {1, 2, 3, 4, 5, 6, 7}},
        {29, 1, 0, true, none, {1, 2, 3, 4, 5, 6, 7}},
        {29, 2, 0, false, {0, 1}, {1, 2, 3, 4, 5, 6, 7}},
        {29, 3, 0, false, {0, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, true},
        {30, 0, 0, false, {1, 2, 3}, rightColumn},
        {30, 1, 0, false, {1, 2, 3}, {2, 3, 4, 5, 6, 7}},
        {30, 2, 0, true, {0, 1, 2, 3}, rightColumn},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " pack " + std::to_string(c.packNumber) +
                     " code " + std::to_string(c.packCode) + (c.design ? " design" : ""));
        startNewer(c.edition, c.packNumber, c.packCode, c.design);
        const ElementTable table = expectedTable(c);
        expectTable(table);
        launchertest::expectElement(&form->cmdSettings(), launchertest::newerStyleSettingsRow(c.edition), {},
                                    *form);
        EXPECT_EQ(form->cmdEnglish().isVisibleTo(form.get()), c.design);

        const QString background = QString::fromLatin1(c.background);
        if (background.isEmpty()) {
            EXPECT_TRUE(form->picture().isNull());
        } else {
            const QSize size = background == QStringLiteral("FirstPage_Background")
                                   ? QSize(1024, 700)
                                   : launchertest::backgroundSize(background);
            ASSERT_EQ(form->picture().size(), size);
            EXPECT_EQ(form->size(), size);
            if (background != QStringLiteral("FirstPage_Background")) {
                EXPECT_EQ(form->picture().pixel(0, 0), launchertest::colourOf(background));
            }
        }
        for (const ElementRow& row : table) {
            if (row.enabled || !row.visible || row.disable == nullptr)
                continue;
            SCOPED_TRACE("disabled picture of element " + std::to_string(row.index));
            const QImage shown = form->buttonPush(row.index)->surface();
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(shown.pixel(0, 0), launchertest::colourOf(QString::fromLatin1(row.stem) + "_Disable"));
        }
        const bool voiceWords = c.edition == 29 || c.edition == 30;
        EXPECT_EQ(form->buttonPush(6)->voiceCommand(), voiceWords ? QStringLiteral("Web Site") : QString());
        EXPECT_EQ(form->buttonPush(8)->voiceCommand(), voiceWords ? QStringLiteral("Minimize") : QString());
        form->unloadForm();
    }
}

// Edition 25's elements 1 and 2 share a place: the later one lies on top and takes the
// press there.
TEST_F(NewerStartPagesTest, LaterElementLiesOnTopAtASharedPlace) {
    windows.onPageWindow = [this] { form->unloadForm(); };
    appState().userFormShown = true;
    appState().edition.packNumber = 7;
    startNewer(25, 7);
    EXPECT_EQ(form->childAt(QPoint(63, 333)), form->buttonPush(2));
    QWidget* top = form->childAt(QPoint(63, 333));
    ASSERT_NE(top, nullptr);
    QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].book.unitCount, 16);  // element 2, not element 1's 12 units
}

struct PressCase {
    qint32 edition;
    qint16 packCode;
    bool design;
    std::vector<std::pair<int, const char*>> books;  // element → book code; "" opens nothing
};

// Pressing each book element on the page hands its book to the page window, whose load
// unloads the start page; disabled books take no press; the learner window comes before the
// run's first book only.
TEST_F(NewerStartPagesTest, BookElementsOpenTheirBooks) {
    const PressCase cases[] = {
        {22, 0, false, {{0, "X1"}, {1, "X2"}, {2, "X3"}, {3, "X4"}}},
        {23, 0, false, {{0, "W1"}, {1, "W2"}}},
        {24, 2000, false, {{0, ""}, {1, "Z2"}, {2, ""}}},
        {24, 0, true, {{0, "Z1"}, {1, "Z2"}, {2, "Z3"}, {3, "Z4"}}},
        {25, 0, false, {{0, "P1"}, {1, "P2"}, {3, "P2"}}},
        {26, 5000, false, {{12, "To5"}, {0, ""}}},
        {26, 0, true, {{0, "To1"}, {1, "To2"}, {2, "To3"}, {3, "To4"}, {12, "To5"}}},
        {27, 0, false, {{0, "WV1"}, {1, "WV2"}, {2, "WV3"}, {3, "WV4"}}},
        {29, 0, false, {{0, "GO1"}, {1, ""}, {3, ""}}},
        {30, 0, false, {{0, "LO1"}}},
    };
    windows.onPageWindow = [this] { form->unloadForm(); };
    for (const PressCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " code " + std::to_string(c.packCode));
        windows.calls.clear();
        windows.books.clear();
        appState().userFormShown = false;
        startNewer(c.edition, 0, c.packCode, c.design);
        QStringList expectedCalls;
        for (const auto& [element, bookCode] : c.books) {
            SCOPED_TRACE("element " + std::to_string(element));
            const size_t before = windows.books.size();
            click(element);
            if (*bookCode == '\0') {
                EXPECT_EQ(windows.books.size(), before);
                EXPECT_TRUE(form->isVisible());
                continue;
            }
            if (expectedCalls.isEmpty())
                expectedCalls << QStringLiteral("FormUser");
            expectedCalls << QStringLiteral("FormMain");
            ASSERT_EQ(windows.books.size(), before + 1);
            EXPECT_EQ(windows.books.back().bookCode, QString::fromLatin1(bookCode));
            EXPECT_FALSE(form->isVisible());
            form->showFormSelectBook();  // back from the page window
        }
        EXPECT_EQ(windows.calls, expectedCalls);
        form->unloadForm();
    }
}

// A cancelled disc prompt opens nothing, not even the learner window, and leaves the start
// page as it was; the next book that opens brings the learner window.
TEST_F(NewerStartPagesTest, CancelledDiscPromptOpensNothing) {
    appState().modes.runFromCd = true;
    startNewer(27);
    messages.answers = {2};
    click(1);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->buttonPushElements().size(), 12);
    EXPECT_EQ(appState().edition.bookCode, QStringLiteral("WV2"));

    appState().modes.runFromCd = false;
    click(2);
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("FormUser"), QStringLiteral("FormMain")}));
}

// The fixed elements reach their windows: edition 26 shows the help pictures, edition 27 the
// help movie; the web site is the maker's.
TEST_F(NewerStartPagesTest, FixedElementsReachTheirWindows) {
    const QString web = QStringLiteral("NavigateToURL ") + core::makerWebSite();
    for (const auto& [edition, help] : {std::pair{26, "FormHelp Documnet"}, std::pair{27, "FormHelpMovie"}}) {
        SCOPED_TRACE(edition);
        windows.calls.clear();
        startNewer(edition, 0, 1000);
        for (int i : {4, 5, 6, 7, 10, 11})
            click(i);
        QTest::mouseClick(&form->cmdSettings(), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("FormAbout"), QString::fromLatin1(help), web,
                                              QStringLiteral("FormProducts"), QStringLiteral("FormUser"),
                                              QStringLiteral("FormSettings")}));
        messages.shown.clear();
        messages.answers = {2};
        click(9);
        EXPECT_EQ(messages.count(launchertest::kExitQuestion), 1);
        click(8);
        EXPECT_TRUE(form->isMinimized());
        form->unloadForm();
    }
    EXPECT_EQ(ends, 0);
}

// Edition 28's page can be left: its exit element and Alt+F4 ask the exit question; its book
// elements do nothing.
TEST_F(NewerStartPagesTest, EditionTwentyEightCanBeLeft) {
    settings->setProgramFlag(QStringLiteral("ShowHelpMovie"), true);
    startNewer(28);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
    messages.shown.clear();
    messages.answers = {2, 2};
    form->buttonPushClick(9);
    QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(messages.count(launchertest::kExitQuestion), 2);
    for (qint16 book : {0, 1, 2, 3})
        form->buttonPushClick(book);
    form->buttonPushClick(4);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("FormAbout")});
    EXPECT_TRUE(form->isVisible());

    messages.answers = {1};
    form->buttonPushClick(9);
    EXPECT_EQ(ends, 1);
}

// A library without a book's at-rest picture: the element still stands at its place with
// its tool tip, empty, and its press opens its book.
TEST_F(NewerStartPagesTest, MissingBitmapLeavesAPlacedElement) {
    testsupport::FixtureLibrary library;
    library.addPicture(QStringLiteral("FirstPage_Background"),
                       testsupport::solidImage(1024, 700, 0xFF203040u));
    library.addPicture(QStringLiteral("FirstPage_Book1_Move"), testsupport::solidImage(40, 20, 0xFF00FF00u));
    testsupport::setEdition(27, 0);
    appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("Sparse.dll")));
    ASSERT_NE(appState().edition.resourceDllHandle, nullptr);
    settings->setProgramFlag(QStringLiteral("OptionBlackBack"), true);
    appState().userFormShown = true;
    form->showFormSelectBook();
    skins::Button* book = form->buttonPush(1);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->pos(), QPoint(62, 194));
    EXPECT_EQ(book->toolTip(), QStringLiteral("Level2"));
    EXPECT_TRUE(book->picture().isNull());
    EXPECT_FALSE(book->pictureMove().isNull());
    EXPECT_TRUE(book->isVisibleTo(form.get()));
    form->buttonPushClick(1);
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].bookCode, QStringLiteral("WV2"));
}

}  // namespace
