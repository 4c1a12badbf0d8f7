// Edition 2's launch action: the pack code PackSorbenne decides everything. Every press first
// sets the pack's book code; pack 100 is a page of units of book "RE", pack 200 the book page
// of "R2", and any other pack only sets the book code. Neither pack checks for the disc nor
// touches the logo animation: the page window reports what it cannot find.
#include "startpages/families.h"

namespace startpages::earlier {
namespace {

using enum FixedCommand;

// Two-letter lesson-part codes. Rows 12 and 13 are not written.
const LessonPartTable kUnitPage{14,
                                {
                                    {"départ", "qq", "départ"},
                                    {"Lesson", "Le", "leçon"},
                                    {"Epeler", "Ep", "ÉPELER"},
                                    {"Comptez", "Co", "COMPTEZ"},
                                    {"Presentation", "Pr", "PRESÉNTATIONS"},
                                    {"COMPREHENSION", "CP", "COMPRÉHENSION"},
                                    {"Grammaire", "GR", "GRAMMAIRE"},
                                    {"COMMUNIQUEZ", "CM", "COMMUNIQUEZ"},
                                    {"ECRIT", "EC", "ÉCRIT"},
                                    {"POUR LE DIRE", "PO", "POUR LE DIRE"},
                                    {"CIVILIZATION", "CI", "CIVILIZATION"},
                                    {"Workbook", "CA", "EXERCICES"},
                                }};

const LessonPartTable kBookPage{16,
                                {
                                    {"départ", "q", "départ"},
                                    {"Lesson", "L", "leçon"},
                                    {"Grammaire", "G", "GRAMMAIRE"},
                                    {"COMMUNIQUEZ", "C", "COMMUNIQUEZ"},
                                    {"ECRIT", "E", "ÉCRIT"},
                                    {"CIVILIZATION", "V", "CIVILIZATION"},
                                    {"LITTERATURE", "I", "LITTERATURE"},
                                    {"PROJET", "P", "PROJET"},
                                    {"BILAN", "B", "BILAN"},
                                    {"Workbook", "W", "EXERCICES"},
                                    {"GUIDE", "T", "GUIDE"},
                                    {"REVISION", "R", "REVISION"},
                                    {"TEST", "S", "TEST"},
                                    {"Memento GRM", "M", "Memento GRM"},
                                    {"Farsi GRM", "H", "Farsi GRM", 1},
                                    {"LEXIQUE", "X", "LEXIQUE"},
                                }};

constexpr qint16 kUnits = 27;  // elements 0 to 26: the units 00 to 26

// The unit page's field widths: two-letter lesson-part codes and one-digit pages, so page 1
// of part "Le" in unit 07 is "REU07Le1".
FieldWidths unitPageWidths() {
    FieldWidths w;
    w.lessonLetterLength = 2;
    w.pageDigits = 1;
    w.recordNumberDigits = 2;
    return w;
}

LaunchAction withoutDiscCheck() {
    LaunchAction a;
    a.discCheck = DiscCheck::None;
    a.stopsLogoTimer = false;
    return a;
}

const LaunchAction& unitPage() {
    static const LaunchAction page = [] {
        LaunchAction a = withoutDiscCheck();
        a.name = QStringLiteral("ButtonClickSorbenne pack 100");
        for (qint16 unit = 0; unit < kUnits; ++unit) {
            BookElement b;
            b.button = unit;
            b.bookCode = QStringLiteral("RE");
            b.lessonParts = &kUnitPage;
            b.firstUnit = QStringLiteral("00");
            b.unitCount = 26;
            b.unitCode = QStringLiteral("U%1").arg(unit, 2, 10, QLatin1Char('0'));
            b.widths = unitPageWidths();
            a.books.push_back(b);
        }
        FixedElement exit = fixedElement(32, Exit);
        exit.questionFromMessageTexts = true;
        a.fixed = {fixedElement(27, SelectLearner), fixedElement(28, About),    fixedElement(29, WebSite),
                   helpPictures(30, "Documnet"),    fixedElement(31, Minimize), exit};
        return a;
    }();
    return page;
}

const LaunchAction& bookPage() {
    static const LaunchAction page = [] {
        LaunchAction a = withoutDiscCheck();
        a.name = QStringLiteral("ButtonClickSorbenne pack 200");
        const BookElement b = unitPageBook(1, "R2", kBookPage, 13, "00");
        // Every press writes the layout; only element 1 opens the book.
        a.layoutOnEveryPress = b;
        a.books = {b};
        a.fixed = {fixedElement(4, About), helpPictures(5, "Documnet"),     fixedElement(6, WebSite),
                   fixedElement(7, Exit),  fixedElement(10, SelectLearner), fixedElement(11, Minimize),
                   fixedElement(12, Exit)};
        return a;
    }();
    return page;
}

}  // namespace

LaunchAction sorbenne() {
    LaunchAction a;
    a.name = QStringLiteral("ButtonClickSorbenne");
    a.bookCodeOnEveryPress = true;
    a.bookCodeVariable = PackVariable::PackSorbenne;
    a.bookCodeByPack = {
        {100, QStringLiteral("RE")}, {200, QStringLiteral("R2")}, {300, QStringLiteral("R3")}};
    a.flowVariable = PackVariable::PackSorbenne;
    a.flows = {{100, &unitPage()}, {200, &bookPage()}};
    return a;
}

}  // namespace startpages::earlier
