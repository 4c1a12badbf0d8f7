#include "launcher/launch/launchengine.h"

#include <gtest/gtest.h>

#include "core/editions/makerwebsite.h"
#include "launcher/launch/launchaction.h"
#include "launcher/launch/startpagecontrol.h"
#include "launcherfixture.h"
#include "platform/winlib/resourcelibrary.h"
#include "startpages/fixedcalls.h"
#include "startpages/lessonparts.h"
#include "support/fixturelibrary.h"

using core::appState;
using launcher::findLaunchAction;

namespace {

const QString kExitQuestion = QStringLiteral("Are you sure you want to exit?");

using launchertest::FakeStartPage;

using launchertest::Part;

// The lesson-part tables as the books write them.
const std::vector<Part> kTableT1 = {
    {"Start", "q", "Start", 0},           {"Lesson", "L", "Lesson", 0},
    {"Activities", "A", "Activities", 0}, {"Review", "R", "Review", 0},
    {"Video", "F", "Video", 0},           {"Work Book", "W", "Work Book", 0},
    {"Vocabulary", "V", "Vocabulary", 0}, {"Expressions", "E", "Expressions", 0},
    {"Grammar", "G", "Grammar", 0},       {"Teacher", "T", "Teacher", 0},
};
const std::vector<Part> kTableD = launchertest::tableD(12);

// A 14-entry table whose entries beyond the rows are not written.
void expectTable(const std::vector<core::LessonPart>& parts, const std::vector<Part>& table) {
    launchertest::PartTable padded = table;
    padded.resize(14, launchertest::kGap);
    launchertest::expectParts(parts, padded);
}

class LaunchEngineTest : public launchertest::LauncherFixture {
protected:
    void press(const char* action, qint16 index) {
        const launcher::LaunchAction* a = findLaunchAction(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        launcher::LaunchEngine(services(), startPage).press(*a, index);
    }
    FakeStartPage startPage;
};

struct BookCase {
    const char* action;
    qint32 edition;
    qint16 pack;
    qint16 button;
    const char* bookCode;
    const char* firstUnit;
    qint16 unitCount;
    const char* unitCode;
    const char* startUnitCode;  // "UZZ": left as the test set it
    const char* archive;        // "Index.idx"/"joined.dlx" unless a digit is given
    const std::vector<Part>* table;
};

// Every book element of editions 1 and 10 fills its book layout and opens the page window.
TEST_F(LaunchEngineTest, BookElementsFillTheBookLayout) {
    std::vector<BookCase> cases = {
        {"ButtonClickCorvelle", 1, 0, 0, "I0", "01", 16, "UAA", "UZZ", "", &kTableT1},
        {"ButtonClickCorvelle", 1, 0, 1, "I1", "01", 16, "UAA", "UZZ", "", &kTableT1},
        {"ButtonClickCorvelle", 1, 0, 2, "I2", "01", 16, "UAA", "UZZ", "", &kTableT1},
        {"ButtonClickCorvelle", 1, 0, 3, "I3", "01", 16, "UAA", "UZZ", "", &kTableT1},
        {"ButtonClickCorvelle3", 10, 1, 0, "D0", "01", 16, "UAA", "UZZ", "", &kTableD},
        {"ButtonClickCorvelle3", 10, 2, 1, "D1", "01", 16, "UAA", "UZZ", "", &kTableD},
        {"ButtonClickCorvelle3", 10, 3, 2, "D2", "01", 16, "UAA", "UZZ", "", &kTableD},
        {"ButtonClickCorvelle3", 10, 12, 3, "D3", "01", 16, "UAA", "UZZ", "", &kTableD},
    };
    const char* books[] = {"D0", "D1", "D2", "D3"};
    const char* firstUnits[] = {"01", "05", "09", "13"};
    const char* units[] = {"UAA", "UBB", "UCC", "UDD"};
    const char* archives[] = {"1", "2", "3", "4"};
    for (qint16 pack = 6; pack <= 9; ++pack) {
        for (qint16 part = 0; part < 4; ++part) {
            cases.push_back({"ButtonClickCorvelle3Relvano", 10, pack, part, books[pack - 6], firstUnits[part],
                             static_cast<qint16>(4 * (part + 1)), units[part], units[part], archives[part],
                             &kTableD});
        }
    }

    for (const BookCase& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " pack " + std::to_string(c.pack) + " element " +
                     std::to_string(c.button));
        SetUp();
        windows.calls.clear();
        windows.books.clear();
        testsupport::setEdition(c.edition, c.pack);
        appState().book.startUnitCode = QStringLiteral("UZZ");
        // The start routine's progress book.
        testsupport::setProgressBook(QStringLiteral("Book2.xml"),
                                     QStringLiteral("<CorVelleBook2XmlFileVer1.0>"));
        appState().userFormShown = true;
        press(c.action, c.button);

        ASSERT_EQ(windows.books.size(), 1u);
        const launchertest::BookSnapshot& b = windows.books[0];
        EXPECT_EQ(b.bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_EQ(b.book.firstUnit, QString::fromLatin1(c.firstUnit));
        EXPECT_EQ(b.book.unitCount, c.unitCount);
        EXPECT_EQ(b.book.unitCode, QString::fromLatin1(c.unitCode));
        EXPECT_EQ(b.book.startUnitCode, QString::fromLatin1(c.startUnitCode));
        const QString digit = QString::fromLatin1(c.archive);
        EXPECT_EQ(b.archiveIndexName, QStringLiteral("Index%1.idx").arg(digit));
        EXPECT_EQ(b.archiveDataName, QStringLiteral("joined%1.dlx").arg(digit));
        EXPECT_EQ(b.xmlFileName, QStringLiteral("Book2.xml"));
        EXPECT_EQ(b.xmlRootTag, QStringLiteral("<CorVelleBook2XmlFileVer1.0>"));
        EXPECT_EQ(b.book.currentLessonPart, 1);
        EXPECT_EQ(b.book.currentPage, 1);
        launchertest::expectCodeFieldWidths(b.book, 2, 2);
        expectTable(b.book.lessonParts, *c.table);
        EXPECT_EQ(windows.calls, QStringList{QStringLiteral("FormMain")});
        EXPECT_EQ(startPage.calls, QStringList{QStringLiteral("stop logo")});
        startPage.calls.clear();
    }
}

// A pack outside 6 to 9 names no book for the product-line action: the book code stays.
TEST_F(LaunchEngineTest, ProductLinePartsKeepTheBookOfAnUnlistedPack) {
    testsupport::setEdition(10, 2);
    appState().edition.bookCode = QStringLiteral("D3");
    appState().userFormShown = true;
    press("ButtonClickCorvelle3Relvano", 1);
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(windows.books[0].bookCode, QStringLiteral("D3"));
    EXPECT_EQ(windows.books[0].book.unitCode, QStringLiteral("UBB"));
}

// A book resizes the lesson-part table keeping what it does not write: rows beyond the
// table's rows, the locked flags, and an HTML flag a row does not set.
TEST_F(LaunchEngineTest, LessonPartTableKeepsWhatTheBookDoesNotWrite) {
    testsupport::setEdition(1, 0);
    std::vector<core::LessonPart>& parts = appState().book.lessonParts;
    parts.resize(20);
    parts[12].name = QStringLiteral("Left over");
    parts[1].locked = true;
    parts[9].htmlPages = 1;
    parts[15].name = QStringLiteral("Cut off");
    press("ButtonClickCorvelle", 0);

    ASSERT_EQ(parts.size(), 14u);
    EXPECT_EQ(parts[0].name, QStringLiteral("Start"));
    EXPECT_EQ(parts[9].name, QStringLiteral("Teacher"));
    EXPECT_EQ(parts[9].htmlPages, 1);
    EXPECT_TRUE(parts[1].locked);
    EXPECT_EQ(parts[12].name, QStringLiteral("Left over"));
    EXPECT_TRUE(parts[13].name.isEmpty());
}

struct FixedCase {
    const char* action;
    qint16 button;
    const char* call;  // "" nothing; "exit" the exit question
};

// The fixed elements of layouts A and B; an index the layout does not name does nothing.
TEST_F(LaunchEngineTest, FixedElementsRunTheirCommands) {
    const QString web = QStringLiteral("NavigateToURL ") + core::makerWebSite();
    const std::string webCall = web.toStdString();
    const FixedCase cases[] = {
        {"ButtonClickCorvelle", 4, "FormAbout"},
        {"ButtonClickCorvelle", 5, "FormHelp Documnet"},
        {"ButtonClickCorvelle", 6, webCall.c_str()},
        {"ButtonClickCorvelle", 7, "exit"},
        {"ButtonClickCorvelle", 8, "minimize"},
        {"ButtonClickCorvelle", 9, "exit"},
        {"ButtonClickCorvelle", 10, "FormUser"},
        {"ButtonClickCorvelle", 11, ""},
        {"ButtonClickCorvelle", -1, ""},
        {"ButtonClickCorvelle3", 5, "FormHelp Documnet"},
        {"ButtonClickCorvelle3", 7, "exit"},
        {"ButtonClickCorvelle3Relvano", 4, "FormAbout"},
        {"ButtonClickCorvelle3Relvano", 5, "FormHelpMovie"},
        {"ButtonClickCorvelle3Relvano", 6, webCall.c_str()},
        {"ButtonClickCorvelle3Relvano", 7, "FormProducts"},
        {"ButtonClickCorvelle3Relvano", 8, "minimize"},
        {"ButtonClickCorvelle3Relvano", 9, "exit"},
        {"ButtonClickCorvelle3Relvano", 10, "FormUser"},
        {"ButtonClickCorvelle3Relvano", 11, ""},
        {"ButtonClickCorvelle3Relvano", 12, ""},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " element " + std::to_string(c.button));
        windows.calls.clear();
        startPage.calls.clear();
        messages.shown.clear();
        messages.answers = {2};  // the exit question is declined
        testsupport::setEdition(10, 7);
        press(c.action, c.button);

        launchertest::expectFixedCall(c.call, windows.calls + startPage.calls, messages);
        if (std::string(c.call) == "exit" && !messages.shown.empty()) {
            EXPECT_EQ(messages.shown[0].buttonsOrStyle, -3355);
        }
        EXPECT_EQ(ends, 0);
        EXPECT_FALSE(appState().userFormShown);  // select learner does not count as the once-a-run window
    }
}

// The product-line parts show the learner window before the first part of a run only; the
// plain packs never do.
TEST_F(LaunchEngineTest, LearnerWindowOncePerRun) {
    testsupport::setEdition(10, 8);
    press("ButtonClickCorvelle3Relvano", 0);
    press("ButtonClickCorvelle3Relvano", 2);
    press("ButtonClickCorvelle3Relvano", 10);
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("FormUser"), QStringLiteral("FormMain"),
                                          QStringLiteral("FormMain"), QStringLiteral("FormUser")}));
    EXPECT_TRUE(appState().userFormShown);

    windows.calls.clear();
    appState().userFormShown = false;
    testsupport::setEdition(10, 1);
    press("ButtonClickCorvelle3", 0);
    testsupport::setEdition(1, 0);
    press("ButtonClickCorvelle", 3);
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("FormMain"), QStringLiteral("FormMain")}));
    EXPECT_FALSE(appState().userFormShown);
}

