// The launch actions of the Corvelle course: edition 1, and the plain and product-line
// packs of the multi-pack edition 10.
#include "startpages/families.h"

namespace startpages::corvelle {
namespace {

// The lesson parts of edition 1's books "I0" to "I3"; entries 10 to 13 are not written.
const LessonPartTable kTableT1{14,
                               {
                                   {"Start", "q", "Start"},
                                   {"Lesson", "L", "Lesson"},
                                   {"Activities", "A", "Activities"},
                                   {"Review", "R", "Review"},
                                   {"Video", "F", "Video"},
                                   {"Work Book", "W", "Work Book"},
                                   {"Vocabulary", "V", "Vocabulary"},
                                   {"Expressions", "E", "Expressions"},
                                   {"Grammar", "G", "Grammar"},
                                   {"Teacher", "T", "Teacher"},
                               }};

// The lesson parts of edition 10's books "D0" to "D3"; entries 12 and 13 are not written.
const LessonPartTable kTableD{14,
                              {
                                  {"Start", "q", "Start"},
                                  {"Lesson", "L", "Lesson"},
                                  {"Activities", "A", "Activities"},
                                  {"SelfStudy", "S", "Self Study"},
                                  {"Video", "F", "Video"},
                                  {"Work Book", "W", "Work Book"},
                                  {"ProgressCheck", "P", "P. Check"},
                                  {"Expressions", "E", "Expressions"},
                                  {"Vocabulary", "B", "Vocabulary"},
                                  {"Grammar", "G", "Grammar", 1},
                                  {"Teacher", "T", "Teacher"},
                                  {"Quiz", "Z", "Quiz"},
                              }};

// A whole book of 16 units opened at its unit page, archives and progress file untouched.
BookElement wholeBook(qint16 button, const char* bookCode, const LessonPartTable& table) {
    return unitPageBook(button, bookCode, table, 16);
}

// One of the four parts of a product-line pack's book: four units with their own archive
// pair; the unit navigation stops at the part's bounds.
BookElement bookPart(qint16 button, const char* firstUnit, qint16 unitCount, const char* unitCode,
                     int archive) {
    BookElement e;
    e.button = button;
    e.lessonParts = &kTableD;
    e.firstUnit = QString::fromLatin1(firstUnit);
    e.unitCount = unitCount;
    e.unitCode = QString::fromLatin1(unitCode);
    e.startUnitCode = e.unitCode;
    e.archives =
        ArchivePair{QStringLiteral("Index%1.idx").arg(archive), QStringLiteral("joined%1.dlx").arg(archive)};
    e.learnerWindowOnce = true;
    return e;
}

// Edition 1: the books "I0" to "I3".
LaunchAction buttonClickCorvelle() {
    return launchAction("ButtonClickCorvelle", olderOrder(),
                        {wholeBook(0, "I0", kTableT1), wholeBook(1, "I1", kTableT1),
                         wholeBook(2, "I2", kTableT1), wholeBook(3, "I3", kTableT1)},
                        layoutA());
}

// Edition 10, packs 1 to 3: the books "D0" to "D3".
LaunchAction buttonClickCorvelle3() {
    return launchAction("ButtonClickCorvelle3", olderOrder(),
                        {wholeBook(0, "D0", kTableD), wholeBook(1, "D1", kTableD),
                         wholeBook(2, "D2", kTableD), wholeBook(3, "D3", kTableD)},
                        layoutA());
}

// Edition 10, packs 6 to 9: the four parts of the pack's one book.
LaunchAction buttonClickCorvelle3Relvano() {
    LaunchAction a = launchAction("ButtonClickCorvelle3Relvano", newerOrder(),
                                  {bookPart(0, "01", 4, "UAA", 1), bookPart(1, "05", 8, "UBB", 2),
                                   bookPart(2, "09", 12, "UCC", 3), bookPart(3, "13", 16, "UDD", 4)},
                                  layoutB());
    a.bookCodeByPack = {{6, QStringLiteral("D0")},
                        {7, QStringLiteral("D1")},
                        {8, QStringLiteral("D2")},
                        {9, QStringLiteral("D3")}};
    return a;
}

}  // namespace

const LessonPartTable& tableD() {
    return kTableD;
}

const LessonPartTable& tableT1() {
    return kTableT1;
}

const std::vector<LaunchAction>& launchActions() {
    static const std::vector<LaunchAction> actions = {buttonClickCorvelle(), buttonClickCorvelle3(),
                                                      buttonClickCorvelle3Relvano()};
    return actions;
}

}  // namespace startpages::corvelle
