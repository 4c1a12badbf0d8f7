// The launch actions of the older single-course editions 2 to 9, driven through the launch
// engine with the page window and the other windows recorded.
#include <gtest/gtest.h>

#include "core/editions/makerwebsite.h"
#include "coursedata/book/lessonparts.h"
#include "fixedcalls.h"
#include "launcher/launch/launchaction.h"
#include "launcher/launch/launchengine.h"
#include "launcher/launcherfixture.h"
#include "lessonparts.h"

using core::appState;
using launcher::findLaunchAction;
using launchertest::kGap;
using launchertest::PartTable;

namespace {

// Each row is a lesson part as the tests read it: its name, the letters that stand for it in a
// page code, and the caption its tab shows. This table uses two letters, as in "REU07Le1", where
// the other tables use one. The two gaps at the end count as entries, so the expected table has 14
// places for 12 named parts.
const PartTable kUnitPage = {
    {"départ", "qq", "départ", 0},
    {"Lesson", "Le", "leçon", 0},
    {"Epeler", "Ep", "ÉPELER", 0},
    {"Comptez", "Co", "COMPTEZ", 0},
    {"Presentation", "Pr", "PRESÉNTATIONS", 0},
    {"COMPREHENSION", "CP", "COMPRÉHENSION", 0},
    {"Grammaire", "GR", "GRAMMAIRE", 0},
    {"COMMUNIQUEZ", "CM", "COMMUNIQUEZ", 0},
    {"ECRIT", "EC", "ÉCRIT", 0},
    {"POUR LE DIRE", "PO", "POUR LE DIRE", 0},
    {"CIVILIZATION", "CI", "CIVILIZATION", 0},
    {"Workbook", "CA", "EXERCICES", 0},
    kGap,
    kGap,
};
// The one-letter counterpart for edition 2's pack 200. The same part can carry different letters
// here, such as "L" instead of "Le" for the lesson, so the two tables can't stand in for each
// other.
const PartTable kBookPage = {
    {"départ", "q", "départ", 0},
    {"Lesson", "L", "leçon", 0},
    {"Grammaire", "G", "GRAMMAIRE", 0},
    {"COMMUNIQUEZ", "C", "COMMUNIQUEZ", 0},
    {"ECRIT", "E", "ÉCRIT", 0},
    {"CIVILIZATION", "V", "CIVILIZATION", 0},
    {"LITTERATURE", "I", "LITTERATURE", 0},
    {"PROJET", "P", "PROJET", 0},
    {"BILAN", "B", "BILAN", 0},
    {"Workbook", "W", "EXERCICES", 0},
    {"GUIDE", "T", "GUIDE", 0},
    {"REVISION", "R", "REVISION", 0},
    {"TEST", "S", "TEST", 0},
    {"Memento GRM", "M", "Memento GRM", 0},
    {"Farsi GRM", "H", "Farsi GRM", 1},
    {"LEXIQUE", "X", "LEXIQUE", 0},
};
// The 11 rows here are also the size that the cancelled-prompt test expects for edition 3; a row
// added or removed has to be matched there.
const PartTable kQuillon = {
    {"Start", "q", "Start", 0},         {"Lesson A", "A", "Lesson A", 0},
    {"Lesson B", "B", "Lesson B", 0},   {"Lesson C", "C", "Lesson C", 0},
    {"Lesson D", "D", "Lesson D", 0},   {"Review", "R", "Review", 0},
    {"Grammar", "G", "Grammar", 0},     {"Project", "p", "Project", 0},
    {"Work Book", "W", "Work Book", 0}, {"Dictionary", "X", "Dictionary", 0},
    {"Video", "V", "Video", 0},
};
// The name and the caption are separate data: "Everyday English" has the shorter caption "Everyday
// Eng", so neither column can be derived from the other.
const PartTable kNewGlenmor = {
    {"Start", "q", "Start", 0},
    {"Lesson", "L", "Lesson", 0},
    {"Everyday English", "E", "Everyday Eng", 0},
    {"Lesson C", "C", "Lesson C", 0},
    {"Post Script", "P", "Post Script", 0},
    {"Grammar", "G", "Grammar", 0},
    {"Work Book", "W", "Work Book", 0},
    {"Teacher", "T", "Teacher", 0},
    {"Video", "V", "Video", 0},
    {"TranScripts", "F", "TranScripts", 0},
    {"Word List", "D", "Word List", 0},
};
// Two letters occur twice, X for "WorkBookB" and "Dictionary" and U for "Teacher2" and "WorkKey".
// Row order therefore matters: the earlier row gets the tab, which the page window test checks
// with "X=Work Book B" and "U=Teacher2".
const PartTable kMorvane = {
    {"Start", "q", "Start", 0},           {"LessonA", "A", "Lesson A", 0},
    {"LessonB", "B", "Lesson B", 0},      {"LessonC", "C", "Lesson C", 0},
    {"WordList", "D", "Word List", 0},    {"Review", "R", "Review", 0},
    {"Grammar", "G", "Grammar", 0},       {"Project", "p", "Project", 0},
    {"WorkBookA", "W", "Work Book A", 0}, {"WorkBookB", "X", "Work Book B", 0},
    {"Dictionary", "X", "Dictionary", 0}, {"Teacher1", "T", "Teacher1", 0},
    {"Teacher2", "U", "Teacher2", 0},     {"WorkKey", "U", "WorkKey", 0},
};
// The rows of kNewGlenmor in the same order, with "Information" put in before "Video" and
// "Writing" added at the end, which makes 13 instead of 11.
const PartTable kAmericanGlenmor = {
    {"Start", "q", "Start", 0},
    {"Lesson", "L", "Lesson", 0},
    {"Everyday English", "E", "Everyday Eng", 0},
    {"Lesson C", "C", "Lesson C", 0},
    {"Post Script", "P", "Post Script", 0},
    {"Grammar", "G", "Grammar", 0},
    {"Work Book", "W", "Work Book", 0},
    {"Teacher", "T", "Teacher", 0},
    {"Information", "I", "Information", 0},
    {"Video", "V", "Video", 0},
    {"TranScripts", "F", "TranScripts", 0},
    {"Word List", "D", "Word List", 0},
    {"Writing", "R", "Writing", 0},
};
// V is shared by "Civilisation" and "Video", so a page such as "C2U01V01" opens the Civilisation
// tab. The last row, "Grammar", is the only one here with 1 in the fourth column.
const PartTable kDresk = {
    {"Start", "q", "Start", 0},
    {"Decouvertes", "D", "Decouvertes", 0},
    {"Boite a outils", "B", "Boite a outils", 0},
    {"Culture en liberte", "C", "Culture en liberte", 0},
    {"Expression ecrit", "E", "Expression ecrit", 0},
    {"Autonomie", "A", "Autonomie", 0},
    {"DELF", "L", "DELF", 0},
    {"Reperage", "R", "Reperage", 0},
    {"Civilisation", "V", "Civilisation", 0},
    {"Simulation", "S", "Simulation", 0},
    {"Paroles", "P", "Paroles", 0},
    {"Bilan", "I", "Bilan", 0},
    {"Work Book", "W", "Cahier d'exercice", 0},
    {"Video", "V", "Video", 0},
    {"Test", "T", "Test", 0},
    {"Guide", "G", "Guide", 0},
    {"Grammar", "M", "Grammar", 1},
};
// With 37 rows this table runs out of distinct letters and also uses signs such as "~" and "@". Y,
// R, U and J each occur twice, and there the row order decides which caption is shown. "Listening"
// and "Speaking" are each listed twice under different letters, so a name doesn't identify a row
// either.
const PartTable kSulvet = {
    {"Start", "q", "Start", 0},
    {"Vocab and sp", "Y", "Vocab and sp", 0},
    {"Reading", "R", "Reading", 0},
    {"Grammar", "G", "Grammar", 0},
    {"Listening", "L", "Listening", 0},
    {"Speaking", "S", "Speaking", 0},
    {"Vocabulary", "V", "Vocabulary", 0},
    {"Writing", "W", "Writing", 0},
    {"Review", "R", "Review", 0},
    {"Use of English", "U", "Use of English", 0},
    {"Listening", "I", "Listening", 0},
    {"Speaking", "P", "Speaking", 0},
    {"Unit", "~", "Unit", 0},
    {"Tape Script", "T", "Tape Script", 0},
    {"Sample Answer", "M", "Sample Answer", 0},
    {"Module A", "A", "Module A", 0},
    {"Module B", "B", "Module B", 0},
    {"Module C", "C", "Module C", 0},
    {"Module D", "D", "Module D", 0},
    {"Task Bank A", "J", "Task Bank A", 0},
    {"Task Bank B", "H", "Task Bank B", 0},
    {"Task Bank C", "F", "Task Bank C", 0},
    {"Task Bank D", "N", "Task Bank D", 0},
    {"English in use", "U", "English in use", 0},
    {"Paper 2 & 3", "Z", "Paper2 & 3", 0},
    {"Style and Register", "O", "Style and Register", 0},
    {"Cohesion", "@", "Cohesionr", 0},
    {"Punctuation", "X", "Punctuation", 0},
    {"Part 2 and 3", "Y", "Part 2 and 3", 0},
    {"Task Bank", "J", "Task Bank", 0},
    {"Writing Bank", "!", "Writing Bank", 0},
    {"Pair Work", "#", "Pair Work", 0},
    {"Tapescripts", "$", "Tapescripts", 0},
    {"Paper 5", "%", "Paper 5", 0},
    {"Papaer 2 and 3", "^", "Papaer 2 and 3", 0},
    {"Appendix", "&", "Appendix", 0},
    {"Answer Key", "K", "Answer Key", 0},
};
// "Model" has a small "d" while its pages may be named with a capital: "L1U01D01" still gives the
// tab "d=Model", because the tab keeps the letter as the table writes it.
const PartTable kWendrel = {
    {"Start", "q", "Start", 0},       {"Section1", "S", "Section1", 0},     {"Section2", "T", "Section2", 0},
    {"Section3", "U", "Section3", 0}, {"Section4", "V", "Section4", 0},     {"Reading1", "R", "Reading1", 0},
    {"Reading2", "M", "Reading2", 0}, {"Reading3", "N", "Reading3", 0},     {"Writing", "W", "Writing", 0},
    {"Speaking", "P", "Speaking", 0}, {"TapeScript", "C", "TapeScript", 0}, {"Model", "d", "Model", 0},
    {"RSM", "X", "R.S.M", 0},
};

// Turns an edition number into the name under which its launch action is looked up. Only 2 to 9
// are valid, since the number is used as an index without a check.
const char* earlierActionName(qint32 edition) {
    // The order is the edition order and must stay so: edition 2 is entry 0 and edition 9 is entry
    // 7. The array is local, but the names are string literals, so the returned pointer stays
    // valid.
    const char* names[] = {"ButtonClickSorbenne", "ButtonClickQuillon",         "ButtonClickNewGlenmor",
                           "ButtonClickMorvane",  "ButtonClickAmericanGlenmor", "ButtonClickDresk",
                           "ButtonClickSulvet",   "ButtonClickWendrel"};
    return names[edition - 2];
}

// Shared base of the tests below. A test calls freshRun, sets what the case needs beyond it, such
// as discs or message box answers, then calls press and reads the recorded calls and the app
// state.
class EarlierActionsTest : public launchertest::LauncherFixture {
protected:
    // The edition's action pressed; `pack` is PackSorbenne in edition 2, PackDresk in 7,
    // PackNumber elsewhere.
    void press(qint32 edition, qint16 index, qint16 pack = 0) {
        const launcher::LaunchAction* action =
            findLaunchAction(QString::fromLatin1(earlierActionName(edition)));
        // A failed assertion here leaves only press, not the calling test, whose own checks then
        // run on a state that no action has touched.
        ASSERT_NE(action, nullptr);
        core::EditionSetup& e = appState().edition;
        e.editionId = edition;
        // The pack code goes into the one field the edition reads and the other two are set to 0.
        // The app state outlives a press, so without the zeros a pack code from an earlier case
        // would still be there in the next one.
        e.packSorbenne = edition == 2 ? pack : 0;
        e.packDresk = edition == 7 ? pack : 0;
        e.packNumber = edition != 2 && edition != 7 ? pack : 0;
        launcher::LaunchServices s = services();
        // Replaces whatever the fixture's services hold, even when the test has set no function.
        // It is then empty, and edition 2's unit page asks the program's own exit question, as the
        // fixed-element test expects.
        s.getMessageText = getMessageText;
        // A new engine for each press, so nothing kept inside an engine can carry over from one
        // case to the next; what does carry over is in the app state and the recorders.
        launcher::LaunchEngine(s, startPage).press(*action, index);
    }
    // The state a start routine leaves: its book, its unit values, an empty lesson-part table.
    void freshRun() {
        // Starts from a default layout so that the lesson parts are empty, then fills in marker
        // values. "07", "UYY", "UZZ" and "Q9" are texts that no book in these tests writes, so
        // finding one after a press shows that the field was left alone.
        appState().book = core::BookLayout();
        appState().book.firstUnit = QStringLiteral("07");
        appState().book.unitCount = 9;
        appState().book.unitCode = QStringLiteral("UYY");
        appState().book.startUnitCode = QStringLiteral("UZZ");
        appState().edition.bookCode = QStringLiteral("Q9");
        appState().paths.archiveIndexName = QStringLiteral("Index.idx");
        // The recorders are emptied because the loops press many elements within one test. The
        // message box answers, the disc list, the run-from-disc mode and the count of program ends
        // are not reset here; a test that uses them has to set them itself.
        windows.calls.clear();
        windows.books.clear();
        startPage.calls.clear();
        messages.shown.clear();
    }
    launchertest::FakeStartPage startPage;
    // Set by a test that supplies course texts, otherwise empty. It is copied into the services at
    // each press, so it must be assigned before press is called.
    std::function<QString(int)> getMessageText;
};

// One press, given by edition, pack and element, followed by the book values expected from it. The
// table is held by pointer, so it has to be one of the constants above, which outlive the cases.
struct EarlierBookCase {
    qint32 edition;
    qint16 pack;
    qint16 button;
    const char* bookCode;
    const char* firstUnit;
    qint16 unitCount;
    const char* unitCode;
    const PartTable* parts;
};

// Every book element of editions 2 to 9 on a fresh run: what the page window reads when it
// opens. Edition 2's unit page has its own widths ("REU07Le1": two-letter lesson parts,
// one-digit pages) and, like the book page, no logo step; the start unit and archives stay.
TEST_F(EarlierActionsTest, EveryBookElementFillsItsBookLayout) {
    // In edition 2's pack 100 the element number becomes the unit: element 7 gives "U07" and
    // element 26 gives "U26". Elsewhere the unit code is "UAA" and the element picks the book.
    // Element numbers jump where fixed elements lie between: in edition 3 the books are 0 to 4 and
    // 13 to 15, with 5 to 12 tested as fixed elements. The row for edition 5 with pack 5 shows
    // that this pack doesn't change the book.
    std::vector<EarlierBookCase> cases = {
        {2, 100, 0, "RE", "00", 26, "U00", &kUnitPage},
        {2, 100, 7, "RE", "00", 26, "U07", &kUnitPage},
        {2, 100, 9, "RE", "00", 26, "U09", &kUnitPage},
        {2, 100, 26, "RE", "00", 26, "U26", &kUnitPage},
        {2, 200, 1, "R2", "00", 13, "UAA", &kBookPage},
        {3, 0, 0, "T0", "01", 12, "UAA", &kQuillon},
        {3, 0, 1, "T1", "01", 24, "UAA", &kQuillon},
        {3, 0, 2, "T2", "01", 24, "UAA", &kQuillon},
        {3, 0, 3, "T3", "01", 22, "UAA", &kQuillon},
        {3, 0, 4, "T4", "01", 18, "UAA", &kQuillon},
        {3, 0, 13, "T6", "01", 8, "UAA", &kQuillon},
        {3, 0, 14, "T7", "01", 8, "UAA", &kQuillon},
        {3, 0, 15, "T8", "01", 7, "UAA", &kQuillon},
        {4, 0, 0, "H0", "01", 14, "UAA", &kNewGlenmor},
        {4, 0, 1, "H1", "01", 14, "UAA", &kNewGlenmor},
        {4, 0, 2, "H2", "01", 14, "UAA", &kNewGlenmor},
        {4, 0, 3, "H3", "01", 12, "UAA", &kNewGlenmor},
        {4, 0, 4, "H4", "01", 12, "UAA", &kNewGlenmor},
        {4, 0, 5, "H5", "01", 7, "UAA", &kNewGlenmor},
        {4, 0, 15, "H6", "01", 0, "UAA", &kNewGlenmor},
        {4, 0, 16, "H7", "01", 0, "UAA", &kNewGlenmor},
        {4, 0, 17, "H8", "01", 12, "UAA", &kNewGlenmor},
        {5, 0, 0, "P1", "01", 12, "UAA", &kMorvane},
        {5, 0, 1, "P2", "01", 12, "UAA", &kMorvane},
        {5, 5, 1, "P2", "01", 12, "UAA", &kMorvane},
        {6, 0, 0, "A0", "01", 14, "UAA", &kAmericanGlenmor},
        {6, 0, 1, "A1", "01", 14, "UAA", &kAmericanGlenmor},
        {6, 0, 2, "A2", "01", 14, "UAA", &kAmericanGlenmor},
        {6, 0, 3, "A3", "01", 12, "UAA", &kAmericanGlenmor},
        {6, 0, 11, "A4", "01", 12, "UAA", &kAmericanGlenmor},
        {7, 10, 0, "C1", "00", 16, "UAA", &kDresk},
        {7, 20, 1, "C2", "01", 16, "UAA", &kDresk},
        {7, 30, 2, "C3", "01", 16, "UAA", &kDresk},
        {7, 40, 3, "C4", "01", 16, "UAA", &kDresk},
        {8, 0, 0, "E0", "01", 9, "UAA", &kSulvet},
        {8, 0, 1, "E1", "01", 4, "UAA", &kSulvet},
        {8, 0, 2, "E2", "01", 12, "UAA", &kSulvet},
        {8, 0, 3, "E3", "01", 6, "UAA", &kSulvet},
        {8, 0, 4, "E4", "01", 5, "UAA", &kSulvet},
        {8, 0, 5, "E5", "01", 14, "UAA", &kSulvet},
        {9, 0, 0, "L1", "01", 6, "UAA", &kWendrel},
        {9, 0, 1, "L2", "01", 8, "UAA", &kWendrel},
        {9, 0, 2, "L3", "01", 7, "UAA", &kWendrel},
        {9, 0, 3, "L4", "01", 7, "UAA", &kWendrel},
        {9, 0, 11, "L5", "01", 7, "UAA", &kWendrel},
        {9, 0, 12, "L6", "01", 7, "UAA", &kWendrel},
        {9, 0, 13, "L7", "01", 7, "UAA", &kWendrel},
    };
    for (const EarlierBookCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " pack " + std::to_string(c.pack) +
                     " element " + std::to_string(c.button));
        freshRun();
        press(c.edition, c.button, c.pack);

        // Only this combination uses the two-letter layout. Pack 200 of the same edition has the
        // ordinary widths, so the edition alone isn't enough to choose them.
        const bool unitPage = c.edition == 2 && c.pack == 100;
        EXPECT_EQ(windows.calls, QStringList{QStringLiteral("FormMain")});
        // The start page is told to stop its logo in editions 3 to 9, and that must be its only
        // call; edition 2 must make none.
        EXPECT_EQ(startPage.calls, c.edition == 2 ? QStringList() : QStringList{QStringLiteral("stop logo")});
        // Has to stop the test when it fails, since the next line reads entry 0.
        ASSERT_EQ(windows.books.size(), 1u);
        // The checks use the snapshot taken when the window opened and not the app state after the
        // press, so a value written too late, after the opening, would fail.
        const launchertest::BookSnapshot& b = windows.books[0];
        EXPECT_EQ(b.bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_EQ(b.book.bookCodeLength, 2);
        EXPECT_EQ(b.book.unitDigits, 2);
        EXPECT_EQ(b.book.unitPrefixLength, 1);
        // The widths must add up to the page code. "REU07Le1" is 2 for the book, 1 for the U, 2
        // for the unit, 2 for the part and 1 for the page, 8 in all; "P1U01q01" is 2, 1, 2, 1 and
        // 2, also 8. A wider part is thus paid for by a narrower page number.
        EXPECT_EQ(b.book.lessonLetterLength, unitPage ? 2 : 1);
        EXPECT_EQ(b.book.pageDigits, unitPage ? 1 : 2);
        EXPECT_EQ(b.book.recordSeparatorLength, 1);
        EXPECT_EQ(b.book.recordNumberDigits, unitPage ? 2 : 3);
        EXPECT_EQ(b.book.firstUnit, QString::fromLatin1(c.firstUnit));
        EXPECT_EQ(b.book.unitCount, c.unitCount);
        EXPECT_EQ(b.book.unitCode, QString::fromLatin1(c.unitCode));
        // Still the marker from freshRun, as is the archive name below: opening a book must not
        // write either of them.
        EXPECT_EQ(b.book.startUnitCode, QStringLiteral("UZZ"));
        EXPECT_EQ(b.archiveIndexName, QStringLiteral("Index.idx"));
        EXPECT_EQ(b.book.currentLessonPart, 1);
        EXPECT_EQ(b.book.currentPage, 1);
        launchertest::expectParts(b.book.lessonParts, *c.parts);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(appState().userFormShown);
    }
}

// Edition 2's pack code decides what a press does: in pack 200 every element writes the
// layout of "R2" and only element 1 opens it; elements the page does not list do nothing
// more; any other pack code only sets its book code.
TEST_F(EarlierActionsTest, SorbennePacksWriteTheirBookCodeOnEveryPress) {
    // The calls field holds window and start page calls together, in that order, and an empty list
    // means the press opened nothing.
    struct Case {
        qint16 pack;
        qint16 button;
        const char* bookCode;
        bool layout;  // the "R2" layout written
        QStringList calls;
    };
    // The rows separate three effects: the book code, the layout and the command. Element 4 of
    // pack 200 opens the about window and still writes the "R2" layout, while element 28 of pack
    // 100 opens the same window and writes only "RE". Pack 400 expects "Q9", the marker, so there
    // not even the book code is written.
    const Case cases[] = {
        {200, 0, "R2", true, {}},
        {200, 2, "R2", true, {}},
        {200, 8, "R2", true, {}},
        {200, 9, "R2", true, {}},
        {200, 4, "R2", true, {QStringLiteral("FormAbout")}},
        {200, 11, "R2", true, {QStringLiteral("minimize")}},
        {100, 28, "RE", false, {QStringLiteral("FormAbout")}},
        {100, 33, "RE", false, {}},
        {300, 1, "R3", false, {}},
        {300, 27, "R3", false, {}},
        {400, 1, "Q9", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.pack) + " element " + std::to_string(c.button));
        freshRun();
        press(2, c.button, c.pack);
        EXPECT_EQ(windows.calls + startPage.calls, c.calls);
        EXPECT_EQ(appState().edition.bookCode, QString::fromLatin1(c.bookCode));
        const core::BookLayout& b = appState().book;
        if (c.layout) {
            EXPECT_EQ(b.unitCount, 13);
            EXPECT_EQ(b.firstUnit, QStringLiteral("00"));
            EXPECT_EQ(b.unitCode, QStringLiteral("UAA"));
            EXPECT_EQ(b.currentLessonPart, 1);
            launchertest::expectParts(b.lessonParts, kBookPage);
        } else {
            // The markers from freshRun and an empty table show that no part of a layout was
            // written, although the book code may have changed.
            EXPECT_EQ(b.unitCount, 9);
            EXPECT_EQ(b.unitCode, QStringLiteral("UYY"));
            EXPECT_TRUE(b.lessonParts.empty());
        }
    }
}

