// The all-packs start page of edition 10 (pack 11): its own action serves only the fixed
// elements of layout B; its book elements pop menus, whose entries run the tables here. The
// Corvelle parts ("Parts_Click") are filled by this family; the Gorsewyn, Alvastra and
// Wrenfold entries hand over to those editions' launch actions by fixed indexes; a Kestovan
// video-training session opens its book at the session's page.
#include "startpages/families.h"

namespace startpages::corvelle {
namespace {

// Rows 0 to 11 of table D, then the Online part; entry 13 is not written.
LessonPartTable tableDWithOnline() {
    LessonPartTable table = tableD();
    table.rows.push_back({"Online", "O", "Online", 1});
    return table;
}

// The two lesson parts of the Kestovan video training.
const LessonPartTable kTableAA{2,
                               {
                                   {"Start", "q", "Start"},
                                   {"Lesson", "L", "Lesson"},
                               }};

// One part of a Corvelle book: its four units with their own archive pair, the layout points
// of the product-line pages; the book code and progress file come from the chosen pack.
BookElement part(qint16 entry, const char* firstUnit, qint16 unitCount, const char* unitCode) {
    static const LessonPartTable withOnline = tableDWithOnline();
    BookElement e;
    e.button = entry;
    e.lessonParts = &withOnline;
    e.firstUnit = QString::fromLatin1(firstUnit);
    e.unitCount = unitCount;
    e.unitCode = QString::fromLatin1(unitCode);
    e.startUnitCode = e.unitCode;
    e.archives =
        ArchivePair{QStringLiteral("Index%1.idx").arg(entry), QStringLiteral("joined%1.dlx").arg(entry)};
    e.learnerWindowOnce = true;
    e.invertedArchive = true;
    e.checkAnswerPos = core::LayoutPoint{767, 59};
    e.unitNavigatorPos = core::LayoutPoint{904, 71};
    e.translateButtonPos = core::LayoutPoint{827, 59};
    return e;
}

LaunchAction named(const char* name) {
    LaunchAction a;
    a.name = QString::fromLatin1(name);
    return a;
}

LaunchAction allPopup() {
    LaunchAction a = named("ButtonClickCorvelle3RelvanoAllPopup");
    a.fixed = layoutB();
    return a;
}

LaunchAction parts() {
    LaunchAction a = named("Parts_Click");
    a.order = newerOrder();
    a.books = {part(1, "01", 4, "UAA"), part(2, "05", 8, "UBB"), part(3, "09", 12, "UCC"),
               part(4, "13", 16, "UDD")};
    return a;
}

// A book menu: entry n runs element `elements[n - 1]` of the edition's action.
LaunchAction bookMenu(const char* name, const char* action, bool invertedArchive,
                      std::vector<qint16> elements) {
    LaunchAction a = named(name);
    for (size_t i = 0; i < elements.size(); ++i)
        a.handOvers.push_back({static_cast<qint16>(i + 1), action, elements[i], invertedArchive});
    return a;
}

// Whichever session is chosen, the book is the same; the session picks the page.
LaunchAction kestovan() {
    LaunchAction a = named("ButtonClickKestovan");
    a.order = newerOrder();
    BookElement e = unitPageBook(0, "AA1", kTableAA, 15);
    e.startUnitCode = e.unitCode;
    e.archives = ArchivePair{QStringLiteral("Index.idx"), QStringLiteral("joined.dlx")};
    e.widths.bookCodeLength = 3;
    e.learnerWindowOnce = true;
    a.books = {e};
    return a;
}

}  // namespace

const std::vector<LaunchAction>& allPacksActions() {
    static const std::vector<LaunchAction> actions = {
        allPopup(),
        parts(),
        bookMenu("Gorsewyn_Click", "ButtonClickGorsewyn", false, {1, 2, 3}),
        bookMenu("Alvastra_Click", "ButtonClickAlvastra", true, {1, 2, 3}),
        bookMenu("Wrenfold_Click", "ButtonClickWrenfold", true, {1, 2, 3, 11, 12, 13, 14}),
        kestovan(),
    };
    return actions;
}

}  // namespace startpages::corvelle
