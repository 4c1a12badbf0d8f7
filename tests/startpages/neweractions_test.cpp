// The launch actions of the newer editions 22 to 30, driven through the launch engine with the
// page window, the learner window and the help windows recorded.
#include <gtest/gtest.h>

#include "core/editions/makerwebsite.h"
#include "fixedcalls.h"
#include "launcher/launch/launchaction.h"
#include "launcher/launch/launchengine.h"
#include "launcher/launcherfixture.h"
#include "lessonparts.h"

using core::appState;
using launcher::findLaunchAction;

namespace {

using launchertest::kGap;
using launchertest::Part;
using launchertest::PartTable;

// The lesson-part tables of the newer editions, as they stand after a book on a fresh table.
const PartTable kLunderra = {
    {"Start", "q", "شروع", 0},
    {"Lesson", "L", "درس", 0},
    {"Work Book", "W", "کار", 0},
    {"RahnamayeDarsha", "R", "فهرست", 0},
    {"Fehrest", "F", "راهنماي درسها", 0},
    {"Pishgoftar", "S", "پيشگفتار", 0},
    {"PishgoftarMoallef", "M", "پيشگفتار مولف", 0},
    {"EkhtesarhaVaNeshaneha", "E", "اختصارها و نشانه ها", 0},
    {"FehrestVazhehayeHarDars", "V", "فهرست واژه ها", 0},
    {"Namayeh", "N", "نمايه", 0},
    {"Ketabnameh", "K", "کتابنامه", 0},
    {"VazhehnamehFarsiToEnglish", "D", "واژه نامه فارسي به انگليسي", 0},
    {"VazhehnamehEnglishToFarsi", "G", "واژه نامه انگليسي به فارسي", 0},
    {"Movie", "H", "فيلم", 0},
};
const PartTable kWendrel3 = {
    {"Start", "q", "Start", 0},
    {"Context listening", "L", "Context listening", 0},
    {"Grammar", "B", "Grammar", 0},
    {"Grammar exercises", "C", "Grammar exercises", 0},
    {"Test practice", "D", "Test practice", 0},
    {"Test of five units", "z", "Test of five units", 0},
    {"Test Practice", "m", "Test Practice", 0},
    {"Grammar focus task", "G", "Grammar focus task", 0},
};
PartTable wendrel3Lesson() {
    PartTable t = kWendrel3;
    t[1].caption = "Lesson";
    return t;
}
PartTable zephiran(quint8 grammarHtml) {
    return {
        {"Start", "q", "Start", 0},
        {"Lesson", "L", "Lesson", 0},
        {"Check Point", "C", "Check Point", 0},
        {"SelfStudy", "S", "Self Study", 0},
        {"Video", "F", "Video", 0},
        {"Work Book", "W", "Work Book", 0},
        {"ProgressCheck", "P", "P. Check", 0},
        {"Expressions", "E", "Expressions", 0},
        {"Vocabulary", "B", "Vocabulary", 0},
        {"Grammar", "G", "Grammar", grammarHtml},
        {"Teacher", "T", "Teacher", 0},
    };
}
const PartTable kMorvane1024 = {
    {"Start", "q", "Start", 0},
    {"LessonA", "A", "Lesson A", 0},
    {"LessonB", "B", "Lesson B", 0},
    {"LessonC", "C", "Lesson C", 0},
    {"WordList", "D", "Word List", 0},
    {"Review", "R", "Review", 0},
    kGap,
    {"Project", "p", "Project", 0},
    {"WorkBookA", "W", "Work Book A", 0},
    {"WorkBookB", "X", "Work Book B", 0},
    {"Dictionary", "X", "Dictionary", 0},
    {"Teacher A", "T", "Teacher A", 0},
    {"Teacher B", "U", "Teacher B", 0},
    {"ReviewsT", "H", "Teacher's Review", 0},
};
const PartTable kMirelund = {
    {"Start", "q", "Start", 0},
    {"Lesson", "L", "Lesson", 0},
    {"Activities", "A", "Activities", 0},
    {"Video", "F", "Video", 0},
    {"Work Book", "W", "Work Book", 0},
    {"Review", "R", "Review", 0},
    {"Communication", "U", "Communication", 0},
    {"Writing", "S", "Writing", 0},
    {"Pronunciation", "P", "Pronunciation", 0},
    {"Irregular verbs", "V", "irregular verbs", 0},
    {"A to Z Vocab", "B", "A to Z Vocab", 0},
};
const PartTable kTrenmoor = {
    {"Start", "q", "Start", 0},
    {"Lesson", "L", "Lesson", 0},
    kGap,
    {"SelfStudy", "S", "Self Study", 0},
    {"Video", "F", "Video", 0},
    {"Work Book", "W", "Work Book", 0},
    {"Review", "R", "Review", 0},
    {"World Music", "M", "World Music", 0},
    {"Self Quiz", "S", "Self Quiz", 0},
    {"Teacher", "T", "Teacher", 0},
    kGap,
};
const PartTable kCobrath = {
    {"Start", "q", "Start", 0},        {"Lesson", "L", "Starter", 0},    {"Listening", "S", "Listening", 0},
    {"RolePlay", "R", "Role Play", 0}, {"Gap", "G", "Gap", 0},           {"Tip", "T", "Tip", 0},
    {"Sorting", "N", "Sorting", 0},    {"Matching", "M", "Matching", 0}, {"Writing", "W", "Writing", 0},
    {"Unit", "U", "Unit", 0},          {"Email", "E", "Email", 0},       {"Ordering", "O", "Ordering", 0},
    {"Output", "P", "Output", 0},      {"Test", "K", "Test", 0},
};

class NewerActionsTest : public launchertest::LauncherFixture {
protected:
    void press(qint32 edition, qint16 index) {
        const QString names[] = {
            QStringLiteral("ButtonClickLunderra"),          QStringLiteral("ButtonClickWendrel3"),
            QStringLiteral("ButtonClickZephiran"),          QStringLiteral("ButtonClickMorvane1024"),
            QStringLiteral("ButtonClickMirelund"),          QStringLiteral("ButtonClickTrenmoor"),
            QStringLiteral("ButtonClickFixedElementsOnly"), QStringLiteral("ButtonClickFeldspire"),
            QStringLiteral("ButtonClickCobrath"),
        };
        ASSERT_GE(edition, 22);
        ASSERT_LE(edition, 30);
        const launcher::LaunchAction* action = findLaunchAction(names[edition - 22]);
        ASSERT_NE(action, nullptr);
        appState().edition.editionId = edition;
        launcher::LaunchEngine(services(), startPage).press(*action, index);
    }
    // A fresh book layout: no lesson parts, the start routine's archive names and unit codes.
    void freshRun() {
        appState().book = core::BookLayout();
        appState().book.startUnitCode = QStringLiteral("UZZ");
        appState().book.unitCode = QStringLiteral("UYY");
        appState().edition.bookCode = QStringLiteral("Q9");
        testsupport::setBookArchiveNames();
        appState().userFormShown = false;
        windows.calls.clear();
        windows.books.clear();
    }
    launchertest::FakeStartPage startPage;
};

struct NewerBookCase {
    qint32 edition;
    qint16 button;
    const char* bookCode;
    qint16 bookCodeLength;
    const char* firstUnit;
    qint16 unitCount;
    const char* startUnitCode;  // "UZZ": left as it was
    const char* archive;        // "-": left as it was ("Index.idx"); else the digit of "IndexN.idx"
    const PartTable* parts;
};

// Every book element of the newer editions: what the page window reads when it opens, on a
// fresh run (the learner window before it, since it is the run's first book).
TEST_F(NewerActionsTest, EveryBookElementFillsItsBookLayout) {
    const PartTable zephiranHtml = zephiran(1);
    const PartTable feldspire = zephiran(0);
    const PartTable wendrel3Second = wendrel3Lesson();
    const NewerBookCase cases[] = {
        {22, 0, "X1", 2, "00", 17, "UAA", "1", &kLunderra},
        {22, 1, "X2", 2, "00", 17, "UAA", "1", &kLunderra},
        {22, 2, "X3", 2, "00", 17, "UAA", "1", &kLunderra},
        {22, 3, "X4", 2, "00", 17, "UAA", "1", &kLunderra},
        {23, 0, "W1", 2, "01", 25, "UZZ", "-", &kWendrel3},
        {23, 1, "W2", 2, "01", 25, "UZZ", "-", &wendrel3Second},
        {23, 2, "W1", 2, "01", 25, "UZZ", "-", &kWendrel3},
        {23, 3, "W1", 2, "01", 25, "UZZ", "-", &kWendrel3},
        {24, 0, "Z1", 2, "00", 14, "UAA", "", &zephiranHtml},
        {24, 1, "Z2", 2, "00", 10, "UAA", "", &zephiranHtml},
        {24, 2, "Z3", 2, "01", 10, "UAA", "", &zephiranHtml},
        {24, 3, "Z4", 2, "01", 10, "UAA", "", &zephiranHtml},
        {25, 0, "P1", 2, "01", 12, "UZZ", "-", &kMorvane1024},
        {25, 1, "P2", 2, "01", 12, "UZZ", "-", &kMorvane1024},
        {25, 2, "Q9", 2, "01", 16, "UZZ", "-", &kMorvane1024},  // pack 0: the current book
        {25, 3, "Q9", 2, "01", 16, "UZZ", "-", &kMorvane1024},
        {26, 0, "To1", 3, "01", 11, "UAA", "", &kMirelund},
        {26, 1, "To2", 3, "01", 13, "UAA", "", &kMirelund},
        {26, 2, "To3", 3, "01", 13, "UAA", "", &kMirelund},
        {26, 3, "To4", 3, "01", 11, "UAA", "", &kMirelund},
        {26, 12, "To5", 3, "01", 13, "UAA", "", &kMirelund},
        {27, 0, "WV1", 3, "01", 28, "UAA", "", &kTrenmoor},
        {27, 1, "WV2", 3, "01", 28, "UAA", "", &kTrenmoor},
        {27, 2, "WV3", 3, "01", 28, "UAA", "", &kTrenmoor},
        {27, 3, "WV4", 3, "01", 28, "UAA", "", &kTrenmoor},
        {29, 0, "GO1", 3, "01", 14, "UAA", "", &feldspire},
        {29, 1, "GO2", 3, "01", 14, "UAA", "", &feldspire},
        {29, 2, "GO3", 3, "01", 14, "UAA", "", &feldspire},
        {29, 3, "GO4", 3, "01", 14, "UAA", "", &feldspire},
        {30, 0, "LO1", 3, "01", 14, "UAA", "", &kCobrath},
        {30, 1, "LO2", 3, "01", 14, "UAA", "", &kCobrath},
        {30, 2, "LO3", 3, "01", 14, "UAA", "", &kCobrath},
        {30, 3, "LO4", 3, "01", 14, "UAA", "", &kCobrath},
    };
    for (const NewerBookCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.button));
        freshRun();
        testsupport::setProgressBook(QStringLiteral("Start.xml"), QStringLiteral("<StartRoutine>"));
        press(c.edition, c.button);

        EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("FormUser"), QStringLiteral("FormMain")}));
        EXPECT_EQ(startPage.calls, QStringList{QStringLiteral("stop logo")});
        startPage.calls.clear();
        ASSERT_EQ(windows.books.size(), 1u);
        const launchertest::BookSnapshot& b = windows.books[0];
        EXPECT_EQ(b.bookCode, QString::fromLatin1(c.bookCode));
        launchertest::expectCodeFieldWidths(b.book, c.bookCodeLength, 2);
        EXPECT_EQ(b.book.firstUnit, QString::fromLatin1(c.firstUnit));
        EXPECT_EQ(b.book.unitCount, c.unitCount);
        EXPECT_EQ(b.book.unitCode, QStringLiteral("UAA"));
        EXPECT_EQ(b.book.startUnitCode, QString::fromLatin1(c.startUnitCode));
        const QString archive = std::string(c.archive) == "-" ? QString() : QString::fromLatin1(c.archive);
        EXPECT_EQ(b.archiveIndexName, QStringLiteral("Index%1.idx").arg(archive));
        EXPECT_EQ(b.archiveDataName, QStringLiteral("joined%1.dlx").arg(archive));
        EXPECT_EQ(b.xmlFileName, QStringLiteral("Start.xml"));  // no newer book writes the progress file
        EXPECT_EQ(b.xmlRootTag, QStringLiteral("<StartRoutine>"));
        EXPECT_EQ(b.book.currentLessonPart, 1);
        EXPECT_EQ(b.book.currentPage, 1);
        launchertest::expectParts(b.book.lessonParts, *c.parts);
    }
}