// No disc check in edition 2: running from the disc with no disc in a drive, its books still
// open. Edition 6 looks for the book's own disc only: a label that merely begins with it is
// not taken, where edition 4 takes one.
TEST_F(EarlierActionsTest, DiscChecksByEdition) {
    // Set once for the whole loop, which works because freshRun doesn't touch the modes.
    appState().modes.runFromCd = true;
    struct Case {
        qint32 edition;
        qint16 pack;
        qint16 button;
        const char* label;  // the disc in the drive
        bool opens;
    };
    // Edition 4 opens with the label "NewGlenmor1 disc", which has more text after the name.
    // Edition 6 refuses "AmericanGlenmor disc" and takes "AmericanGlenmor", so only the exact
    // label passes. The edition 2 rows have no disc at all.
    const Case cases[] = {
        {2, 100, 7, "", true},
        {2, 200, 1, "", true},
        {4, 0, 0, "NewGlenmor1 disc", true},
        {6, 0, 0, "AmericanGlenmor disc", false},
        {6, 0, 0, "AmericanGlenmor", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " label " + c.label);
        freshRun();
        // Emptied for every case, or the disc of the case before would still be in the drive and
        // could satisfy the check.
        volumes.list.clear();
        if (*c.label != '\0')
            volumes.list = {{QStringLiteral("/media/cd"), QString::fromLatin1(c.label), true}};
        // The answer 2 cancels the disc prompt. It is assigned and not appended, so an answer left
        // unused by a case that opened its book doesn't pile up.
        messages.answers = {2};
        press(c.edition, c.button, c.pack);
        // A case either opens one window without a message or shows one message without a window;
        // both counts are checked so that a book opening after a cancelled prompt is caught.
        EXPECT_EQ(windows.calls.size(), c.opens ? 1 : 0);
        EXPECT_EQ(messages.shown.size(), c.opens ? 0u : 1u);
    }
}

