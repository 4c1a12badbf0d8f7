// The start pages of editions 12, 14, 17 and 19 (books in a left column) on the real start
// page, against a fixture library: their element tables, the elements placed beside another
// one, and the books their places open.
#include <gtest/gtest.h>

#include <QApplication>

#include "formselectbookfixture.h"
#include "support/fixturelibrary.h"

using core::appState;
using launchertest::ElementRow;
using launchertest::ElementTable;

namespace {

constexpr auto book = &launchertest::bookRow;
constexpr auto command = &launchertest::commandRow;
constexpr auto headerButton = &launchertest::headerRow;

int widthOf(const char* stem) {
    return launchertest::sizeOfStem(QString::fromLatin1(stem)).width();
}

// The tables as the start pages must show them, "WWW" for the maker's web site.
ElementTable columnTable(int edition) {
    switch (edition) {
        case 12:
            return {
                book(0, "Button_8", {40 + widthOf("Button_1"), 232}, "Bran Nockel Practice Tests"),
                book(1, "Button_1", {40, 232}, "Bran Nockel"),
                book(2, "Button_2", {40, 322}, "Ruddle Into Wendrel"),
                book(3, "Button_3", {40, 414}, "Ruddle Into Wendrel Extra"),
                command(4, "FirstPage_About", {326, 321}, "About"),
                command(5, "FirstPage_Help", {326, 232}, "Help"),
                command(6, "FirstPage_Products", {326, 414}, "Products"),
                command(7, "FirstPage_EXIT", {326, 505}, "Exit"),
                headerButton(8, "FirstPage_min_button", {750, 0}, "Min"),
                headerButton(9, "FirstPage_Exit_button", {770, 0}, "Exit"),
                command(10, "FirstPage_selectuser", {77, 0}, "Select User"),
                book(11, "FirstPage_Book3", {400, 0}, "PreTest 2"),
                book(12, "Button_9", {40 + widthOf("Button_2"), 322}, "Ruddle Into Wendrel Practice Tests"),
            };
        case 14:
            return {
                book(0, "Button_1", {37, 346}, "Brellin"),
                book(1, "Button_2", {37, 403}, "New Brellin"),
                command(2, "Button_3", {503, 346}, "About"),
                command(3, "Button_4", {503, 403}, "Help"),
                command(4, "Button_5", {503, 461}, "WWW"),
                command(5, "Button_6", {503, 518}, "Exit"),
                headerButton(6, "FirstPage_min_button", {750, 0}, "Min"),
                headerButton(7, "FirstPage_Exit_button", {770, 0}, "Exit"),
                command(8, "FirstPage_selectuser", {77, 0}, "Select User"),
            };
        case 17:
            return {
                book(0, "Button_1", {37, 346}, "Halvoren Basics"),
                command(1, "Button_2", {503, 231}, "About"),
                command(2, "Button_3", {503, 288}, "Help"),
                command(3, "Button_4", {503, 346}, "WWW"),
                command(4, "Button_5", {503, 404}, "Products"),
                command(5, "Button_6", {503, 462}, "Exit"),
                headerButton(6, "min", {750, 1}, "Min"),
                headerButton(7, "Exit", {770, 0}, "Exit"),
                command(8, "selectUser", {77, 0}, "Select User"),
            };
        case 19:
            return {
                {0, "", nullptr, nullptr, nullptr, nullptr, {37, 346}, "Basic", false},
                book(1, "Button_1", {37, 346}, "Basic"),
                book(2, "Button_2", {37, 175}, "Elementary"),
                book(3, "Button_3", {37, 232}, "Pre-Intermediate"),
                command(4, "Button_4", {503, 346}, "About"),
                command(5, "Button_5", {503, 403}, "Help"),
                command(6, "Button_6", {503, 461}, "WWW"),
                command(7, "FirstPage_EXIT", {503, 518}, "Exit"),
                headerButton(8, "FirstPage_min_button", {750, 0}, "Min"),
                headerButton(9, "FirstPage_Exit_button", {770, 0}, "Exit"),
                command(10, "FirstPage_selectuser", {77, 0}, "Select User"),
                book(11, "Button_10", {37, 403}, "Intermediate"),
                book(12, "Button_11", {37, 461}, "Upper-Intermediate"),
                book(13, "Button_12", {37, 291}, "Upper-Intermediate"),
                book(14, "Button_13", {37, 518}, "Advanced"),
            };
    }
    ADD_FAILURE() << "no table for edition " << edition;
    return {};
}

const QString kButtonOneUp = QStringLiteral("Button_1_Up");

class ColumnStartPagesTest : public launchertest::FormSelectBookTest {
protected:
    // The page of the edition dressed from a library with every bitmap of the four tables;
    // `missing` is left out of it.
    void startColumn(qint32 edition, const QString& missing = {}) {
        testsupport::FixtureLibrary library;
        library.addPicture(QStringLiteral("FirstPage_Background"),
                           testsupport::solidImage(800, 600, 0xFF203040u));
        for (int e : {12, 14, 17, 19}) {
            for (ElementRow row : columnTable(e)) {
                if (QString::fromLatin1(row.stem) + QString::fromLatin1(row.up ? row.up : "") == missing)
                    row.up = nullptr;
                launchertest::addStem(library, row);
            }
        }
        testsupport::setEdition(edition, 0);
        appState().edition.resourceDllHandle = library.open(workspace.filePath(QStringLiteral("Column.dll")));
        ASSERT_NE(appState().edition.resourceDllHandle, nullptr);
        settings->setProgramFlag(QStringLiteral("OptionBlackBack"), true);
        form->showFormSelectBook();
    }

