// The loop-style start pages of editions 4, 6, 8, 9, 16 and 18 on the real start page against
// the fixture library (their elements are checked against their skin rows in
// startpageproperties_test.cpp): their elements reaching the recorded windows, and edition 2's
// unit page left by Alt+F4.
#include <gtest/gtest.h>

#include <QApplication>

#include "formselectbookfixture.h"
#include "support/waiting.h"

using core::appState;

namespace {

using LoopStartPagesTest = launchertest::FormSelectBookTest;

struct LoopPressCase {
    qint32 edition;
    int element;
    const char* call;
    const char* bookCode;  // the book opened, where one opens
};

void PrintTo(const LoopPressCase& c, std::ostream* os) {
    *os << "edition " << c.edition << " element " << c.element;
}

const LoopPressCase kLoopPresses[] = {
    {4, 15, "FormMain", "H6"},        {4, 5, "FormMain", "H5"},         {4, 9, "FormAbout", ""},
    {4, 10, "FormHelp Documnet", ""}, {6, 10, "FormHelp Products", ""}, {6, 11, "FormMain", "A4"},
    {8, 5, "FormMain", "E5"},         {9, 13, "FormMain", "L7"},        {18, 11, "FormMain", "Q9"},
    {16, 9, "FormHelpMovie", ""},
};

class LoopPressTest : public LoopStartPagesTest {
protected:
    void check(const LoopPressCase& c);
};

// A press on the page reaches the launch action: a book opens the page window with its book,
// the fixed elements their windows.
TEST_F(LoopPressTest, ElementsOnThePageReachTheirWindows) {
    eachCase(kLoopPresses, [this](const LoopPressCase& c) { check(c); });
}

void LoopPressTest::check(const LoopPressCase& c) {
    start(c.edition, 0);
    appState().edition.bookCode = QStringLiteral("Q9");
    windows.calls.clear();
    windows.books.clear();
    click(c.element);
    EXPECT_EQ(windows.calls, QStringList{QString::fromLatin1(c.call)});
    if (*c.bookCode != '\0') {
        ASSERT_EQ(windows.books.size(), 1u);
        EXPECT_EQ(windows.books[0].bookCode, QString::fromLatin1(c.bookCode));
    }
}

// Alt+F4 on edition 2's unit page asks the unit page's exit question (from the course's
// numbered texts) and opens no unit.
TEST_F(LoopStartPagesTest, AltF4OnTheSorbenneUnitPageAsksTheExitQuestion) {
    launcher::LaunchServices s = services();
    s.getMessageText = [](int number) { return QStringLiteral("Quitter ? %1").arg(number); };
    form = std::make_unique<launcher::FormSelectBook>(*settings, s);
    appState().edition.packSorbenne = 100;
    start(2, 0);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(testsupport::waitFor([&] { return form->isActiveWindow(); }));
    messages.shown.clear();
    windows.calls.clear();
    messages.answers = {2};
    QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Quitter ? 147"));
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ends, 0);
}

}  // namespace