// Expected state after the prompt is cancelled. The size is the number of rows in the edition's
// part table, so it must follow any change to that table.
struct EarlierCancelCase {
    qint32 edition;
    qint16 button;
    const char* bookCode;
    const char* firstUnit;  // "07": as before
    qint16 unitCount;
    qint16 size;  // the table's size
};

// A cancelled disc prompt opens nothing: the table's size, the widths, the book code and the
// unit count (edition 7 also the first unit) are written, the rows and the unit code are not.
TEST_F(EarlierActionsTest, CancelledDiscPromptKeepsWhatWasWrittenBeforeTheCheck) {
    // Edition 7 has two rows because its first unit is written before the check and differs by
    // book: "00" for "C1" and "01" for "C4". The other editions still hold the marker "07" at that
    // point.
    const EarlierCancelCase cases[] = {
        {3, 13, "T6", "07", 8, 11},  {4, 15, "H6", "07", 0, 11}, {5, 1, "P2", "07", 12, 14},
        {6, 11, "A4", "07", 12, 13}, {7, 0, "C1", "00", 16, 17}, {7, 3, "C4", "01", 16, 17},
        {8, 5, "E5", "07", 14, 37},  {9, 13, "L7", "07", 7, 13},
    };
    appState().modes.runFromCd = true;
    for (const EarlierCancelCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.button));
        freshRun();
        // A width that no layout here uses. Finding 2 after the press proves that the action wrote
        // the widths before the disc check and that they weren't merely left from the default.
        appState().book.pageDigits = 5;
        messages.answers = {2};
        press(c.edition, c.button);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(windows.calls.isEmpty());
        // The logo isn't stopped either, so that step comes after the disc check and a cancelled
        // prompt leaves the start page as it was.
        EXPECT_TRUE(startPage.calls.isEmpty());
        const core::AppState& s = appState();
        EXPECT_EQ(s.edition.bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_EQ(s.book.firstUnit, QString::fromLatin1(c.firstUnit));
        EXPECT_EQ(s.book.unitCount, c.unitCount);
        EXPECT_EQ(s.book.unitCode, QStringLiteral("UYY"));
        EXPECT_EQ(s.book.pageDigits, 2);
        ASSERT_EQ(s.book.lessonParts.size(), static_cast<size_t>(c.size));
        // The table already has its full size, but every entry is still a default one: the
        // resizing comes before the check and the filling after it.
        for (const core::LessonPart& part : s.book.lessonParts)
            EXPECT_EQ(part, core::LessonPart());
    }
}

