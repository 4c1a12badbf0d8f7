// The launch actions of the single-course editions 11 to 21, driven through the launch engine
// with the page window and the other windows recorded.
#include <gtest/gtest.h>

#include "core/editions/makerwebsite.h"
#include "fixedcalls.h"
#include "launcher/launch/launchaction.h"
#include "launcher/launch/launchengine.h"
#include "launcher/launcherfixture.h"
#include "lessonparts.h"
#include "support/fixturelibrary.h"

using core::appState;
using launcher::findLaunchAction;
using launchertest::kGap;
using launchertest::kGorsewyn;
using launchertest::PartTable;

namespace {

// A row holds a name, a letter, a caption and a number. The eleven rows here need no kGap, while
// other tables end in gap rows that bring them to the length expected of their edition. Row order
// matters, because tests address rows by index.
const PartTable kBrannock = {
    {"Start", "q", "Start", 0},
    {"LeadIn", "L", "Lead In", 0},
    {"Reading", "R", "Reading", 0},
    {"Writing", "W", "Writing", 0},
    {"Listening", "T", "Listening", 0},
    {"Speaking", "S", "Speaking", 0},
    {"Vocabulary", "V", "Vocabulary", 0},
    {"Activities", "C", "Activities", 0},
    {"Test", "P", "Test", 0},
    {"Language Bank", "K", "Language Bank", 0},
    {"RecordingScript", "E", "Recording Script", 0},
};
// Eight named rows and six gaps make 14 entries. Name and caption are separate values and may
// differ: rows 5 and 6 pair "Duves Dalen" with "Dvo Dvo", and the caption of row 2 has two spaces
// where its name has one. Tidying these texts would change what the test expects.
const PartTable kDuvessa = {
    {"Start", "q", "Start", 0},
    {"Conversation 1", "L", "Conversation 1", 0},
    {"Give it a try 1", "D", "Give it  a try 1", 0},
    {"Conversation 2", "E", "Conversation 2", 0},
    {"Give it a try 2", "F", "Give it a try 2", 0},
    {"Duves Dalen (A)", "P", "Dvo Dvo (A)", 0},
    {"Duves Dalen (B)", "K", "Dvo Dvo (B)", 0},
    {"Let's Talk", "R", "Let's Talk", 0},
    kGap,
    kGap,
    kGap,
    kGap,
    kGap,
    kGap,
};
// Builds the rows that editions 14 and 15 share, since their tables differ in length alone: 14
// entries for edition 14 and 22 for edition 15. The size must be at least 10, or the resize would
// cut off named rows.
PartTable tableT1(size_t size) {
    PartTable t = {
        {"Start", "q", "Start", 0},           {"Lesson", "L", "Lesson", 0},
        {"Activities", "A", "Activities", 0}, {"Review", "R", "Review", 0},
        {"Video", "F", "Video", 0},           {"Work Book", "W", "Work Book", 0},
        {"Vocabulary", "V", "Vocabulary", 0}, {"Expressions", "E", "Expressions", 0},
        {"Grammar", "G", "Grammar", 0},       {"Teacher", "T", "Teacher", 0},
    };
    // Pads behind the ten named rows: size 14 adds four gaps, size 22 adds twelve.
    t.resize(size, kGap);
    return t;
}
// Six named rows and six gaps, 12 entries in all. German and English texts are mixed, and the name
// and caption of a row can be in different languages, as in "Lesson" with "Lehrbuch".
const PartTable kYorvick = {
    {"Beginn", "q", "Beginn", 0},
    {"Lesson", "L", "Lehrbuch", 0},
    {"Work Book", "W", "Arbeitbuch", 0},
    {"Grammar", "G", "Grammar", 0},
    {"Teacher", "T", "Lehrerbuch", 0},
    {"Kopiervorlge", "K", "Kopiervorlge", 0},
    kGap,
    kGap,
    kGap,
    kGap,
    kGap,
    kGap,
};
// Nine named rows and three gaps, 12 entries in all. The three parts carry the letters F, G and H
// but sit at rows 1, 4 and 5, so a row's place cannot be worked out from its letter.
const PartTable kHalvoren = {
    {"Start", "q", "Start", 0},
    {"Part1", "F", "part1", 0},
    {"Activities", "A", "Activities", 0},
    {"Review", "R", "Review", 0},
    {"Part2", "G", "Part2", 0},
    {"Part3", "H", "Part3", 0},
    {"Vocabulary", "V", "Vocabulary", 0},
    {"Expressions", "E", "Expressions", 0},
    {"Work Book", "W", "Work Book", 0},
    kGap,
    kGap,
    kGap,
};
// A letter has meaning only within its own table: "V" is Section4 here but Vocabulary in several
// others, and "T" is Section2 here but Teacher in tableT1.
const PartTable kHobarth = {
    {"Start", "q", "Start", 0},       {"Lesson", "L", "Lesson", 0},     {"Section2", "T", "Section2", 0},
    {"Section3", "U", "Section3", 0}, {"Section4", "V", "Section4", 0}, {"Reading1", "R", "Reading1", 0},
};
// The shortest table, with three rows and no gaps. Its "E" stands for Exercises, where other
// tables use that letter for Expressions.
const PartTable kWrenfold = {
    {"Start", "q", "Start", 0}, {"Lesson", "L", "Lesson", 0}, {"Exercises", "E", "Exercises", 0}};
// The Teacher row has the letter "K" here, not the "T" of tableT1, because the letters are set
// table by table.
const PartTable kAlvastra = {
    {"Start", "q", "Start", 0},           {"Lesson1", "L", "Lesson1", 0},
    {"Lesson2", "M", "Lesson2", 0},       {"Review", "R", "Review", 0},
    {"Video", "F", "Video", 0},           {"TestBooklet", "W", "Test Booklet", 0},
    {"Vocabulary", "V", "Vocabulary", 0}, {"Expressions", "E", "Expressions", 0},
    {"WorkSheet", "S", "WorkSheet", 0},   {"Teacher", "K", "Teacher", 0},
};
// Teacher must stay at row 9, counting from 0: SablewickCancelsTheTeacherPartAfterTheShow reads
// lessonParts[9] directly. A row inserted above it would move that check to another part.
const PartTable kSablewick = {
    {"Start", "q", "Start", 0},
    {"Lesson1", "L", "Lesson1", 0},
    {"Consolidation", "C", "Consolidation", 0},
    {"Review", "R", "Review", 0},
    {"Video", "F", "Video", 0},
    {"WorkBook", "W", "Work Book", 0},
    {"Vocabulary", "V", "Vocabulary", 0},
    {"Summary", "S", "Summary", 0},
    {"Checks", "H", "Checks", 0},
    {"Teacher", "K", "Teacher", 0},
    {"Grammar", "G", "Grammar", 0},
};

// Gives the name under which an edition's action is looked up. The edition must be 11 to 21, as
// the index is not checked. The array is local, but the string literals it points to last for the
// whole program, so the returned pointer stays valid.
const char* olderActionName(qint32 edition) {
    // Position stands for edition, so the order must follow the edition numbers without a gap.
    const char* names[] = {"ButtonClickGorsewyn", "ButtonClickBrannock", "ButtonClickDuvessia",
                           "ButtonClickPictavel", "ButtonClickNimbrel",  "ButtonClickYorvick",
                           "ButtonClickHalvoren", "ButtonClickHobarth",  "ButtonClickWrenfold",
                           "ButtonClickAlvastra", "ButtonClickSablewick"};
    // Edition 13 gives index 2, "ButtonClickDuvessia"; edition 21 gives index 10, the last entry.
    return names[edition - 11];
}

// Drives one action at a time and leaves the results in three places: the global appState(), the
// windows recorder and startPage. Tests call freshRun first when they need known start values,
// then press, then compare. freshRun leaves the edition number, the modes, the pack numbers and
// the message recorder alone, so a test that depends on those sets them itself.
class OlderActionsTest : public launchertest::LauncherFixture {
protected:
    // The action of `actionEdition` pressed while `runningEdition` runs (the all-packs menus
    // of edition 10 call three of them).
    void press(qint32 actionEdition, qint16 index, qint32 runningEdition = 0) {
        // The action is found by name, so a press also proves that the name is registered.
        const launcher::LaunchAction* action =
            findLaunchAction(QString::fromLatin1(olderActionName(actionEdition)));
        // A failed ASSERT returns from press alone. The calling test goes on and then reports its
        // own missing results as well.
        ASSERT_NE(action, nullptr);
        // Zero means that the action runs in its own edition. With press(20, 3, 10) the action of
        // edition 20 is used while editionId is 10.
        appState().edition.editionId = runningEdition != 0 ? runningEdition : actionEdition;
        // A new engine serves each press, so whatever one press hands to the next has to pass
        // through appState(), as the "current" elements need.
        launcher::LaunchEngine(services(), startPage).press(*action, index);
    }
    // The state a start routine leaves: its book, its unit values, an empty lesson-part table.
    void freshRun() {
        // Replacing the whole layout also empties the lesson-part table and resets the fields not
        // set below. The values that follow are markers: "UYY" and "UZZ", for instance, appear in
        // no book, so a field that was not written can be told from one that was.
        appState().book = core::BookLayout();
        appState().book.firstUnit = QStringLiteral("07");
        appState().book.unitCount = 9;
        appState().book.unitCode = QStringLiteral("UYY");
        appState().book.startUnitCode = QStringLiteral("UZZ");
        appState().edition.bookCode = QStringLiteral("Q9");
        appState().paths.archiveIndexName = QStringLiteral("Start.idx");
        appState().paths.archiveDataName = QStringLiteral("start.dlx");
        // Without clearing the recorders, calls from the previous case would break the checks for
        // exactly one window and one book.
        windows.calls.clear();
        windows.books.clear();
        startPage.calls.clear();
    }
    launchertest::FakeStartPage startPage;
};

// One press and the layout expected from it. The running edition comes last with a default of 0,
// so rows for an edition's own action can leave it out.
struct OlderBookCase {
    qint32 edition;  // the action's edition
    qint16 button;
    const char* bookCode;  // "Q9": the start routine's
    qint16 unitDigits;
    const char* firstUnit;  // "07": the start routine's
    qint16 unitCount;       // 9: the start routine's
    const char* unitCode;
    bool archives;  // "Index.idx", "joined.dlx"; else the start routine's
    const PartTable* parts;
    qint32 running = 0;  // the edition running, when another than the action's
};

// Every book element of editions 11 to 21 on a fresh run, and the elements the all-packs
// menus call by index while edition 10 runs: what the page window reads when it opens. No
// learner window; the start unit and progress file stay; "current" elements keep the start
// routine's book and the values their row marks current.
TEST_F(OlderActionsTest, EveryBookElementFillsItsBookLayout) {
    // The cases keep the addresses of these two tables, so both must outlive the loop below.
    const PartTable t1 = tableT1(14);
    const PartTable t1Count22 = tableT1(22);
    // Rows with "Q9" show how far a "current" element goes. Edition 11 element 0 keeps the book
    // but writes "01" and 24 units, edition 18 element 11 writes "01" but keeps the 9 units, and
    // edition 21 element 0 keeps both "07" and 9 yet still writes "UAA". Codes are compared with
    // regard to case, so "k3" and "K3" would differ.
    std::vector<OlderBookCase> cases = {
        {11, 1, "F1", 2, "01", 24, "UAA", true, &kGorsewyn},
        {11, 2, "F2", 2, "01", 24, "UAA", true, &kGorsewyn},
        {11, 3, "F3", 2, "01", 24, "UAA", true, &kGorsewyn},
        {11, 0, "Q9", 2, "01", 24, "UAA", true, &kGorsewyn},
        {12, 0, "S4", 2, "01", 1, "UAA", false, &kBrannock},
        {12, 1, "S1", 2, "01", 20, "UAA", false, &kBrannock},
        {12, 2, "S2", 2, "01", 30, "UAA", false, &kBrannock},
        {12, 3, "S3", 2, "01", 33, "UAA", false, &kBrannock},
        {12, 12, "S5", 2, "01", 2, "UAA", false, &kBrannock},
        {13, 0, "N1", 2, "01", 12, "UAA", false, &kDuvessa},
        {13, 1, "N2", 2, "01", 12, "UAA", false, &kDuvessa},
        {13, 2, "I2", 2, "01", 12, "UAA", false, &kDuvessa},
        {13, 3, "I3", 2, "01", 12, "UAA", false, &kDuvessa},
        {14, 0, "Y1", 2, "01", 12, "UAA", false, &t1},
        {14, 1, "Y2", 2, "01", 83, "UAA", false, &t1},
        {15, 0, "M1", 2, "01", 14, "UAA", false, &t1Count22},
        {15, 1, "M2", 2, "01", 14, "UAA", false, &t1Count22},
        {15, 2, "M3", 2, "01", 14, "UAA", false, &t1Count22},
        {15, 3, "M4", 2, "01", 14, "UAA", false, &t1Count22},
        {15, 11, "M5", 2, "01", 12, "UAA", false, &t1Count22},
        {15, 12, "M6", 2, "01", 12, "UAA", false, &t1Count22},
        {16, 0, "G1", 2, "01", 12, "UAA", false, &kYorvick},
        {16, 10, "G2", 2, "01", 12, "UAA", false, &kYorvick},
        {16, 11, "G3", 2, "01", 12, "UAA", false, &kYorvick},
        {17, 0, "B1", 2, "01", 12, "UAA", false, &kHalvoren},
        {18, 0, "K1", 2, "01", 80, "UAA", false, &kHobarth},
        {18, 1, "K2", 2, "01", 80, "UAA", false, &kHobarth},
        {18, 2, "k3", 2, "01", 80, "UAA", false, &kHobarth},
        {18, 3, "k4", 2, "01", 80, "UAA", false, &kHobarth},
        {18, 11, "Q9", 2, "01", 9, "UAA", false, &kHobarth},
        {19, 1, "V1", 2, "01", 60, "UAA", true, &kWrenfold},
        {19, 2, "V2", 2, "01", 60, "UAA", true, &kWrenfold},
        {19, 3, "V3", 3, "001", 100, "UAAA", true, &kWrenfold},
        {19, 11, "V4", 3, "001", 100, "UAAA", true, &kWrenfold},
        {19, 12, "V5", 3, "001", 100, "UAAA", true, &kWrenfold},
        {19, 13, "V6", 3, "001", 100, "UAAA", true, &kWrenfold},
        {19, 14, "V7", 3, "000", 100, "UAAA", true, &kWrenfold},
        {19, 0, "Q9", 2, "01", 9, "UAA", true, &kWrenfold},
        {20, 1, "U1", 2, "01", 15, "UAA", true, &kAlvastra},
        {20, 2, "U2", 2, "01", 15, "UAA", true, &kAlvastra},
        {20, 3, "U3", 2, "01", 15, "UAA", true, &kAlvastra},
        {20, 0, "Q9", 2, "01", 15, "UAA", true, &kAlvastra},
        {21, 1, "J1", 2, "01", 15, "UAA", false, &kSablewick},
        {21, 2, "J2", 2, "00", 15, "UAA", false, &kSablewick},
        {21, 3, "J3", 2, "01", 15, "UAA", false, &kSablewick},
        {21, 11, "J4", 2, "01", 15, "UAA", false, &kSablewick},
        {21, 12, "J5", 2, "01", 15, "UAA", false, &kSablewick},
        {21, 13, "J6", 2, "01", 15, "UAA", false, &kSablewick},
        {21, 15, "J7", 2, "01", 6, "UAA", false, &kSablewick},
        {21, 16, "J8", 2, "01", 6, "UAA", false, &kSablewick},
        {21, 0, "Q9", 2, "07", 9, "UAA", false, &kSablewick},
        // The all-packs menus of edition 10.
        {11, 2, "F2", 2, "01", 24, "UAA", true, &kGorsewyn, 10},
        {20, 3, "U3", 2, "01", 15, "UAA", true, &kAlvastra, 10},
        {19, 1, "V1", 2, "01", 60, "UAA", true, &kWrenfold, 10},
        {19, 11, "V4", 3, "001", 100, "UAAA", true, &kWrenfold, 10},
        {19, 14, "V7", 3, "000", 100, "UAAA", true, &kWrenfold, 10},
    };
    for (const OlderBookCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.button) +
                     (c.running != 0 ? " called in edition 10" : ""));
        freshRun();
        // Gives the run a progress file of its own, so that the xmlFileName check below can show
        // that opening a book leaves it in place.
        testsupport::setProgressBook(QStringLiteral("Start.xml"), QStringLiteral("<StartRoutine>"));
        press(c.edition, c.button, c.running);

