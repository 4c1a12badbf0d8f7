// The launch actions of the single-course editions 11 to 21, in the older order: no learner
// window, and each edition's own list of the values written before the disc check. The
// all-packs menus call three of them by index too (Gorsewyn 1 to 3, Alvastra 1 to 3,
// Wrenfold 1 to 3 and 11 to 14).
#include "startpages/families.h"

namespace startpages::olderstyle {
namespace {

using enum BookValue;
using enum FixedCommand;

// The leading number is the lesson part count, and the rows follow from row 0, each with a name,
// the part's letter and its caption. Row 5 pairs the name "TestBooklet" with the letter W and the
// caption "Test Booklet", so name and caption may differ. Here ten rows fill the count of ten; a
// table with a larger count than rows leaves the last ones unwritten. tableGorsewyn() hands this
// same object to other files, so a changed row reaches them as well.
const LessonPartTable kGorsewyn{10,
                                {
                                    {"Start", "q", "Start"},
                                    {"Lesson", "L", "Lesson"},
                                    {"Activities", "A", "Activities"},
                                    {"Review", "R", "Review"},
                                    {"Video", "F", "Video"},
                                    {"TestBooklet", "W", "Test Booklet"},
                                    {"Vocabulary", "V", "Vocabulary"},
                                    {"Expressions", "E", "Expressions"},
                                    {"WorkSheet", "S", "WorkSheet"},
                                    {"Teacher", "K", "Teacher"},
                                }};

// A letter has its meaning only within its own table: R is Reading here but Review in kGorsewyn,
// and Activities has C here but A there. Listening takes T because L already belongs to Lead In. A
// new row needs a letter that no other row of the table has, and the leading count must grow with
// it.
const LessonPartTable kBrannock{11,
                                {
                                    {"Start", "q", "Start"},
                                    {"LeadIn", "L", "Lead In"},
                                    {"Reading", "R", "Reading"},
                                    {"Writing", "W", "Writing"},
                                    {"Listening", "T", "Listening"},
                                    {"Speaking", "S", "Speaking"},
                                    {"Vocabulary", "V", "Vocabulary"},
                                    {"Activities", "C", "Activities"},
                                    {"Test", "P", "Test"},
                                    {"Language Bank", "K", "Language Bank"},
                                    {"RecordingScript", "E", "Recording Script"},
                                }};

// Rows 8 to 13 are not written. The two "Give it a try" captions are joined from parts, the
// first with two blanks between "it" and "a", the second with one.
const LessonPartTable kDuvessa{14,
                               {
                                   {"Start", "q", "Start"},
                                   {"Conversation 1", "L", "Conversation 1"},
                                   {"Give it a try 1", "D", "Give it  a try 1"},
                                   {"Conversation 2", "E", "Conversation 2"},
                                   {"Give it a try 2", "F", "Give it a try 2"},
                                   {"Duves Dalen (A)", "P", "Dvo Dvo (A)"},
                                   {"Duves Dalen (B)", "K", "Dvo Dvo (B)"},
                                   {"Let's Talk", "R", "Let's Talk"},
                               }};

// Rows 6 to 11 are not written.
const LessonPartTable kYorvick{12,
                               {
                                   {"Beginn", "q", "Beginn"},
                                   {"Lesson", "L", "Lehrbuch"},
                                   {"Work Book", "W", "Arbeitbuch"},
                                   {"Grammar", "G", "Grammar"},
                                   {"Teacher", "T", "Lehrerbuch"},
                                   {"Kopiervorlge", "K", "Kopiervorlge"},
                               }};

// Rows 9 to 11 are not written.
const LessonPartTable kHalvoren{12,
                                {
                                    {"Start", "q", "Start"},
                                    {"Part1", "F", "part1"},
                                    {"Activities", "A", "Activities"},
                                    {"Review", "R", "Review"},
                                    {"Part2", "G", "Part2"},
                                    {"Part3", "H", "Part3"},
                                    {"Vocabulary", "V", "Vocabulary"},
                                    {"Expressions", "E", "Expressions"},
                                    {"Work Book", "W", "Work Book"},
                                }};

// All six rows are filled. Sections 2 to 4 take the consecutive letters T, U and V, so V is
// Section4 here and not Vocabulary as in several other tables.
const LessonPartTable kHobarth{6,
                               {
                                   {"Start", "q", "Start"},
                                   {"Lesson", "L", "Lesson"},
                                   {"Section2", "T", "Section2"},
                                   {"Section3", "U", "Section3"},
                                   {"Section4", "V", "Section4"},
                                   {"Reading1", "R", "Reading1"},
                               }};

// Shared by the lower books, which wrenfold() builds with bookWithArchives(), and by the upper
// ones from wrenfoldUpper(). A change to a row therefore affects both unit numbering schemes.
const LessonPartTable kWrenfold{3,
                                {
                                    {"Start", "q", "Start"},
                                    {"Lesson", "L", "Lesson"},
                                    {"Exercises", "E", "Exercises"},
                                }};

// Differs from kGorsewyn in rows 1 and 2 only: Lesson1 with L and Lesson2 with M stand where that
// table has Lesson with L and Activities with A.
const LessonPartTable kAlvastra{10,
                                {
                                    {"Start", "q", "Start"},
                                    {"Lesson1", "L", "Lesson1"},
                                    {"Lesson2", "M", "Lesson2"},
                                    {"Review", "R", "Review"},
                                    {"Video", "F", "Video"},
                                    {"TestBooklet", "W", "Test Booklet"},
                                    {"Vocabulary", "V", "Vocabulary"},
                                    {"Expressions", "E", "Expressions"},
                                    {"WorkSheet", "S", "WorkSheet"},
                                    {"Teacher", "K", "Teacher"},
                                }};

// Row positions matter here: sablewick() names the Teacher part by its row number 9, counted from
// 0. A row put in before Teacher would make that replacement hit another part, so new rows belong
// at the end unless the number there changes too.
const LessonPartTable kSablewick{11,
                                 {
                                     {"Start", "q", "Start"},
                                     {"Lesson1", "L", "Lesson1"},
                                     {"Consolidation", "C", "Consolidation"},
                                     {"Review", "R", "Review"},
                                     {"Video", "F", "Video"},
                                     {"WorkBook", "W", "Work Book"},
                                     {"Vocabulary", "V", "Vocabulary"},
                                     {"Summary", "S", "Summary"},
                                     {"Checks", "H", "Checks"},
                                     {"Teacher", "K", "Teacher"},
                                     {"Grammar", "G", "Grammar"},
                                 }};

// A book with the archive pair "Index.idx", "joined.dlx".
BookElement bookWithArchives(qint16 button, const char* bookCode, const LessonPartTable& table,
                             qint16 unitCount) {
    BookElement e = unitPageBook(button, bookCode, table, unitCount);
    e.archives = ArchivePair{QStringLiteral("Index.idx"), QStringLiteral("joined.dlx")};
    return e;
}

// An element that opens the current book again, keeping the values its row marks current.
BookElement current(BookElement e, bool unitCount, bool firstUnit = false) {
    e.bookCode.clear();
    // A flag of true drops the number given to the builder, so the open book's own value stays in
    // force; false keeps the number as a fixed value. Hobarth's element 11 is built with 80 and
    // loses it here, while Gorsewyn's element 0 passes false and keeps 24.
    if (unitCount)
        e.unitCount.reset();
    if (firstUnit)
        e.firstUnit.reset();
    return e;
}

// Edition 19's upper books: three unit digits, from unit "001" (or "000"), unit page "UAAA".
BookElement wrenfoldUpper(qint16 button, const char* bookCode, const char* firstUnit) {
    // Starts from the common archive book and then overrides what differs, so the table and the
    // archive names stay the same as for the lower books.
    BookElement e = bookWithArchives(button, bookCode, kWrenfold, 100);
    e.firstUnit = QString::fromLatin1(firstUnit);
    e.unitCode = QStringLiteral("UAAA");
    // The width has to agree with the three-digit first unit set above. A hundred units counted
    // from "001" end at "100", which two digits could not hold; counted from "000" they end at
    // "099".
    e.widths.unitDigits = 3;
    return e;
}

// Common builder for the actions in this file. It fills only the list of values written before the
// disc check and leaves the second list empty. An edition that needs another order changes the
// result afterwards: sablewick() fills in one list, wrenfold() replaces the whole order.
LaunchAction action(const char* name, std::vector<BookValue> beforeCheck, std::vector<BookElement> books,
                    std::vector<FixedElement> fixed) {
    return launchAction(name, {std::move(beforeCheck), {}}, std::move(books), std::move(fixed));
}

// Appends to a local copy of the common layout, so the additions of one edition don't show up in
// another. Nimbrel, Alvastra and Sablewick use it for their product help, at elements 13, 11 and
// 14.
std::vector<FixedElement> layoutAWith(std::vector<FixedElement> more) {
    std::vector<FixedElement> layout = layoutA();
    layout.insert(layout.end(), more.begin(), more.end());
    return layout;
}

// The fixed elements of editions 16 and 17, from element 1: about, help window, web site,
// product help, exit, minimise, exit, learner window.
std::vector<FixedElement> fromElementOne() {
    // The numbers must match the start page's elements: halvorenSkin() has its commands at 1 to 5
    // and its header row at 6 to 8. Exit appears twice because the page has one exit button in the
    // column and another in the header. Element 0 stays free for the book.
    return {fixedElement(1, About),      helpPictures(2, "Documnet"),   fixedElement(3, WebSite),
            helpPictures(4, "Products"), fixedElement(5, Exit),         fixedElement(6, Minimize),
            fixedElement(7, Exit),       fixedElement(8, SelectLearner)};
}

LaunchAction gorsewyn() {
    // Element 0 opens the current book again but passes false to current(), so it uses the fixed
    // count of 24, the same as the three books.
    return action(
        "ButtonClickGorsewyn", {BookCode, Archives},
        {bookWithArchives(1, "F1", kGorsewyn, 24), bookWithArchives(2, "F2", kGorsewyn, 24),
         bookWithArchives(3, "F3", kGorsewyn, 24), current(bookWithArchives(0, "", kGorsewyn, 24), false)},
        layoutA());
}

// No web-site element; element 11 (the second pre-test picture) does nothing.
LaunchAction brannock() {
    // The element numbers follow brannockSkin(), not the order of the book codes: the practice
    // tests are elements 0 and 12, with "S4" and "S5" and only 1 and 2 units. Since the five books
    // have five different unit counts, each element has to carry its own.
    return action("ButtonClickBrannock", {BookCode, UnitCount},
                  {unitPageBook(0, "S4", kBrannock, 1), unitPageBook(1, "S1", kBrannock, 20),
                   unitPageBook(2, "S2", kBrannock, 30), unitPageBook(3, "S3", kBrannock, 33),
                   unitPageBook(12, "S5", kBrannock, 2)},
                  {fixedElement(4, About), helpPictures(5, "Documnet"), helpPictures(6, "Products"),
                   fixedElement(7, Exit), fixedElement(8, Minimize), fixedElement(9, Exit),
                   fixedElement(10, SelectLearner)});
}

// The exit ends through the core's program exit alone.
LaunchAction duvessia() {
    std::vector<FixedElement> fixed = layoutA();
    // Picks the elements by command and not by number, so each exit in the layout is changed,
    // wherever it stands. The loop works on this function's own list, and the other editions keep
    // the ordinary exit.
    for (FixedElement& e : fixed) {
        if (e.command == Exit)
            e.command = ProgramExit;
    }
    return action("ButtonClickDuvessia", {BookCode},
                  {unitPageBook(0, "N1", kDuvessa, 12), unitPageBook(1, "N2", kDuvessa, 12),
                   unitPageBook(2, "I2", kDuvessa, 12), unitPageBook(3, "I3", kDuvessa, 12)},
                  fixed);
}

LaunchAction pictavel() {
    // The numbers match pictavelSkin(): books at 0 and 1, the column's commands at 2 to 5, the
    // header row at 6 to 8. That page has no products button, so there is no product help here.
    // The lesson parts come from a table shared with another family, and a change there shows up
    // in both books.
    return action(
        "ButtonClickPictavel", {BookCode, UnitCount},
        {unitPageBook(0, "Y1", corvelle::tableT1(), 12), unitPageBook(1, "Y2", corvelle::tableT1(), 83)},
        {fixedElement(2, About), helpPictures(3, "Documnet"), fixedElement(4, WebSite), fixedElement(5, Exit),
         fixedElement(6, Minimize), fixedElement(7, Exit), fixedElement(8, SelectLearner)});
}

// Edition 1's table with 22 lesson parts: rows 10 to 21 are not written.
LaunchAction nimbrel() {
    // All six books are needed although packs 1 to 3 each leave just two visible outside design
    // mode: pack 1 keeps elements 0 and 1, pack 2 keeps 2 and 3, pack 3 keeps 11 and 12.
    std::vector<BookElement> books = {
        unitPageBook(0, "M1", corvelle::tableT1(), 14),  unitPageBook(1, "M2", corvelle::tableT1(), 14),
        unitPageBook(2, "M3", corvelle::tableT1(), 14),  unitPageBook(3, "M4", corvelle::tableT1(), 14),
        unitPageBook(11, "M5", corvelle::tableT1(), 12), unitPageBook(12, "M6", corvelle::tableT1(), 12)};
    // The count is overridden in the book elements, because the table itself is shared and must
    // keep its own count for its other users.
    for (BookElement& e : books)
        e.lessonPartCount = 22;
    return action("ButtonClickNimbrel", {UnitCount, BookCode}, std::move(books),
                  layoutAWith({helpPictures(13, "Products")}));
}

// Books "G2" and "G3" are elements 10 and 11, which the edition's start page never creates.
LaunchAction yorvick() {
    std::vector<FixedElement> fixed = fromElementOne();
    // Number 9 follows directly on the last fixed element, 8, and the two further books then take
    // 10 and 11.
    fixed.push_back(fixedElement(9, HelpMovie));  // the start page's "Quick Tour"
    return action("ButtonClickYorvick", {BookCode},
                  {unitPageBook(0, "G1", kYorvick, 12), unitPageBook(10, "G2", kYorvick, 12),
                   unitPageBook(11, "G3", kYorvick, 12)},
                  fixed);
}

LaunchAction halvoren() {
    return action("ButtonClickHalvoren", {BookCode}, {unitPageBook(0, "B1", kHalvoren, 12)},
                  fromElementOne());
}

// "k3" and "k4" are lower case; element 11 opens the current book with its unit count.
LaunchAction hobarth() {
    // The 80 given to element 11 has no effect, since current() with true resets the count. The
    // four real books do carry it.
    return action("ButtonClickHobarth", {BookCode, UnitCount},
                  {unitPageBook(0, "K1", kHobarth, 80), unitPageBook(1, "K2", kHobarth, 80),
                   unitPageBook(2, "k3", kHobarth, 80), unitPageBook(3, "k4", kHobarth, 80),
                   current(unitPageBook(11, "", kHobarth, 80), true)},
                  layoutA());
}

// Every value before the disc check; element 6 opens the partner brand's site in pack 5.
LaunchAction wrenfold() {
    std::vector<FixedElement> fixed = layoutA();
    // The site is chosen per pack on the web-site element itself: pack 5 has its own entry, and a
    // pack without one is left to the element's ordinary command.
    for (FixedElement& e : fixed) {
        if (e.command == WebSite)
            e.siteByPack = {{5, core::WebSite::PartnerBrand}};
    }
    // The first list is empty because the order is replaced as a whole below. The books follow the
    // levels of wrenfoldSkin(): elements 1 and 2 have 60 units, 3 and 11 to 14 have 100 with
    // three-digit numbers. Only "V7" starts at "000". Element 0, which that page hides, reopens
    // the current book with the book's own unit count, as 60 would be wrong for the upper books.
    LaunchAction a =
        action("ButtonClickWrenfold", {},
               {bookWithArchives(1, "V1", kWrenfold, 60), bookWithArchives(2, "V2", kWrenfold, 60),
                wrenfoldUpper(3, "V3", "001"), wrenfoldUpper(11, "V4", "001"), wrenfoldUpper(12, "V5", "001"),
                wrenfoldUpper(13, "V6", "001"), wrenfoldUpper(14, "V7", "000"),
                current(bookWithArchives(0, "", kWrenfold, 60), true)},
               fixed);
    // Must come after the call to action(), which sets an order of its own that this assignment
    // replaces.
    a.order = newerOrder();
    return a;
}

// The archive names come after the disc check, with the unit count.
LaunchAction alvastra() {
    // As in gorsewyn(), element 0 keeps a fixed unit count, here 15, which fits because the three
    // books all have 15 units.
    return action(
        "ButtonClickAlvastra", {BookCode},
        {bookWithArchives(1, "U1", kAlvastra, 15), bookWithArchives(2, "U2", kAlvastra, 15),
         bookWithArchives(3, "U3", kAlvastra, 15), current(bookWithArchives(0, "", kAlvastra, 15), false)},
        layoutAWith({helpPictures(11, "Products")}));
}

// The unit code after the rows; in packs 200 and 300 the Teacher part's letter becomes
// "K cancel" once the page window has opened, so that part shows no pages from the page
// window's next tab build.
LaunchAction sablewick() {
    // Element 0 passes true twice, so it takes over both the unit count and the first unit of the
    // open book. Fixed values would not suit every book: "J7" and "J8" have 6 units instead of 15,
    // and "J2" gets a first unit of its own below.
    std::vector<BookElement> books = {unitPageBook(1, "J1", kSablewick, 15),
                                      unitPageBook(2, "J2", kSablewick, 15),
                                      unitPageBook(3, "J3", kSablewick, 15),
                                      unitPageBook(11, "J4", kSablewick, 15),
                                      unitPageBook(12, "J5", kSablewick, 15),
                                      unitPageBook(13, "J6", kSablewick, 15),
                                      unitPageBook(15, "J7", kSablewick, 6),
                                      unitPageBook(16, "J8", kSablewick, 6),
                                      current(unitPageBook(0, "", kSablewick, 15), true, true)};
    // The index is the position in the list, not the element number: books[1] is element 2, "J2".
    // A book inserted ahead of it would shift the target. The change must also be made before the
    // list is moved into the action.
    books[1].firstUnit = QStringLiteral("00");
    LaunchAction a = action("ButtonClickSablewick", {BookCode, FirstUnit, UnitCount}, std::move(books),
                            layoutAWith({helpPictures(14, "Products")}));
    a.order.afterRows = {UnitCode};
    // The 9 is the Teacher row of kSablewick, counted from 0. The condition reads the same pack
    // variable as the start page's rules, which also know pack 100; in that pack the Teacher part
    // keeps its plain K.
    a.letterAfterShow = LetterAfterShow{21, PackVariable::PackSablewick, {200, 300}, 9, "K cancel"};
    return a;
}

}  // namespace

// The tables have internal linkage, so this is how other files reach this one. The reference stays
// valid until the program ends, and callers share the table instead of holding a copy.
const LessonPartTable& tableGorsewyn() {
    return kGorsewyn;
}

const std::vector<LaunchAction>& launchActions() {
    // Built once, on the first call, and later calls return the same list. The entries stand in
    // edition order, from 11 at position 0 to 21 at position 10, so a new entry in between would
    // shift the positions of those behind it.
    static const std::vector<LaunchAction> actions = {gorsewyn(), brannock(), duvessia(), pictavel(),
                                                      nimbrel(),  yorvick(),  halvoren(), hobarth(),
                                                      wrenfold(), alvastra(), sablewick()};
    return actions;
}

}  // namespace startpages::olderstyle