// The call is written as the recorders write it, the window or command name followed by its
// argument. The pointer isn't owned, so its text must live as long as the case list.
struct EarlierFixedCase {
    qint32 edition;
    qint16 pack;
    qint16 button;
    const char* call;  // "" nothing; "exit" the exit question declined
};

// The fixed elements of editions 2 to 9, with edition 5's element 4 by PackNumber and
// edition 4's About, Help and Exit pictures doing what they show.
TEST_F(EarlierActionsTest, FixedElementsRunTheirCommands) {
    // Kept in named strings because the cases below store pointers into them; a temporary would be
    // gone before the loop reads it.
    const std::string maker = "NavigateToURL " + core::makerWebSite().toStdString();
    const std::string brand = "NavigateToURL " + core::webSite(core::WebSite::PartnerBrand).toStdString();
    // Edition 5's element 4 appears three times: packs 0 and 4 open the products help, and pack 5
    // goes to the partner brand's site. The last row is an element number past the edition's books
    // and commands, which must do nothing.
    const EarlierFixedCase cases[] = {
        {2, 100, 27, "FormUser"},
        {2, 100, 28, "FormAbout"},
        {2, 100, 29, maker.c_str()},
        {2, 100, 30, "FormHelp Documnet"},
        {2, 100, 31, "minimize"},
        {2, 100, 32, "exit"},
        {2, 200, 5, "FormHelp Documnet"},
        {2, 200, 6, maker.c_str()},
        {2, 200, 7, "exit"},
        {2, 200, 10, "FormUser"},
        {2, 200, 12, "exit"},
        {3, 0, 5, "FormHelp Documnet"},
        {3, 0, 6, "FormAbout"},
        {3, 0, 7, maker.c_str()},
        {3, 0, 8, "FormHelp Products"},
        {3, 0, 9, "exit"},
        {3, 0, 10, "minimize"},
        {3, 0, 11, "exit"},
        {3, 0, 12, "FormUser"},
        {4, 0, 6, "FormHelp Documnet"},
        {4, 0, 7, "FormAbout"},
        {4, 0, 8, "exit"},
        {4, 0, 9, "FormAbout"},
        {4, 0, 10, "FormHelp Documnet"},
        {4, 0, 11, "exit"},
        {4, 0, 12, "minimize"},
        {4, 0, 13, "exit"},
        {4, 0, 14, "FormUser"},
        {5, 0, 2, "FormHelp Documnet"},
        {5, 0, 3, "FormAbout"},
        {5, 0, 4, "FormHelp Products"},
        {5, 4, 4, "FormHelp Products"},
        {5, 5, 4, brand.c_str()},
        {5, 0, 5, "exit"},
        {5, 0, 6, "minimize"},
        {5, 0, 7, "exit"},
        {5, 0, 8, "FormUser"},
        {6, 0, 4, "FormHelp Documnet"},
        {6, 0, 5, "FormAbout"},
        {6, 0, 6, "exit"},
        {6, 0, 7, "minimize"},
        {6, 0, 8, "exit"},
        {6, 0, 9, "FormUser"},
        {6, 0, 10, "FormHelp Products"},
        {7, 0, 4, "FormAbout"},
        {7, 0, 5, "FormHelp Documnet"},
        {7, 0, 6, maker.c_str()},
        {7, 0, 7, "exit"},
        {7, 0, 8, "minimize"},
        {7, 0, 9, "exit"},
        {7, 0, 10, "FormUser"},
        {8, 0, 6, "FormHelp Documnet"},
        {8, 0, 7, "FormAbout"},
        {8, 0, 8, "exit"},
        {8, 0, 9, "minimize"},
        {8, 0, 10, "exit"},
        {8, 0, 11, "FormUser"},
        {9, 0, 4, "FormHelp Documnet"},
        {9, 0, 5, "FormAbout"},
        {9, 0, 6, "FormHelp Products"},
        {9, 0, 7, "exit"},
        {9, 0, 8, "minimize"},
        {9, 0, 9, "exit"},
        {9, 0, 10, "FormUser"},
        {9, 0, 14, ""},
    };
    for (const EarlierFixedCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " pack " + std::to_string(c.pack) +
                     " element " + std::to_string(c.button));
        freshRun();
        // Declines the exit question, which is why no case may end the program. The elements that
        // ask nothing leave the answer unused.
        messages.answers = {2};
        press(c.edition, c.button, c.pack);
        launchertest::expectFixedCall(c.call, windows.calls + startPage.calls, messages);
        EXPECT_EQ(ends, 0);
        // Edition 2 is left out because its presses write the book code even for a fixed element,
        // and in pack 200 the whole layout as well.
        if (c.edition != 2) {
            EXPECT_EQ(appState().edition.bookCode, QStringLiteral("Q9"));  // no book value changes
            EXPECT_TRUE(appState().book.lessonParts.empty());
        }
    }
}