        // Comparing the whole list, not just looking for an entry, is what rules out a learner
        // window or a second page window.
        EXPECT_EQ(windows.calls, QStringList{QStringLiteral("FormMain")});
        EXPECT_EQ(startPage.calls, QStringList{QStringLiteral("stop logo")});
        // An ASSERT, because books[0] is read next. A failure here ends the whole test, and the
        // remaining cases do not run.
        ASSERT_EQ(windows.books.size(), 1u);
        // Most checks read this snapshot and not appState(), because the state can change after
        // the window has opened, as edition 21 shows further down.
        const launchertest::BookSnapshot& b = windows.books[0];
        EXPECT_EQ(b.bookCode, QString::fromLatin1(c.bookCode));
        // The unit digits go with the texts: 2 with "01" and "UAA", 3 with "001" and "UAAA".
        launchertest::expectCodeFieldWidths(b.book, 2, c.unitDigits);
        EXPECT_EQ(b.book.firstUnit, QString::fromLatin1(c.firstUnit));
        EXPECT_EQ(b.book.unitCount, c.unitCount);
        EXPECT_EQ(b.book.unitCode, QString::fromLatin1(c.unitCode));
        EXPECT_EQ(b.book.startUnitCode, QStringLiteral("UZZ"));
        EXPECT_EQ(b.archiveIndexName, c.archives ? QStringLiteral("Index.idx") : QStringLiteral("Start.idx"));
        EXPECT_EQ(b.archiveDataName, c.archives ? QStringLiteral("joined.dlx") : QStringLiteral("start.dlx"));
        EXPECT_EQ(b.xmlFileName, QStringLiteral("Start.xml"));
        EXPECT_EQ(b.book.currentLessonPart, 1);
        EXPECT_EQ(b.book.currentPage, 1);
        launchertest::expectParts(b.book.lessonParts, *c.parts);
        EXPECT_FALSE(appState().userFormShown);
        // Calling another edition's action must not switch the running edition: a row that ends in
        // 10 still finds 10 here.
        EXPECT_EQ(appState().edition.editionId, c.running != 0 ? c.running : c.edition);
    }
}