// The learner window shows before the first book of a run only, after the disc check, and
// the book opens however it was closed, for the learner then current.
TEST_F(NewerActionsTest, LearnerWindowBeforeTheFirstBookOfARun) {
    freshRun();
    press(26, 0);
    press(26, 12);
    press(26, 10);
    press(26, 1);
    EXPECT_EQ(windows.calls,
              (QStringList{QStringLiteral("FormUser"), QStringLiteral("FormMain"), QStringLiteral("FormMain"),
                           QStringLiteral("FormUser"), QStringLiteral("FormMain")}));
    EXPECT_TRUE(appState().userFormShown);
    EXPECT_EQ(appState().currentUser, QStringLiteral("default"));
    EXPECT_EQ(windows.books.back().bookCode, QStringLiteral("To2"));
}

struct NewerCancelCase {
    qint32 edition;
    qint16 button;
    const char* bookCode;
    const char* firstUnit;
    qint16 unitCount;
    const char* unitCode;       // "UYY": as before
    const char* startUnitCode;  // "UZZ": as before
    const char* archive;        // "": as before
};

// A cancelled disc prompt opens nothing and shows no learner window; the values the book
// writes before the check stay (every value in the newer order; editions 23 and 25 write
// their unit code only after the rows), and the rows stay as they were.
TEST_F(NewerActionsTest, CancelledDiscPromptKeepsTheValuesWrittenBeforeTheCheck) {
    const NewerCancelCase cases[] = {
        {22, 2, "X3", "00", 17, "UAA", "UAA", "1"},  {23, 1, "W2", "01", 25, "UYY", "UZZ", ""},
        {24, 1, "Z2", "00", 10, "UAA", "UAA", ""},   {25, 3, "P2", "01", 16, "UYY", "UZZ", ""},
        {26, 12, "To5", "01", 13, "UAA", "UAA", ""}, {29, 3, "GO4", "01", 14, "UAA", "UAA", ""},
    };
    for (const NewerCancelCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.button));
        freshRun();
        appState().edition.packNumber = 7;  // edition 25's elements 2 and 3: book "P2"
        appState().modes.runFromCd = true;
        messages.shown.clear();
        messages.answers = {2};
        press(c.edition, c.button);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Please Insert CD Labeled:")));
        EXPECT_TRUE(windows.calls.isEmpty());
        EXPECT_TRUE(startPage.calls.isEmpty());
        EXPECT_FALSE(appState().userFormShown);
        const core::AppState& s = appState();
        EXPECT_EQ(s.edition.bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_EQ(s.book.firstUnit, QString::fromLatin1(c.firstUnit));
        EXPECT_EQ(s.book.unitCount, c.unitCount);
        EXPECT_EQ(s.book.unitCode, QString::fromLatin1(c.unitCode));
        EXPECT_EQ(s.book.startUnitCode, QString::fromLatin1(c.startUnitCode));
        EXPECT_EQ(s.paths.archiveIndexName, QStringLiteral("Index%1.idx").arg(QLatin1String(c.archive)));
        EXPECT_FALSE(s.book.lessonParts.empty());
        for (const core::LessonPart& part : s.book.lessonParts)
            EXPECT_EQ(part, core::LessonPart());
    }
    // The learner window comes with the next book that opens.
    messages.answers = {};
    appState().modes.runFromCd = false;
    press(24, 2);
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("FormUser"), QStringLiteral("FormMain")}));
}