// Edition 2's unit page asks its exit question from the course's numbered texts (the text
// 147 of "msg.bin" first); the book page and the other editions from the program's strings.
TEST_F(EarlierActionsTest, SorbenneUnitPageExitQuestionComesFromTheCourseTexts) {
    // Records each number asked for, so the test can tell that the text was looked up, how often
    // and under which number, and not just that the question reads right.
    QList<int> asked;
    // Captures the local list by reference. That holds because the function is kept in the
    // fixture, is called only during the presses below, and each test gets a fixture of its own.
    getMessageText = [&](int number) {
        asked << number;
        return QStringLiteral("Voulez-vous quitter ?");
    };
    struct Case {
        qint32 edition;
        qint16 pack;
        qint16 button;
        const char* question;
    };
    const Case cases[] = {
        {2, 100, 32, "Voulez-vous quitter ?"},
        {2, 200, 12, "Are you sure you want to exit?"},
        {3, 0, 9, "Are you sure you want to exit?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " pack " + std::to_string(c.pack));
        freshRun();
        asked.clear();
        // The answer 1 accepts the question, so here the program must end, once per case. The
        // count is reset along with it because freshRun leaves it as it is.
        messages.answers = {1};
        ends = 0;
        press(c.edition, c.button, c.pack);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.question));
        // Compared as standard vectors: comparing two empty QLists hands null pointers to memcmp.
        EXPECT_EQ(std::vector<int>(asked.cbegin(), asked.cend()),
                  c.edition == 2 && c.pack == 100 ? std::vector<int>{147} : std::vector<int>());
        EXPECT_EQ(ends, 1);
    }
}