    // Presses what the learner sees at the point of the page.
    void pressAt(QPoint point) {
        QWidget* under = form->childAt(point);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(form.get(), point));
    }
};

// Each page shows its table: pictures, places (beside element k where the table says so),
// tool tips and visibility; edition 19 shows fourteen elements, its element 0 hidden.
TEST_F(ColumnStartPagesTest, ElementsFollowTheirTables) {
    for (qint32 edition : {12, 14, 17, 19}) {
        SCOPED_TRACE("edition " + std::to_string(edition));
        startColumn(edition);
        expectTable(columnTable(edition));
        EXPECT_EQ(form->size(), QSize(800, 600));
        form->unloadForm();
    }
}

// Without "Button_1_Up" element 1 has no size, so element 0 stands on it at Left 40; element
// 12 still stands beside element 2.
TEST_F(ColumnStartPagesTest, BrannockBesideAnElementWithoutPicture) {
    startColumn(12, kButtonOneUp);
    const skins::Button* one = form->buttonPush(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->picture().isNull());
    EXPECT_EQ(one->size(), QSize(0, 0));
    EXPECT_EQ(one->pos(), QPoint(40, 232));
    EXPECT_EQ(form->buttonPush(0)->pos(), QPoint(40, 232));
    EXPECT_EQ(form->buttonPush(12)->pos(), QPoint(40 + widthOf("Button_2"), 322));
    EXPECT_EQ(form->buttonPushElements().size(), 13);
}

struct PlaceCase {
    qint32 edition;
    QPoint point;          // on the page
    const char* bookCode;  // "": nothing opens
};

// The books open from where they stand: Brannock's books beside elements 1 and 2, Wrenfold's
// column read top to bottom (elements 2, 3, 13, 1, 11, 12, 14, with element 0 hidden under
// element 1); Brannock's header picture (element 11) does nothing.
TEST_F(ColumnStartPagesTest, BooksOpenFromTheirPlaces) {
    const int besideOne = 40 + widthOf("Button_1") + 1;
    const int besideTwo = 40 + widthOf("Button_2") + 1;
    const PlaceCase cases[] = {
        {12, {besideOne, 233}, "S4"}, {12, {41, 233}, "S1"}, {12, {besideTwo, 323}, "S5"},
        {12, {41, 415}, "S3"},        {12, {401, 1}, ""},    {14, {38, 347}, "Y1"},
        {14, {38, 404}, "Y2"},        {17, {38, 347}, "B1"}, {19, {38, 176}, "V2"},
        {19, {38, 233}, "V3"},        {19, {38, 292}, "V6"}, {19, {38, 347}, "V1"},
        {19, {38, 404}, "V4"},        {19, {38, 462}, "V5"}, {19, {38, 519}, "V7"},
    };
    windows.onPageWindow = [this] { form->unloadForm(); };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " at " + std::to_string(c.point.x()) + "," +
                     std::to_string(c.point.y()));
        windows.books.clear();
        startColumn(c.edition);
        pressAt(c.point);
        if (*c.bookCode == '\0') {
            EXPECT_TRUE(windows.books.empty());
            EXPECT_TRUE(form->isVisible());
            form->unloadForm();
            continue;
        }
        ASSERT_EQ(windows.books.size(), 1u);
        EXPECT_EQ(windows.books[0].bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_FALSE(form->isVisible());
    }
}

struct FixedCase {
    qint32 edition;
    int element;
    QString call;  // recorded window; empty: the exit question
};

// The fixed elements of the four pages reach their windows (the product help is the help
// picture "Products"); the web-site elements open the maker's site that is also their tool tip.
TEST_F(ColumnStartPagesTest, FixedElementsReachTheirWindows) {
    const QString site = QStringLiteral("NavigateToURL ") + core::makerWebSite();
    const QString products = QStringLiteral("FormHelp Products");
    const FixedCase cases[] = {
        {12, 4, QStringLiteral("FormAbout")},
        {12, 6, products},
        {12, 7, {}},
        {12, 10, QStringLiteral("FormUser")},
        {14, 2, QStringLiteral("FormAbout")},
        {14, 4, site},
        {14, 5, {}},
        {14, 7, {}},
        {17, 3, site},
        {17, 4, products},
        {17, 7, {}},
        {19, 6, site},
        {19, 7, {}},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.element));
        startColumn(c.edition);
        windows.calls.clear();
        messages.shown.clear();
        messages.answers = {2};
        click(c.element);
        if (c.call.isEmpty()) {
            EXPECT_EQ(messages.count(launchertest::kExitQuestion), 1);
            EXPECT_TRUE(windows.calls.isEmpty());
        } else {
            EXPECT_EQ(windows.calls, QStringList{c.call});
        }
        EXPECT_EQ(ends, 0);
        form->unloadForm();
    }
}

// Halvoren's header: the minimise button one pixel lower than the exit button, and it
// minimises the page.
TEST_F(ColumnStartPagesTest, HalvorenMinimiseStandsOnePixelLower) {
    startColumn(17);
    EXPECT_EQ(form->buttonPush(6)->y(), form->buttonPush(7)->y() + 1);
    QTest::mouseClick(form->buttonPush(6), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(form->isMinimized());
}

// Alt+F4 on edition 14's dressed page asks the exit question; declined, the page stays.
TEST_F(ColumnStartPagesTest, AltF4OnPictavelAsksTheExitQuestion) {
    startColumn(14);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
    messages.shown.clear();
    messages.answers = {2};
    QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(messages.count(launchertest::kExitQuestion), 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ends, 0);
}

}  // namespace
