// The start pages of editions 2, 3, 7, 15 and 21 on the real start page against the fixture
// library: the elements their pack codes and design mode hide and move (each element is
// checked against its skin row in startpageproperties_test.cpp), the other controls their
// skins set, edition 2's unit columns and activation pictures, and the books their visible
// elements open.
#include <gtest/gtest.h>

#include <QApplication>
#include <map>
#include <set>

#include "formselectbookfixture.h"
#include "support/fixturelibrary.h"
#include "support/waiting.h"

using core::appState;

namespace {

class SingleEditionStartPagesTest : public launchertest::FormSelectBookTest {
protected:
    // The pack code goes into the edition's own variable (PackNumber stays 0).
    void startPage(qint32 edition, qint16 pack, bool design = false) {
        core::EditionSetup& e = appState().edition;
        e.packSorbenne = edition == 2 ? pack : 0;
        e.packDresk = edition == 7 ? pack : 0;
        e.packNimbrel = edition == 15 ? pack : 0;
        e.packSablewick = edition == 21 ? pack : 0;
        appState().modes.designMode = design;
        start(edition, 0);
    }

    void activate() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
    }
};

struct SingleEditionPageCase {
    qint32 edition;
    qint16 pack;
    bool design;
    int elements;                 // on the page
    std::set<int> hidden;         // the rest shown
    std::map<int, QPoint> moved;  // by the pack's rules
};

void PrintTo(const SingleEditionPageCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " pack " << c.pack << (c.design ? " design" : "");
}

// Edition 2's unit page shows its 33 elements in any mode, its book page hides books 3 and 4
// outside design mode, and any other pack code leaves the page undressed (element 0 alone, at
// its design place); edition 7 shows only the pack's book (pack 20's at element 0's place) or
// none; editions 15 and 21 keep the books of the pack, edition 21's element 0 hidden in any
// mode and its element 15 where it was created until a pack moves it.
const SingleEditionPageCase kSingleEditionPages[] = {
    {2, 100, false, 33, {}, {}},
    {2, 100, true, 33, {}, {}},
    {2, 200, false, 13, {2, 3}, {}},
    {2, 200, true, 13, {}, {}},
    {2, 300, false, 1, {}, {{0, {680, 295}}}},
    {3, 0, false, 16, {}, {}},
    {3, 0, true, 16, {}, {}},
    {7, 10, false, 11, {1, 2, 3}, {}},
    {7, 20, false, 11, {0, 2, 3}, {{1, {38, 461}}}},
    {7, 20, true, 11, {}, {}},
    {7, 30, false, 11, {0, 1, 3}, {}},
    {7, 40, false, 11, {0, 1, 2}, {}},
    {7, 1, false, 11, {0, 1, 2, 3}, {}},
    {15, 1, false, 14, {2, 3, 11, 12}, {}},
    {15, 2, false, 14, {0, 1, 11, 12}, {}},
    {15, 3, false, 14, {0, 1, 2, 3}, {}},
    {15, 2, true, 14, {}, {}},
    {15, 7, false, 14, {}, {}},
    {21, 100, false, 17, {0, 3, 11, 12, 13, 16}, {{15, {37, 461}}}},
    {21,
     200,
     false,
     17,
     {0, 1, 2, 12, 13},
     {{3, {37, 289}}, {11, {37, 346}}, {15, {37, 403}}, {16, {37, 461}}}},
    {21, 300, false, 17, {0, 1, 2, 3, 11, 15}, {{12, {37, 346}}, {13, {37, 403}}, {16, {37, 461}}}},
    {21, 300, true, 17, {0}, {{15, {0, 0}}}},
    {21, 7, false, 17, {0}, {{15, {0, 0}}}},
};

class SingleEditionPageTest : public SingleEditionStartPagesTest {
protected:
    void check(const SingleEditionPageCase& c);
};

TEST_F(SingleEditionPageTest, PackCodesHideAndMoveElements) {
    eachCase(kSingleEditionPages, [this](const SingleEditionPageCase& c) { check(c); });
}

void SingleEditionPageTest::check(const SingleEditionPageCase& c) {
    startPage(c.edition, c.pack, c.design);
    ASSERT_EQ(form->buttonPushElements().size(), c.elements);
    for (const skins::Button* element : form->buttonPushElements()) {
        const int index = element->arrayIndex();
        EXPECT_EQ(element->isVisibleTo(form.get()), !c.hidden.contains(index)) << index;
        if (c.moved.contains(index)) {
            EXPECT_EQ(element->pos(), c.moved.at(index)) << index;
        }
    }
    const bool undressed = c.edition == 2 && c.pack != 100 && c.pack != 200;
    EXPECT_EQ(form->picture().isNull(), undressed);
}

