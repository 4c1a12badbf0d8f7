// The newer-style start pages of editions 22 to 30 on the real start page, against the fixture
// library: the elements their pack and design-mode rules hide, disable and move, their
// backgrounds by pack, their books and fixed elements reaching the recorded windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <set>

#include "formselectbookfixture.h"
#include "support/fixturelibrary.h"
#include "support/waiting.h"

using core::appState;

namespace {

struct NewerPageCase {
    qint32 edition;
    qint16 packNumber;
    qint16 packCode;  // PackZephiran (24) or PackMirelund (26)
    bool design;
    std::set<int> hidden;
    std::set<int> disabled;
    bool packThreeColumn = false;                     // book 2 and the commands in a column on the left
    const char* background = "FirstPage_Background";  // "": none
};

void PrintTo(const NewerPageCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " pack " << c.packNumber << " code " << c.packCode
        << (c.design ? " design" : "");
}

class NewerStartPagesTest : public launchertest::FormSelectBookTest {
protected:
    void startNewer(qint32 edition, qint16 packNumber = 0, qint16 packCode = 0, bool design = false) {
        appState().edition.packZephiran = edition == 24 ? packCode : 0;
        appState().edition.packMirelund = edition == 26 ? packCode : 0;
        appState().modes.designMode = design;
        start(edition, packNumber, true, {1024, 700});
    }
};

const std::set<int> kNone;
const std::set<int> kPackOne = {2, 3};
const std::set<int> kRightColumn = {4, 5, 6, 7};

// Every newer-style page with the packs, pack codes and design modes its rules read.
const NewerPageCase kNewerPages[] = {
    {22, 0, 0, false, kNone, kNone},
    {22, 1, 0, false, kNone, kPackOne},
    {22, 2, 0, false, {0, 1}, kNone},
    {22, 3, 0, false, {0, 2, 3}, kNone, true},
    {22, 3, 0, true, {0, 2, 3}, kNone, true},
    {23, 0, 0, false, {2, 3, 11}, kNone},
    {23, 1, 0, true, {2, 3, 11}, kPackOne},
    {24, 0, 1000, false, kNone, {1, 2, 3}},
    {24, 0, 2000, false, kNone, {0, 2, 3}, false, "FirstPage_Background_Book1"},
    {24, 0, 3000, false, kNone, {0, 1, 3}, false, "FirstPage_Background_Book2"},
    {24, 0, 4000, false, kNone, {0, 1, 2}, false, "FirstPage_Background_Book3"},
    {24, 0, 4000, true, kNone, kNone, false, "FirstPage_Background_Book3"},
    {24, 1, 3000, false, kNone, {0, 1, 3}, false, "FirstPage_Background_Book2"},
    {24, 1, 1000, true, kNone, kPackOne},
    {24, 0, 5, false, kNone, {0, 1, 2, 3}, false, ""},
    {25, 0, 0, false, kNone, kNone},
    {25, 1, 0, false, kNone, kPackOne},
    {26, 0, 1000, false, {11}, {1, 2, 3, 12}},
    {26, 0, 2000, false, {11}, {0, 2, 3, 12}},
    {26, 0, 3000, false, {11}, {0, 1, 3, 12}},
    {26, 0, 4000, false, {11}, {0, 1, 2, 12}},
    {26, 0, 5000, false, {11}, {0, 1, 2, 3}},
    {26, 1, 1000, true, {11}, kPackOne},
    {26, 0, 1000, true, {11}, kNone},
    {26, 0, 0, false, {11}, {0, 1, 2, 3, 12}},
    {27, 0, 0, false, {11}, kNone},
    {27, 1, 0, false, {11}, kPackOne},
    {29, 0, 0, false, kNone, {1, 2, 3, 4, 5, 6, 7}},
    {29, 1, 0, true, kNone, {1, 2, 3, 4, 5, 6, 7}},
    {29, 2, 0, false, {0, 1}, {1, 2, 3, 4, 5, 6, 7}},
    {29, 3, 0, false, {0, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, true},
    {30, 0, 0, false, {1, 2, 3}, kRightColumn},
    {30, 1, 0, false, {1, 2, 3}, {2, 3, 4, 5, 6, 7}},
    {30, 2, 0, true, {0, 1, 2, 3}, kRightColumn},
};

class NewerPageRulesTest : public NewerStartPagesTest {
protected:
    void check(const NewerPageCase& c);
};

// The elements the pack and design-mode rules hide, disable and move (the rest of each element
// is checked against its skin row in startpageproperties_test.cpp), the media path button
// shown only in design mode, the background the pack code chooses, and a disabled element
// showing its disabled picture.
TEST_F(NewerPageRulesTest, RulesHideDisableAndMove) {
    eachCase(kNewerPages, [this](const NewerPageCase& c) { check(c); });
}

void NewerPageRulesTest::check(const NewerPageCase& c) {
    startNewer(c.edition, c.packNumber, c.packCode, c.design);
    const std::pair<int, QPoint> column[] = {
        {1, {37, 289}}, {4, {37, 346}}, {5, {37, 403}}, {6, {37, 461}}, {7, {37, 518}}};
    for (const skins::Button* element : form->buttonPushElements()) {
        const int index = element->arrayIndex();
        SCOPED_TRACE("element " + std::to_string(index));
        EXPECT_EQ(element->isVisibleTo(form.get()), !c.hidden.contains(index));
        EXPECT_EQ(element->isEnabled(), !c.disabled.contains(index));
        for (const auto& [moved, at] : column) {
            if (c.packThreeColumn && index == moved) {
                EXPECT_EQ(element->pos(), at);
            }
        }
        if (!element->isEnabled() && element->isVisibleTo(form.get()) &&
            !element->pictureDisable().isNull()) {
            const QImage shown = element->surface();
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(shown.pixel(0, 0), element->pictureDisable().pixel(0, 0));
        }
    }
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

struct NewerPressCase {
    qint32 edition;
    qint16 packCode;
    bool design;
    std::vector<std::pair<int, const char*>> books;  // element → book code; "" opens nothing
};

void PrintTo(const NewerPressCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " code " << c.packCode << (c.design ? " design" : "");
}

const NewerPressCase kNewerPresses[] = {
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

class NewerBookPressTest : public NewerStartPagesTest {
protected:
    void check(const NewerPressCase& c);
};

// Pressing each book element on the page hands its book to the page window, whose load
// unloads the start page; disabled books take no press; the learner window comes before the
// run's first book only.
TEST_F(NewerBookPressTest, BookElementsOpenTheirBooks) {
    eachCase(kNewerPresses, [this](const NewerPressCase& c) { check(c); });
}

void NewerBookPressTest::check(const NewerPressCase& c) {
    windows.onPageWindow = [this] { form->unloadForm(); };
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