// Later books keep what they do not write: edition 23's element 0 captions row 1 again after
// element 1 renamed it; edition 27 leaves rows 2 and 10 as an earlier book left them; edition
// 29 leaves the Grammar part's HTML flag, which edition 24 sets.
TEST_F(NewerActionsTest, RowsABookDoesNotWriteKeepTheirValues) {
    freshRun();
    press(23, 1);
    EXPECT_EQ(appState().book.lessonParts[1].caption, QStringLiteral("Lesson"));
    press(23, 0);
    EXPECT_EQ(appState().book.lessonParts[1].caption, QStringLiteral("Context listening"));

    freshRun();
    press(24, 0);  // eleven rows, Grammar with HTML pages
    ASSERT_EQ(appState().book.lessonParts.size(), 11u);
    EXPECT_EQ(appState().book.lessonParts[9].htmlPages, 1);
    press(29, 0);
    EXPECT_EQ(appState().book.lessonParts[9].htmlPages, 1);
    press(27, 0);
    const std::vector<core::LessonPart>& parts = appState().book.lessonParts;
    EXPECT_EQ(parts[2].name, QStringLiteral("Check Point"));  // edition 24's row 2
    EXPECT_EQ(parts[10].name, QStringLiteral("Teacher"));     // edition 24's row 10
    EXPECT_EQ(parts[3].letter, QStringLiteral("S"));
    EXPECT_EQ(parts[8].letter, QStringLiteral("S"));
}