// Edition 2's unit buttons: "00_button" to "26_button", but 8 and 9 are "ii_button" and
// "ij_button".
QString unitStem(int unit) {
    if (unit == 8)
        return QStringLiteral("ii_button");
    if (unit == 9)
        return QStringLiteral("ij_button");
    return QStringLiteral("%1_button").arg(unit, 2, 10, QLatin1Char('0'));
}

// The unit buttons but 8 and 9 take their numbered hover and pressed pictures when the page is
// activated; 8 and 9 keep those of "ii_button" and "ij_button".
TEST_F(SingleEditionStartPagesTest, SorbenneUnitPageTakesNumberedPicturesOnActivation) {
    startPage(2, 100);
    activate();
    ASSERT_TRUE(testsupport::waitFor([&] { return !form->buttonPush(0)->pictureMove().isNull(); }));
    for (int unit = 0; unit <= 26; ++unit) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        const skins::Button* button = form->buttonPush(unit);
        const QString stem = unitStem(unit);
        EXPECT_EQ(button->picture().pixel(0, 0), launchertest::colourOf(stem + QStringLiteral("_Up")));
        EXPECT_EQ(button->pictureMove().pixel(0, 0), launchertest::colourOf(stem + QStringLiteral("_Move")));
        EXPECT_EQ(button->pictureDown().pixel(0, 0), launchertest::colourOf(stem + QStringLiteral("_Down")));
    }
}

// Without "00_button_Up" element 0 has no height, so each unit stands 7 pixels below the one
// before; element 0 is still placed and its press still opens its unit.
TEST_F(SingleEditionStartPagesTest, SorbenneUnitPageWithoutElementZeroPicture) {
    testsupport::FixtureLibrary library;
    launchertest::addSkinPictures(library, {QStringLiteral("00_button_Up")});
    appState().edition.packSorbenne = 100;
    testsupport::setEdition(2, 0);
    appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("Units.dll")));
    ASSERT_NE(appState().edition.resourceDllHandle, nullptr);
    settings->setProgramFlag(QStringLiteral("OptionBlackBack"), true);
    form->showFormSelectBook();

    EXPECT_EQ(form->buttonPush(0)->size(), QSize(0, 0));
    const std::pair<int, QPoint> places[] = {
        {0, {21, 127}}, {1, {21, 134}}, {8, {21, 183}}, {9, {300, 127}}, {17, {300, 183}}, {26, {581, 183}},
    };
    for (const auto& [index, at] : places) {
        EXPECT_EQ(form->buttonPush(index)->pos(), at) << index;
        EXPECT_TRUE(form->buttonPush(index)->isVisibleTo(form.get())) << index;
    }
    windows.books.clear();
    form->buttonPushClick(0);
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].book.unitCode, QStringLiteral("U00"));
}

// The controls beside ButtonPush: edition 7 dresses CmdSettings with the "Tanzimat" pictures
// only (it keeps its place, visibility and empty tool tip) and shows the workbook box with its
// timer off at 200 ms; edition 3 hides the box and switches its timer off.
TEST_F(SingleEditionStartPagesTest, SettingsButtonAndWorkbookBox) {
    struct Case {
        qint32 edition;
        qint16 pack;
        bool workbookShown;
        int timerInterval;
    };
    for (const Case& c : {Case{7, 20, true, 200}, Case{7, 1, true, 200}, Case{3, 0, false, 0}}) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " pack " + std::to_string(c.pack));
        startPage(c.edition, c.pack);
        const skins::PictureWidget& box = form->pictureVelmora();
        EXPECT_EQ(box.isVisibleTo(form.get()), c.workbookShown);
        EXPECT_EQ(box.pos(), QPoint(671, 28));
        skins::ControlTimer* timer1 = timer("Timer1");
        ASSERT_NE(timer1, nullptr);
        EXPECT_FALSE(timer1->isEnabled());
        EXPECT_EQ(timer1->interval(), c.timerInterval);
        if (c.edition == 7) {
            EXPECT_EQ(form->cmdSettings().pos(), QPoint(172, 0));
            EXPECT_EQ(form->cmdSettings().toolTip(), QString());
            EXPECT_EQ(form->cmdSettings().picture().pixel(0, 0),
                      launchertest::colourOf(QStringLiteral("Tanzimat_up")));
        }
        form->unloadForm();
    }
}