// "V7" then "V1": three unit digits and "000" / "UAAA", then two digits and "01" / "UAA"
// again; a current element after "k3" opens "k3" again with its 80 units.
TEST_F(OlderActionsTest, LaterBooksRewriteOrKeepTheLayout) {
    // There is no second freshRun between "V7" and "V1", so the 3 digits, "000" and "UAAA" are
    // still in the state when "V1" is pressed and would show if it failed to write its own.
    freshRun();
    press(19, 14);
    EXPECT_EQ(appState().book.unitDigits, 3);
    press(19, 1);
    EXPECT_EQ(appState().book.unitDigits, 2);
    EXPECT_EQ(appState().book.firstUnit, QStringLiteral("01"));
    EXPECT_EQ(appState().book.unitCode, QStringLiteral("UAA"));
    EXPECT_EQ(appState().edition.bookCode, QStringLiteral("V1"));

    // Starts again from "Q9" and 9 units. Pressed straight after this, element 11 would open "Q9"
    // with 9 units, so "k3" with 80 can only come from the press before it.
    freshRun();
    press(18, 2);
    press(18, 11);
    ASSERT_EQ(windows.books.size(), 2u);
    EXPECT_EQ(windows.books[1].bookCode, QStringLiteral("k3"));
    EXPECT_EQ(windows.books[1].book.unitCount, 80);
}