// Edition 25's elements 2 and 3 open the book of PackNumber 6 or 7; any other pack keeps the
// book code the last book set.
TEST_F(NewerActionsTest, MorvaneElementsTwoAndThreeFollowThePack) {
    const std::pair<qint16, const char*> packs[] = {{6, "P1"}, {7, "P2"}, {0, "P2"}, {3, "P2"}};
    for (const auto& [pack, bookCode] : packs) {
        SCOPED_TRACE(pack);
        freshRun();
        appState().edition.bookCode = QStringLiteral("P2");  // an earlier book's
        appState().edition.packNumber = pack;
        press(25, 3);
        ASSERT_EQ(windows.books.size(), 1u);
        EXPECT_EQ(windows.books[0].bookCode, QString::fromLatin1(bookCode));
        EXPECT_EQ(windows.books[0].book.unitCount, 16);
    }
}

struct NewerFixedCase {
    qint32 edition;
    qint16 button;
    const char* call;  // "" nothing; "exit" the exit question
};

// The fixed elements of layout B; editions 23, 25 and 26 show the help pictures as element
// 5; edition 28's page has the fixed elements and no books.
TEST_F(NewerActionsTest, FixedElementsRunTheirCommands) {
    const std::string web = (QStringLiteral("NavigateToURL ") + core::makerWebSite()).toStdString();
    std::vector<NewerFixedCase> cases;
    for (qint32 edition = 22; edition <= 30; ++edition) {
        const bool helpPicture = edition == 23 || edition == 25 || edition == 26;
        cases.push_back({edition, 4, "FormAbout"});
        cases.push_back({edition, 5, helpPicture ? "FormHelp Documnet" : "FormHelpMovie"});
        cases.push_back({edition, 6, web.c_str()});
        cases.push_back({edition, 7, "FormProducts"});
        cases.push_back({edition, 8, "minimize"});
        cases.push_back({edition, 9, "exit"});
        cases.push_back({edition, 10, "FormUser"});
        cases.push_back({edition, 11, ""});
        cases.push_back({edition, 13, ""});
    }
    for (qint16 book : {0, 1, 2, 3, 12})
        cases.push_back({28, book, ""});
    for (const NewerFixedCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.button));
        freshRun();
        startPage.calls.clear();
        messages.shown.clear();
        messages.answers = {2};  // the exit question is declined
        press(c.edition, c.button);
        launchertest::expectFixedCall(c.call, windows.calls + startPage.calls, messages);
        EXPECT_EQ(ends, 0);
        EXPECT_FALSE(appState().userFormShown);
    }
}

}  // namespace