// On edition 2's book page the later elements lie on top: the second minimise and exit (11
// and 12) over 8 and 9, and element 1 over element 0 where they meet.
TEST_F(SingleEditionStartPagesTest, SorbenneBookPageStacksLaterElementsOnTop) {
    startPage(2, 200);
    EXPECT_EQ(form->childAt(754, 1), form->buttonPush(11));
    EXPECT_EQ(form->childAt(774, 1), form->buttonPush(12));
    const int oneRight = 37 + launchertest::sizeOfStem(QStringLiteral("FirstPage_Button_2")).width();
    EXPECT_EQ(form->childAt(80, 462), form->buttonPush(oneRight > 80 ? 1 : 0));
}

struct SingleEditionBookCase {
    qint32 edition;
    qint16 pack;
    int element;
    std::string bookCode;  // "": nothing opens
    std::string unitCode;  // "": not checked
};

void PrintTo(const SingleEditionBookCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " pack " << c.pack << " element " << c.element;
}

std::vector<SingleEditionBookCase> visibleBooks() {
    std::vector<SingleEditionBookCase> cases = {
        {2, 200, 0, "", ""},     {2, 200, 1, "R2", "UAA"}, {3, 0, 0, "T0", ""},     {3, 0, 1, "T1", ""},
        {3, 0, 2, "T2", ""},     {3, 0, 3, "T3", ""},      {3, 0, 4, "T4", ""},     {3, 0, 13, "T6", ""},
        {3, 0, 14, "T7", ""},    {3, 0, 15, "T8", ""},     {7, 10, 0, "C1", ""},    {7, 20, 1, "C2", ""},
        {7, 30, 2, "C3", ""},    {7, 40, 3, "C4", ""},     {15, 1, 0, "M1", ""},    {15, 1, 1, "M2", ""},
        {15, 2, 2, "M3", ""},    {15, 2, 3, "M4", ""},     {15, 3, 11, "M5", ""},   {15, 3, 12, "M6", ""},
        {21, 100, 1, "J1", ""},  {21, 100, 2, "J2", ""},   {21, 100, 15, "J7", ""}, {21, 200, 3, "J3", ""},
        {21, 200, 11, "J4", ""}, {21, 200, 15, "J7", ""},  {21, 200, 16, "J8", ""}, {21, 300, 12, "J5", ""},
        {21, 300, 13, "J6", ""}, {21, 300, 16, "J8", ""},
    };
    // Edition 2's unit page: each unit element opens the book at its unit.
    for (int i = 0; i <= 26; ++i)
        cases.push_back(
            {2, 100, i, "RE", QStringLiteral("U%1").arg(i, 2, 10, QLatin1Char('0')).toStdString()});
    return cases;
}

class VisibleBookTest : public SingleEditionStartPagesTest {
protected:
    void check(const SingleEditionBookCase& c);
};

// A press on each visible book element of these pages opens the page window with the book the
// launch action writes for it; edition 2's book page opens its book only from element 1.
TEST_F(VisibleBookTest, OpensItsBook) {
    eachCase(visibleBooks(), [this](const SingleEditionBookCase& c) { check(c); });
}

void VisibleBookTest::check(const SingleEditionBookCase& c) {
    startPage(c.edition, c.pack);
    ASSERT_TRUE(form->buttonPush(c.element)->isVisibleTo(form.get()));
    windows.books.clear();
    click(c.element);
    if (c.bookCode.empty()) {
        EXPECT_TRUE(windows.books.empty());
        return;
    }
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].bookCode, QString::fromStdString(c.bookCode));
    if (!c.unitCode.empty()) {
        EXPECT_EQ(windows.books[0].book.unitCode, QString::fromStdString(c.unitCode));
    }
}

// Edition 2 with a pack code of neither page: nothing is dressed, yet a close request still asks
// the exit question.
TEST_F(SingleEditionStartPagesTest, UndressedSorbennePageStillAsksBeforeClosing) {
    startPage(2, 300);
    messages.shown.clear();
    messages.answers = {2};
    form->closeRequest();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ends, 0);
}

}  // namespace