// The learner chosen in the learner window becomes the current learner, and the window then
// counts as the run's; a window left without a choice changes neither.
TEST_F(LaunchEngineTest, TheLearnerChosenBecomesTheCurrentLearner) {
    testsupport::setEdition(10, 8);
    appState().currentUser = QStringLiteral("default");
    press("ButtonClickCorvelle3Relvano", 10);  // the select-learner element, left without a choice
    EXPECT_EQ(appState().currentUser, QStringLiteral("default"));
    EXPECT_FALSE(appState().userFormShown);

    windows.chosenLearner = QStringLiteral("Sara");
    press("ButtonClickCorvelle3Relvano", 10);
    EXPECT_EQ(appState().currentUser, QStringLiteral("Sara"));
    EXPECT_TRUE(appState().userFormShown);
    windows.calls.clear();
    press("ButtonClickCorvelle3Relvano", 0);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("FormMain")});

    // The book's own learner window, once a run.
    appState().userFormShown = false;
    windows.chosenLearner = QStringLiteral("Bob");
    windows.calls.clear();
    press("ButtonClickCorvelle3Relvano", 0);
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("FormUser"), QStringLiteral("FormMain")}));
    EXPECT_EQ(appState().currentUser, QStringLiteral("Bob"));
}

// A cancelled disc prompt opens no book; what the action wrote before the check stays:
// the book code in the older order, every part value in the newer one.
TEST_F(LaunchEngineTest, CancelledDiscPromptStopsThePress) {
    appState().modes.runFromCd = true;
    messages.answers = {2};
    testsupport::setEdition(1, 0);
    appState().book.unitCount = 7;
    appState().book.unitCode = QStringLiteral("U05");
    press("ButtonClickCorvelle", 2);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(startPage.calls.isEmpty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Please Insert CD Labeled:")));
    EXPECT_EQ(messages.shown[0].buttonsOrStyle, -3355);
    EXPECT_EQ(appState().edition.bookCode, QStringLiteral("I2"));
    EXPECT_EQ(appState().book.lessonParts.size(), 14u);
    EXPECT_EQ(appState().book.unitCount, 7);
    EXPECT_EQ(appState().book.unitCode, QStringLiteral("U05"));
    EXPECT_TRUE(appState().book.lessonParts[0].name.isEmpty());

    messages.answers = {2};
    messages.shown.clear();
    testsupport::setEdition(10, 9);
    press("ButtonClickCorvelle3Relvano", 2);
    EXPECT_TRUE(windows.calls.isEmpty());  // nor the learner window
    EXPECT_FALSE(appState().userFormShown);
    EXPECT_EQ(appState().edition.bookCode, QStringLiteral("D3"));
    EXPECT_EQ(appState().book.unitCode, QStringLiteral("UCC"));
    EXPECT_EQ(appState().book.startUnitCode, QStringLiteral("UCC"));
    EXPECT_EQ(appState().book.firstUnit, QStringLiteral("09"));
    EXPECT_EQ(appState().book.unitCount, 12);
    EXPECT_EQ(appState().paths.archiveIndexName, QStringLiteral("Index3.idx"));
    EXPECT_EQ(appState().paths.archiveDataName, QStringLiteral("joined3.dlx"));
    EXPECT_TRUE(appState().book.lessonParts[0].name.isEmpty());
}

// The disc is looked for by the book (and, for a product-line part, its first unit), so
// both are set before the check.
TEST_F(LaunchEngineTest, DiscIsFoundByTheBookBeingOpened) {
    appState().modes.runFromCd = true;
    volumes.list = {platform::Volume{QStringLiteral("/media/cd"), QStringLiteral("RelvanoPack3CD2"), true}};
    testsupport::setEdition(10, 8);
    appState().userFormShown = true;
    press("ButtonClickCorvelle3Relvano", 1);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(windows.books.size(), 1u);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/media/cd/"));
}

// The exit asks first; OK frees the resource library, restores the display mode, unloads
// the start page and ends the program; any other answer changes nothing.
TEST_F(LaunchEngineTest, ExitAsksThenEndsTheProgram) {
    testsupport::setEdition(1, 0);
    const auto library = testsupport::FixtureLibrary().open(workspace.filePath(QStringLiteral("Skin.dll")));
    ASSERT_NE(library, nullptr);
    appState().edition.resourceDllHandle = library;
    display.current = QSize(800, 600);  // changed since start-up
    const launcher::LaunchAction& action = *findLaunchAction(QStringLiteral("ButtonClickCorvelle"));
    launcher::LaunchEngine engine(services(), startPage);

    for (int declined : {2, 7}) {
        messages.answers = {declined};
        engine.press(action, 9);
        EXPECT_EQ(appState().edition.resourceDllHandle, library);
        EXPECT_TRUE(display.applied.isEmpty());
        EXPECT_TRUE(startPage.calls.isEmpty());
        EXPECT_EQ(ends, 0);
    }

    messages.shown.clear();
    messages.answers = {1};
    engine.press(action, 7);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kExitQuestion);
    EXPECT_EQ(appState().edition.resourceDllHandle, nullptr);
    EXPECT_EQ(display.applied, QList<QSize>{QSize(1024, 768)});
    EXPECT_TRUE(display.libraryFreedAtApply);
    EXPECT_EQ(startPage.calls, QStringList{QStringLiteral("unload")});
    EXPECT_EQ(ends, 1);
}

}  // namespace