// The expected state after a cancelled prompt. No window opens, so there is no snapshot and the
// values are compared with appState() itself.
struct OlderCancelCase {
    qint32 edition;
    qint16 button;
    const char* bookCode;
    const char* firstUnit;  // "07": as before
    qint16 unitCount;       // 9: as before
    const char* unitCode;   // "UYY": as before
    bool archives;
};

// A cancelled disc prompt opens nothing; the values the edition writes before the check are
// new, the rest (and the rows) as they were.
TEST_F(OlderActionsTest, CancelledDiscPromptKeepsWhatTheEditionWroteBeforeTheCheck) {
    // Each row shows which writes come before the disc check. Edition 12 has already set its 33
    // units but not "01" or "UAA"; edition 19 has set all of its values; edition 11 has named its
    // archives, while edition 20, which names the same ones for an opened book, has not yet done
    // so.
    const OlderCancelCase cases[] = {
        {11, 2, "F2", "07", 9, "UYY", true},   {12, 3, "S3", "07", 33, "UYY", false},
        {13, 1, "N2", "07", 9, "UYY", false},  {15, 11, "M5", "07", 12, "UYY", false},
        {18, 2, "k3", "07", 80, "UYY", false}, {19, 14, "V7", "000", 100, "UAAA", true},
        {20, 1, "U1", "07", 9, "UYY", false},  {21, 2, "J2", "00", 15, "UYY", false},
    };
    for (const OlderCancelCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.button));
        freshRun();
        // Running from CD is what brings up the disc prompt, and answer 2 cancels it. The message
        // list is cleared here because freshRun does not do it.
        appState().modes.runFromCd = true;
        messages.shown.clear();
        messages.answers = {2};
        press(c.edition, c.button);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(windows.calls.isEmpty());
        // An opened book records "stop logo" on the start page. A cancelled one records nothing,
        // so the logo is not stopped before the check.
        EXPECT_TRUE(startPage.calls.isEmpty());
        const core::AppState& s = appState();
        EXPECT_EQ(s.edition.bookCode, QString::fromLatin1(c.bookCode));
        EXPECT_EQ(s.book.firstUnit, QString::fromLatin1(c.firstUnit));
        EXPECT_EQ(s.book.unitCount, c.unitCount);
        EXPECT_EQ(s.book.unitCode, QString::fromLatin1(c.unitCode));
        EXPECT_EQ(s.paths.archiveIndexName,
                  c.archives ? QStringLiteral("Index.idx") : QStringLiteral("Start.idx"));
        // Looks at the content of the rows and not at their number: a table that already has its
        // new size but holds default entries passes, as does an empty one.
        for (const core::LessonPart& part : s.book.lessonParts)
            EXPECT_EQ(part, core::LessonPart());
    }
}

