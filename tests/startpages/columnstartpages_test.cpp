// The start pages of editions 12, 14, 17 and 19 (books in a left column) on the real start
// page, against the fixture library (their elements are checked against their skin rows in
// startpageproperties_test.cpp): an element placed beside one without a picture, the books
// their places open and the windows their fixed elements reach.
#include <gtest/gtest.h>

#include <QApplication>

#include "formselectbookfixture.h"
#include "support/fixturelibrary.h"
#include "support/waiting.h"

using core::appState;

namespace {

int widthOf(const char* stem) {
    return launchertest::sizeOfStem(QString::fromLatin1(stem)).width();
}

const QString kButtonOneUp = QStringLiteral("Button_1_Up");

class ColumnStartPagesTest : public launchertest::FormSelectBookTest {
protected:
    // The page of the edition dressed from the fixture library; `missing` is left out of it.
    void startColumn(qint32 edition, const QString& missing = {}) {
        testsupport::setEdition(edition, 0);
        appState().edition.resourceDllHandle = launchertest::startPageLibrary(
            workspace.filePath(QStringLiteral("Column.dll")), {800, 600},
            missing.isEmpty() ? QStringList() : QStringList{missing}, launchertest::skinOf(edition, 0));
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

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " at " << c.point.x() << "," << c.point.y();
}

std::vector<PlaceCase> bookPlaces() {
    const int besideOne = 40 + widthOf("Button_1") + 1;
    const int besideTwo = 40 + widthOf("Button_2") + 1;
    return {
        {12, {besideOne, 233}, "S4"}, {12, {41, 233}, "S1"}, {12, {besideTwo, 323}, "S5"},
        {12, {41, 415}, "S3"},        {12, {401, 1}, ""},    {14, {38, 347}, "Y1"},
        {14, {38, 404}, "Y2"},        {17, {38, 347}, "B1"}, {19, {38, 176}, "V2"},
        {19, {38, 233}, "V3"},        {19, {38, 292}, "V6"}, {19, {38, 347}, "V1"},
        {19, {38, 404}, "V4"},        {19, {38, 462}, "V5"}, {19, {38, 519}, "V7"},
    };
}

class BookPlaceTest : public ColumnStartPagesTest {
protected:
    void check(const PlaceCase& c);
};

// The books open from where they stand: Brannock's books beside elements 1 and 2, Wrenfold's
// column read top to bottom (elements 2, 3, 13, 1, 11, 12, 14, with element 0 hidden under
// element 1); Brannock's header picture (element 11) does nothing.
TEST_F(BookPlaceTest, OpensTheBookThatStandsThere) {
    eachCase(bookPlaces(), [this](const PlaceCase& c) { check(c); });
}

void BookPlaceTest::check(const PlaceCase& c) {
    windows.onPageWindow = [this] { form->unloadForm(); };
    startColumn(c.edition);
    pressAt(c.point);
    if (*c.bookCode == '\0') {
        EXPECT_TRUE(windows.books.empty());
        EXPECT_TRUE(form->isVisible());
        return;
    }
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].bookCode, QString::fromLatin1(c.bookCode));
    EXPECT_FALSE(form->isVisible());
}

struct ColumnFixedCase {
    qint32 edition;
    int element;
    const char* call;  // recorded window; "": the exit question
};

void PrintTo(const ColumnFixedCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " element " << c.element;
}

const ColumnFixedCase kFixedElements[] = {
    {12, 4, "FormAbout"}, {12, 6, "FormHelp Products"},
    {12, 7, ""},          {12, 10, "FormUser"},
    {14, 2, "FormAbout"}, {14, 4, "site"},
    {14, 5, ""},          {14, 7, ""},
    {17, 3, "site"},      {17, 4, "FormHelp Products"},
    {17, 7, ""},          {19, 6, "site"},
    {19, 7, ""},
};

class FixedElementTest : public ColumnStartPagesTest {
protected:
    void check(const ColumnFixedCase& c);
};

// The fixed elements of the four pages reach their windows (the product help is the help
// picture "Products"); the web-site elements ("site") open the maker's site that is also their
// tool tip.
TEST_F(FixedElementTest, ReachesItsWindow) {
    eachCase(kFixedElements, [this](const ColumnFixedCase& c) { check(c); });
}

void FixedElementTest::check(const ColumnFixedCase& c) {
    startColumn(c.edition);
    windows.calls.clear();
    messages.shown.clear();
    messages.answers = {2};
    click(c.element);
    const QString call = QString::fromLatin1(c.call);
    if (call.isEmpty()) {
        EXPECT_EQ(messages.count(launchertest::kExitQuestion), 1);
        EXPECT_TRUE(windows.calls.isEmpty());
    } else if (call == QStringLiteral("site")) {
        EXPECT_EQ(windows.calls, QStringList{QStringLiteral("NavigateToURL ") + core::makerWebSite()});
    } else {
        EXPECT_EQ(windows.calls, QStringList{call});
    }
    EXPECT_EQ(ends, 0);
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
    ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
    messages.shown.clear();
    messages.answers = {2};
    QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(messages.count(launchertest::kExitQuestion), 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ends, 0);
}

}  // namespace
