// The launch actions of edition 10's partner packs: Kelvaro (pack 4) and Pannix (pack 10),
// one table under two names, and Ombrith (pack 5) with the partner brand's table D. Beside
// the Corvelle books they carry the three Gorsewyn listening books; Kelvaro and Pannix also
// start the separate grammar program, and the Pannix page's Wrenfold elements open the
// Wrenfold books.
#include "startpages/families.h"

namespace startpages::corvelle {
namespace {

using enum BookValue;
using enum FixedCommand;

// Rows 0 to 10 of table D; entries 11 to 13 are not written.
LessonPartTable tableDShort() {
    LessonPartTable table = tableD();
    table.rows.resize(11);
    return table;
}

// The partner brand's version of table D; entries 12 and 13 are not written.
const LessonPartTable kTableDPartnerBrand{14,
                                          {
                                              {"Start", "q", "Start"},
                                              {"Lesson", "L", "Lesson"},
                                              {"Activities", "A", "Activities"},
                                              {"SelfStudy", "S", "Self Study"},
                                              {"Video", "F", "Video"},
                                              {"WorkBook", "W", "Work Book"},
                                              {"PCheck", "P", "P. Check"},
                                              {"Expressions", "E", "Expressions"},
                                              {"Vocabulary", "B", "Vocabulary"},
                                              {"Grammar", "G", "Grammar", 1},
                                              {"Teacher", "T", "Teacher"},
                                              {"Extra Work", "M", "Extra Work"},
                                          }};

BookElement partnerBook(qint16 button, const char* bookCode, const LessonPartTable& table, qint16 unitCount,
                        bool invertedArchive, qint16 translateX) {
    BookElement e = unitPageBook(button, bookCode, table, unitCount);
    e.invertedArchive = invertedArchive;
    e.translateButtonX = translateX;
    return e;
}

// The Corvelle books show the Translate button at x 642; the Gorsewyn books hide it. The
// Gorsewyn archives are stored uncomplemented, so those books read them with
// InvertedArchive False (the Corvelle books leave it True).
std::vector<BookElement> books(const LessonPartTable& corvelleTable) {
    const LessonPartTable& gorsewyn = olderstyle::tableGorsewyn();
    return {partnerBook(0, "D0", corvelleTable, 16, true, 642),
            partnerBook(1, "D1", corvelleTable, 16, true, 642),
            partnerBook(2, "D2", corvelleTable, 16, true, 642),
            partnerBook(3, "D3", corvelleTable, 16, true, 642),
            partnerBook(11, "F1", gorsewyn, 24, false, 0),
            partnerBook(12, "F2", gorsewyn, 24, false, 0),
            partnerBook(13, "F3", gorsewyn, 24, false, 0)};
}

std::vector<FixedElement> layoutAWithSite(core::WebSite site) {
    std::vector<FixedElement> fixed = layoutA();
    for (FixedElement& e : fixed) {
        if (e.command == WebSite)
            e.site = site;
    }
    return fixed;
}

LaunchAction partnerAction(const char* name, const LessonPartTable& corvelleTable, core::WebSite site) {
    // InvertedArchive and the Translate button's x, then the book code, before the disc check;
    // the unit count before the rows, the unit code and first unit after them.
    return launchAction(name, {{Extras, BookCode}, {UnitCode, FirstUnit}}, books(corvelleTable),
                        layoutAWithSite(site));
}

// Kelvaro and Pannix: the grammar program, and the Pannix page's Wrenfold column (elements
// 15 to 21, top to bottom: Elementary, Pre-Intermediate, Upper-Intermediate, Basic,
// Intermediate, UpperIntermediate, Advanced) opening the Wrenfold books by their captions.
LaunchAction kelvaroOrPannix(const char* name) {
    static const LessonPartTable shortD = tableDShort();
    LaunchAction a = partnerAction(name, shortD, core::WebSite::PartnerPublisher);
    a.fixed.push_back(fixedElement(14, GrammarProgram));
    const qint16 wrenfoldBooks[] = {11, 12, 13, 1, 2, 3, 14};
    for (qint16 i = 0; i < 7; ++i)
        a.handOvers.push_back({static_cast<qint16>(15 + i), "ButtonClickWrenfold", wrenfoldBooks[i], true});
    return a;
}

}  // namespace

const std::vector<LaunchAction>& partnerActions() {
    static const std::vector<LaunchAction> actions = {
        kelvaroOrPannix("ButtonClickCorvelle3Kelvaro"),
        kelvaroOrPannix("ButtonClickCorvelle3Pannix"),
        partnerAction("ButtonClickCorvelle3Ombrith", kTableDPartnerBrand, core::WebSite::PartnerBrand),
    };
    return actions;
}

}  // namespace startpages::corvelle