// Edition 21 in packs 200 and 300: the Teacher part's letter is "K" while the page window
// opens and "K cancel" right after; pack 100, or the action called in another edition,
// leaves "K".
TEST_F(OlderActionsTest, SablewickCancelsTheTeacherPartAfterTheShow) {
    struct Case {
        qint32 running;
        qint16 pack;
        const char* after;
    };
    // Both conditions count: pack 100 fails the first exception and running edition 10 fails the
    // second, even with pack 300.
    const Case cases[] = {{21, 300, "K cancel"}, {21, 200, "K cancel"}, {21, 100, "K"}, {10, 300, "K"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.running) + " pack " + std::to_string(c.pack));
        freshRun();
        // This edition has a pack field of its own, separate from the packNumber used by the fixed
        // elements.
        appState().edition.packSablewick = c.pack;
        press(21, 3, c.running);
        ASSERT_EQ(windows.books.size(), 1u);
        // The snapshot holds the letter at the moment of opening and appState() the letter after
        // the press. Reading both is what proves that the change comes after the show.
        EXPECT_EQ(windows.books[0].book.lessonParts[9].letter, QStringLiteral("K"));
        EXPECT_EQ(appState().book.lessonParts[9].letter, QString::fromLatin1(c.after));
    }
    press(21, 1, 21);  // the next book writes row 9 again
    // No freshRun precedes this press, so the list still holds the last case's book and back()
    // picks the new one.
    EXPECT_EQ(windows.books.back().book.lessonParts[9].letter, QStringLiteral("K"));
}