// The tables as the page window reads them: letters match page names in either case, and of
// two entries sharing a letter only the first gets a tab; edition 2's unit page reads its
// two-letter parts from codes such as "REU07Le1".
TEST_F(EarlierActionsTest, PageWindowFindsTheTabsOfTheTables) {
    // The page names stand for the files of the book, and the tabs are what should remain of the
    // part table once those files and the opened unit are taken into account.
    struct Case {
        qint32 edition;
        qint16 pack;
        qint16 button;
        const char* pageCode;  // the page the book opens at
        QStringList pageNames;
        QStringList tabs;  // letter=caption
    };
    // The tabs follow the table's order, not that of the files: in edition 8 the R page is listed
    // before the Y page, yet "Y=Vocab and sp" comes first. Pages of another unit don't count, so
    // "P1U02A01" gives no A tab when unit 01 is open. A part without a page gets no tab either,
    // even the one the book opens at: edition 7 opens at "C2U01q01" but shows no Start tab.
    const Case cases[] = {
        {5,
         0,
         0,
         "P1U01q01",
         {"P1U01Q01.jpg", "P1U01D01.jpg", "p1u01p01.jpg", "P1U01X01.jpg", "P1U01U01.jpg", "P1U02A01.jpg"},
         {"q=Start", "D=Word List", "p=Project", "X=Work Book B", "U=Teacher2"}},
        {9,
         0,
         0,
         "L1U01q01",
         {"l1u01q01.jpg", "L1U01D01.jpg", "L1U01X01.jpg"},
         {"q=Start", "d=Model", "X=R.S.M"}},
        {8,
         0,
         0,
         "E0U01q01",
         {"E0U01R01.jpg", "E0U01Y01.jpg", "E0U01U01.jpg", "E0U01J01.jpg"},
         {"Y=Vocab and sp", "R=Reading", "U=Use of English", "J=Task Bank A"}},
        {7, 0, 1, "C2U01q01", {"C2U01V01.jpg", "C2U01M01.jpg"}, {"V=Civilisation", "M=Grammar"}},
        {3, 0, 0, "T0U01q01", {"T0U01P01.jpg", "t0u01q01.jpg"}, {"q=Start", "p=Project"}},
        {2, 100, 7, "REU07Le1", {"REU07Le1.jpg", "reu07ep2.jpg", "REU08CI1.jpg"}, {"Le=leçon", "Ep=ÉPELER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.button));
        freshRun();
        press(c.edition, c.button, c.pack);
        // A copy, so that marking the parts of this unit as open doesn't alter the table held in
        // the app state.
        std::vector<core::LessonPart> parts = appState().book.lessonParts;
        // The widths come from the book that the press has just written, so this also checks that
        // layout and table fit together. With one-letter widths, "REU07Le1" would be cut in the
        // wrong place and "Le" would not be found.
        coursedata::openLessonPartsOfUnit(parts, c.pageNames, QString::fromUtf8(c.pageCode),
                                          coursedata::PageCodeLayout::of(appState().book));
        QStringList tabs;
        for (const coursedata::LessonPartTab& tab : coursedata::lessonPartTabs(parts))
            tabs << tab.tag + u'=' + tab.caption;
        EXPECT_EQ(tabs, c.tabs);
    }
}

}  // namespace
