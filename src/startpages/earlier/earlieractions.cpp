// The launch actions of the older single-course editions 3 to 9: no learner window before a
// book; the table's size, the widths, the book code and the unit count are written before the
// disc check, the first unit after the rows (edition 7: with the book code, and never again).
#include "startpages/families.h"

namespace startpages::earlier {
namespace {

using enum BookValue;
using enum FixedCommand;

// The leading number is the size the table is given, and it may exceed the rows: Corvelle's table
// D has size 14 and 12 rows, which leaves entries 12 and 13 unwritten. Here 11 rows fill all 11
// entries, 0 to 10, so adding a row means raising the number too. Each row holds the part's name,
// its letter and its caption.
const LessonPartTable kQuillon{11,
                               {
                                   {"Start", "q", "Start"},
                                   {"Lesson A", "A", "Lesson A"},
                                   {"Lesson B", "B", "Lesson B"},
                                   {"Lesson C", "C", "Lesson C"},
                                   {"Lesson D", "D", "Lesson D"},
                                   {"Review", "R", "Review"},
                                   {"Grammar", "G", "Grammar"},
                                   {"Project", "p", "Project"},
                                   {"Work Book", "W", "Work Book"},
                                   {"Dictionary", "X", "Dictionary"},
                                   {"Video", "V", "Video"},
                               }};

// Name and caption are separate strings and may differ: entry 2 is named "Everyday English" but
// captioned "Everyday Eng". Letters have meaning only within their own table; "D" is the word list
// here and Lesson D in kQuillon.
const LessonPartTable kNewGlenmor{11,
                                  {
                                      {"Start", "q", "Start"},
                                      {"Lesson", "L", "Lesson"},
                                      {"Everyday English", "E", "Everyday Eng"},
                                      {"Lesson C", "C", "Lesson C"},
                                      {"Post Script", "P", "Post Script"},
                                      {"Grammar", "G", "Grammar"},
                                      {"Work Book", "W", "Work Book"},
                                      {"Teacher", "T", "Teacher"},
                                      {"Video", "V", "Video"},
                                      {"TranScripts", "F", "TranScripts"},
                                      {"Word List", "D", "Word List"},
                                  }};

// "Dictionary" shares "X" with "WorkBookB", and "WorkKey" shares "U" with "Teacher2": the
// page window gives a tab to the first entry of a letter only.
const LessonPartTable kMorvane{14,
                               {
                                   {"Start", "q", "Start"},
                                   {"LessonA", "A", "Lesson A"},
                                   {"LessonB", "B", "Lesson B"},
                                   {"LessonC", "C", "Lesson C"},
                                   {"WordList", "D", "Word List"},
                                   {"Review", "R", "Review"},
                                   {"Grammar", "G", "Grammar"},
                                   {"Project", "p", "Project"},
                                   {"WorkBookA", "W", "Work Book A"},
                                   {"WorkBookB", "X", "Work Book B"},
                                   {"Dictionary", "X", "Dictionary"},
                                   {"Teacher1", "T", "Teacher1"},
                                   {"Teacher2", "U", "Teacher2"},
                                   {"WorkKey", "U", "WorkKey"},
                               }};

// The rows of kNewGlenmor in the same order, with Information inserted as entry 8 and Writing
// added as entry 12. Entries from Video on therefore sit one place later, Video at 9 instead of 8,
// so an entry number from one table does not fit the other.
const LessonPartTable kAmericanGlenmor{13,
                                       {
                                           {"Start", "q", "Start"},
                                           {"Lesson", "L", "Lesson"},
                                           {"Everyday English", "E", "Everyday Eng"},
                                           {"Lesson C", "C", "Lesson C"},
                                           {"Post Script", "P", "Post Script"},
                                           {"Grammar", "G", "Grammar"},
                                           {"Work Book", "W", "Work Book"},
                                           {"Teacher", "T", "Teacher"},
                                           {"Information", "I", "Information"},
                                           {"Video", "V", "Video"},
                                           {"TranScripts", "F", "TranScripts"},
                                           {"Word List", "D", "Word List"},
                                           {"Writing", "R", "Writing"},
                                       }};

// Civilisation (entry 8) and Video (entry 13) share the letter "V", so by the first-entry rule
// noted at kMorvane the tab goes to Civilisation; swapping the two rows would hand it to Video.
// The work book keeps the plain name "Work Book" and takes its French wording from the caption
// alone.
const LessonPartTable kDresk{17,
                             {
                                 {"Start", "q", "Start"},
                                 {"Decouvertes", "D", "Decouvertes"},
                                 {"Boite a outils", "B", "Boite a outils"},
                                 {"Culture en liberte", "C", "Culture en liberte"},
                                 {"Expression ecrit", "E", "Expression ecrit"},
                                 {"Autonomie", "A", "Autonomie"},
                                 {"DELF", "L", "DELF"},
                                 {"Reperage", "R", "Reperage"},
                                 {"Civilisation", "V", "Civilisation"},
                                 {"Simulation", "S", "Simulation"},
                                 {"Paroles", "P", "Paroles"},
                                 {"Bilan", "I", "Bilan"},
                                 {"Work Book", "W", "Cahier d'exercice"},
                                 {"Video", "V", "Video"},
                                 {"Test", "T", "Test"},
                                 {"Guide", "G", "Guide"},
                                 {"Grammar", "M", "Grammar", 1},
                             }};

// One table for the six books, each using the parts it has. The captions are the course's
// own, slips and all.
const LessonPartTable kSulvet{37,
                              {
                                  {"Start", "q", "Start"},
                                  {"Vocab and sp", "Y", "Vocab and sp"},
                                  {"Reading", "R", "Reading"},
                                  {"Grammar", "G", "Grammar"},
                                  {"Listening", "L", "Listening"},
                                  {"Speaking", "S", "Speaking"},
                                  {"Vocabulary", "V", "Vocabulary"},
                                  {"Writing", "W", "Writing"},
                                  {"Review", "R", "Review"},
                                  {"Use of English", "U", "Use of English"},
                                  {"Listening", "I", "Listening"},
                                  {"Speaking", "P", "Speaking"},
                                  {"Unit", "~", "Unit"},
                                  {"Tape Script", "T", "Tape Script"},
                                  {"Sample Answer", "M", "Sample Answer"},
                                  {"Module A", "A", "Module A"},
                                  {"Module B", "B", "Module B"},
                                  {"Module C", "C", "Module C"},
                                  {"Module D", "D", "Module D"},
                                  {"Task Bank A", "J", "Task Bank A"},
                                  {"Task Bank B", "H", "Task Bank B"},
                                  {"Task Bank C", "F", "Task Bank C"},
                                  {"Task Bank D", "N", "Task Bank D"},
                                  {"English in use", "U", "English in use"},
                                  {"Paper 2 & 3", "Z", "Paper2 & 3"},
                                  {"Style and Register", "O", "Style and Register"},
                                  {"Cohesion", "@", "Cohesionr"},
                                  {"Punctuation", "X", "Punctuation"},
                                  {"Part 2 and 3", "Y", "Part 2 and 3"},
                                  {"Task Bank", "J", "Task Bank"},
                                  {"Writing Bank", "!", "Writing Bank"},
                                  {"Pair Work", "#", "Pair Work"},
                                  {"Tapescripts", "$", "Tapescripts"},
                                  {"Paper 5", "%", "Paper 5"},
                                  {"Papaer 2 and 3", "^", "Papaer 2 and 3"},
                                  {"Appendix", "&", "Appendix"},
                                  {"Answer Key", "K", "Answer Key"},
                              }};

// No letter occurs twice here, so no part loses its tab to an earlier one. Keep it so when adding
// a row: the four sections already take "S", "T", "U" and "V", which is why Speaking has "P" and
// TapeScript "C".
const LessonPartTable kWendrel{13,
                               {
                                   {"Start", "q", "Start"},
                                   {"Section1", "S", "Section1"},
                                   {"Section2", "T", "Section2"},
                                   {"Section3", "U", "Section3"},
                                   {"Section4", "V", "Section4"},
                                   {"Reading1", "R", "Reading1"},
                                   {"Reading2", "M", "Reading2"},
                                   {"Reading3", "N", "Reading3"},
                                   {"Writing", "W", "Writing"},
                                   {"Speaking", "P", "Speaking"},
                                   {"TapeScript", "C", "TapeScript"},
                                   {"Model", "d", "Model"},
                                   {"RSM", "X", "R.S.M"},
                               }};

// One line of an edition's book list, holding just what differs from book to book; books() turns
// it into a full BookElement.
struct BookRow {
    // The number of the page element, not the row's place in the list: Quillon's sixth row is
    // element 13, because 5 to 12 are fixed elements.
    qint16 button;
    // Not owned; the callers pass string literals, which last as long as the program.
    const char* bookCode;
    // Acts as the number of the last unit rather than a tally: the Corvelle part that starts at
    // "05" has 8 here for its four units. It may be 0.
    qint16 unitCount;
};

// The books of one edition: one table, the first unit "01" unless given, the unit code "UAA".
std::vector<BookElement> books(const LessonPartTable& table, std::initializer_list<BookRow> rows) {
    std::vector<BookElement> list;
    // The elements come out in the order of the rows, and dresk() relies on that when it changes
    // books[0]. A BookElement refers to its table through a pointer, so the table passed in must
    // outlive the actions, as the constants above do.
    for (const BookRow& row : rows)
        list.push_back(unitPageBook(row.button, row.bookCode, table, row.unitCount));
    return list;
}

// The book code and the unit count before the disc check, the first unit at the end.
StepOrder unitCountBeforeCheck() {
    // The first list is written before the disc check and the second after the table's rows, so
    // the book code and unit count are already set when the check runs. Moving a value to the
    // other list changes what has been written by then.
    return {{BookCode, UnitCount}, {FirstUnit}};
}

// Shared builder that gives an edition the common write order; an edition that departs from it
// changes the returned action, as americanGlenmor() and dresk() do. Both vectors are taken by
// value and moved on, so the temporary lists of the callers are not copied here. Inside the body
// the parameter hides the function books().
LaunchAction action(const char* name, std::vector<BookElement> books, std::vector<FixedElement> fixed) {
    return launchAction(name, unitCountBeforeCheck(), std::move(books), std::move(fixed));
}

// The same kind of element as the "Documnet" one, told apart only by the name it passes. Its
// number depends on the page: 8 for Quillon, 4 for Morvane, 10 for American Glenmor, 6 for
// Wendrel.
FixedElement products(qint16 button) {
    return helpPictures(button, "Products");
}

// Books and fixed elements share one numbering, and together they cover 0 to 15 once each: books
// at 0 to 4 and 13 to 15, fixed elements at 5 to 12. A new element needs a number that neither
// list uses.
LaunchAction quillon() {
    // There is no book "T5": elements 13 to 15 open "T6" to "T8".
    return action("ButtonClickQuillon",
                  books(kQuillon, {{0, "T0", 12},
                                   {1, "T1", 24},
                                   {2, "T2", 24},
                                   {3, "T3", 22},
                                   {4, "T4", 18},
                                   {13, "T6", 8},
                                   {14, "T7", 8},
                                   {15, "T8", 7}}),
                  {helpPictures(5, "Documnet"), fixedElement(6, About), fixedElement(7, WebSite), products(8),
                   fixedElement(9, Exit), fixedElement(10, Minimize), fixedElement(11, Exit),
                   fixedElement(12, SelectLearner)});
}

// Books take elements 0 to 5 and 15 to 17, fixed elements 6 to 14. Several commands appear more
// than once under different numbers, Exit at 8, 11 and 13, so a change to one command may have to
// be made in each place.
LaunchAction newGlenmor() {
    // Elements 9, 10 and 11 show the About, Help and Exit pictures and tool tips, so they do
    // what they show. "H6" and "H7" have no units above 0.
    return action("ButtonClickNewGlenmor",
                  books(kNewGlenmor, {{0, "H0", 14},
                                      {1, "H1", 14},
                                      {2, "H2", 14},
                                      {3, "H3", 12},
                                      {4, "H4", 12},
                                      {5, "H5", 7},
                                      {15, "H6", 0},
                                      {16, "H7", 0},
                                      {17, "H8", 12}}),
                  {helpPictures(6, "Documnet"), fixedElement(7, About), fixedElement(8, Exit),
                   fixedElement(9, About), helpPictures(10, "Documnet"), fixedElement(11, Exit),
                   fixedElement(12, Minimize), fixedElement(13, Exit), fixedElement(14, SelectLearner)});
}

LaunchAction morvane() {
    // Element 4: the product help, or in the partner brand's pack 5 the partner brand's site.
    FixedElement productsOrBrand = products(4);
    // Keyed by pack number: pack 5 gets the site, while other packs have no entry and stay with
    // the product help.
    productsOrBrand.siteByPack = {{5, core::WebSite::PartnerBrand}};
    // The braced list copies productsOrBrand, so its pack entry has to be set before this call; a
    // later change to the local variable would not reach the action.
    return action(
        "ButtonClickMorvane", books(kMorvane, {{0, "P1", 12}, {1, "P2", 12}}),
        {helpPictures(2, "Documnet"), fixedElement(3, About), productsOrBrand, fixedElement(5, Exit),
         fixedElement(6, Minimize), fixedElement(7, Exit), fixedElement(8, SelectLearner)});
}

// The fifth book is element 11 because 4 to 10 belong to the fixed elements, so its place in the
// list (4) and its element number differ.
LaunchAction americanGlenmor() {
    LaunchAction a = action(
        "ButtonClickAmericanGlenmor",
        books(kAmericanGlenmor, {{0, "A0", 14}, {1, "A1", 14}, {2, "A2", 14}, {3, "A3", 12}, {11, "A4", 12}}),
        {helpPictures(4, "Documnet"), fixedElement(5, About), fixedElement(6, Exit),
         fixedElement(7, Minimize), fixedElement(8, Exit), fixedElement(9, SelectLearner), products(10)});
    // Set afterwards because action() has no parameter for it. The other editions built here leave
    // the kind of disc check as launchAction() sets it.
    a.discCheck = DiscCheck::BookDisc;
    return a;
}

// The one edition here that takes its fixed elements from the shared layoutA(), as Corvelle's
// edition 1 does. A change to that layout therefore reaches this page too.
LaunchAction dresk() {
    // Element 3 is the fourth book of the page (alone in PackDresk 40), whose disc the core
    // knows as "C4".
    LaunchAction a =
        action("ButtonClickDresk",
               books(kDresk, {{0, "C1", 16}, {1, "C2", 16}, {2, "C3", 16}, {3, "C4", 16}}), layoutA());
    // Only "C1" has a unit "00", so its units run from 00 to 16 while the other three books keep
    // "01". The index is the place in the list, which for this first row equals its element
    // number.
    a.books[0].firstUnit = QStringLiteral("00");
    // Replaces the common order: the first unit moves in with the book code, and the empty second
    // list means that nothing is written again after the rows.
    a.order = {{BookCode, UnitCount, FirstUnit}, {}};
    return a;
}

// Six books at elements 0 to 5 and fixed elements at 6 to 11. The page has neither a products nor
// a web site element, so its numbers for Exit and the rest do not match those of the other
// editions.
LaunchAction sulvet() {
    return action(
        "ButtonClickSulvet",
        books(kSulvet,
              {{0, "E0", 9}, {1, "E1", 4}, {2, "E2", 12}, {3, "E3", 6}, {4, "E4", 5}, {5, "E5", 14}}),
        {helpPictures(6, "Documnet"), fixedElement(7, About), fixedElement(8, Exit),
         fixedElement(9, Minimize), fixedElement(10, Exit), fixedElement(11, SelectLearner)});
}

// "L5" to "L7" are elements 11 to 13, since 4 to 10 are fixed elements. Book code and element
// number thus do not run in step: "L4" is element 3 and "L5" is element 11.
LaunchAction wendrel() {
    return action("ButtonClickWendrel",
                  books(kWendrel, {{0, "L1", 6},
                                   {1, "L2", 8},
                                   {2, "L3", 7},
                                   {3, "L4", 7},
                                   {11, "L5", 7},
                                   {12, "L6", 7},
                                   {13, "L7", 7}}),
                  {helpPictures(4, "Documnet"), fixedElement(5, About), products(6), fixedElement(7, Exit),
                   fixedElement(8, Minimize), fixedElement(9, Exit), fixedElement(10, SelectLearner)});
}

}  // namespace

// The list is built once, on the first call, and later calls return a reference to the same
// vector, which callers can read but not change. The actions use the table constants above, which
// are filled during program start-up, so do not call this from another file's static initialiser,
// which may run before them.
const std::vector<LaunchAction>& launchActions() {
    static const std::vector<LaunchAction> actions = {sorbenne(),        quillon(), newGlenmor(), morvane(),
                                                      americanGlenmor(), dresk(),   sulvet(),     wendrel()};
    return actions;
}

}  // namespace startpages::earlier