struct OlderFixedCase {
    qint32 edition;
    qint16 button;
    qint16 pack;
    const char* call;  // "" nothing; "exit" the exit question declined
};

// The fixed elements of editions 11 to 21, with the web site each names.
TEST_F(OlderActionsTest, FixedElementsRunTheirCommands) {
    // The cases store c_str() pointers into these two strings, so they must be named variables
    // that live until the loop ends.
    const std::string maker = "NavigateToURL " + core::makerWebSite().toStdString();
    const std::string brand = "NavigateToURL " + core::webSite(core::WebSite::PartnerBrand).toStdString();
    // The same index means different things in different editions: element 4 is FormAbout in
    // edition 11, the maker's site in 14 and the product help in 17. The pack matters for edition
    // 19 element 6, where pack 5 leads to the brand's site and packs 0 and 4 to the maker's.
    const OlderFixedCase cases[] = {
        {11, 4, 0, "FormAbout"},
        {11, 5, 0, "FormHelp Documnet"},
        {11, 6, 0, maker.c_str()},
        {11, 7, 0, "exit"},
        {11, 8, 0, "minimize"},
        {11, 9, 0, "exit"},
        {11, 10, 0, "FormUser"},
        {12, 4, 0, "FormAbout"},
        {12, 5, 0, "FormHelp Documnet"},
        {12, 6, 0, "FormHelp Products"},
        {12, 7, 0, "exit"},
        {12, 9, 0, "exit"},
        {12, 11, 0, ""},
        {13, 6, 0, maker.c_str()},
        {14, 2, 0, "FormAbout"},
        {14, 3, 0, "FormHelp Documnet"},
        {14, 4, 0, maker.c_str()},
        {14, 5, 0, "exit"},
        {14, 6, 0, "minimize"},
        {14, 7, 0, "exit"},
        {14, 8, 0, "FormUser"},
        {14, 9, 0, ""},
        {15, 13, 0, "FormHelp Products"},
        {16, 1, 0, "FormAbout"},
        {16, 2, 0, "FormHelp Documnet"},
        {16, 3, 0, maker.c_str()},
        {16, 4, 0, "FormHelp Products"},
        {16, 5, 0, "exit"},
        {16, 6, 0, "minimize"},
        {16, 8, 0, "FormUser"},
        {16, 9, 0, "FormHelpMovie"},
        {17, 3, 0, maker.c_str()},
        {17, 4, 0, "FormHelp Products"},
        {17, 7, 0, "exit"},
        {17, 9, 0, ""},
        {18, 6, 0, maker.c_str()},
        {19, 6, 0, maker.c_str()},
        {19, 6, 4, maker.c_str()},
        {19, 6, 5, brand.c_str()},
        {20, 11, 0, "FormHelp Products"},
        {21, 14, 0, "FormHelp Products"},
        {21, 6, 0, maker.c_str()},
    };
    for (const OlderFixedCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " element " + std::to_string(c.button) +
                     " pack " + std::to_string(c.pack));
        freshRun();
        messages.shown.clear();
        // Answer 2 declines the exit question. Elements that ask nothing leave it unused.
        messages.answers = {2};
        // Set for every case, zero included, so that the pack 5 of one row does not carry over
        // into the next.
        appState().edition.packNumber = c.pack;
        const QString bookBefore = appState().edition.bookCode;
        press(c.edition, c.button);
        // The two recorders are joined because a command may reach either the windows or the start
        // page.
        launchertest::expectFixedCall(c.call, windows.calls + startPage.calls, messages);
        EXPECT_EQ(appState().edition.bookCode, bookBefore);  // no book value changes
        EXPECT_EQ(appState().book.unitCount, 9);
        EXPECT_TRUE(appState().book.lessonParts.empty());
        // The count is not reset between cases, so a program end in any earlier case would show
        // here too.
        EXPECT_EQ(ends, 0);
    }
}

// Edition 13's exit: on OK the core's program exit alone: the resource library freed and the
// program ended, with the display mode left as it is and the start page not unloaded.
TEST_F(OlderActionsTest, DuvessiaExitsThroughTheProgramExitAlone) {
    // A library is really opened, so that the null handle checked below is a change made by the
    // exit and not the starting value.
    appState().edition.resourceDllHandle =
        testsupport::FixtureLibrary().open(workspace.filePath(QStringLiteral("Skin.dll")));
    display.current = QSize(800, 600);
    // Answer 1 is OK, where the fixed-element test gives 2 to decline.
    messages.answers = {1};
    press(13, 9);
    EXPECT_EQ(messages.count(QStringLiteral("Are you sure you want to exit?")), 1);
    // The end of the program is merely counted in this fixture, so press returns and the remaining
    // checks can run.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(appState().edition.resourceDllHandle, nullptr);
    EXPECT_TRUE(display.applied.isEmpty());
    EXPECT_TRUE(startPage.calls.isEmpty());
}

}  // namespace
