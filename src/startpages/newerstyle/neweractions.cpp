// The launch actions of the newer editions 22 to 27, 29 and 30: every book value is written
// before the disc check, the learner window shows before the first book of a run, and the
// fixed elements are those of layout B. Edition 28's page has its fixed elements only.
#include "startpages/families.h"

namespace startpages::newerstyle {
namespace {

// Edition 22's Persian course; the captions are Persian. Rows 3 and 4 cross: the row named
// "RahnamayeDarsha" carries the caption of the contents, "Fehrest" that of the lesson guide.
const LessonPartTable kLunderra{14,
                                {
                                    {"Start", "q", "شروع"},
                                    {"Lesson", "L", "درس"},
                                    {"Work Book", "W", "کار"},
                                    {"RahnamayeDarsha", "R", "فهرست"},
                                    {"Fehrest", "F", "راهنماي درسها"},
                                    {"Pishgoftar", "S", "پيشگفتار"},
                                    {"PishgoftarMoallef", "M", "پيشگفتار مولف"},
                                    {"EkhtesarhaVaNeshaneha", "E", "اختصارها و نشانه ها"},
                                    {"FehrestVazhehayeHarDars", "V", "فهرست واژه ها"},
                                    {"Namayeh", "N", "نمايه"},
                                    {"Ketabnameh", "K", "کتابنامه"},
                                    {"VazhehnamehFarsiToEnglish", "D", "واژه نامه فارسي به انگليسي"},
                                    {"VazhehnamehEnglishToFarsi", "G", "واژه نامه انگليسي به فارسي"},
                                    {"Movie", "H", "فيلم"},
                                }};

// Edition 23; its element 1 then captions row 1 "Lesson".
const LessonPartTable kWendrel3{8,
                                {
                                    {"Start", "q", "Start"},
                                    {"Context listening", "L", "Context listening"},
                                    {"Grammar", "B", "Grammar"},
                                    {"Grammar exercises", "C", "Grammar exercises"},
                                    {"Test practice", "D", "Test practice"},
                                    {"Test of five units", "z", "Test of five units"},
                                    {"Test Practice", "m", "Test Practice"},
                                    {"Grammar focus task", "G", "Grammar focus task"},
                                }};

// Edition 24's rows; its Grammar part has HTML pages.
std::vector<LessonPartRow> zephiranRows() {
    return {
        {"Start", "q", "Start"},
        {"Lesson", "L", "Lesson"},
        {"Check Point", "C", "Check Point"},
        {"SelfStudy", "S", "Self Study"},
        {"Video", "F", "Video"},
        {"Work Book", "W", "Work Book"},
        {"ProgressCheck", "P", "P. Check"},
        {"Expressions", "E", "Expressions"},
        {"Vocabulary", "B", "Vocabulary"},
        {"Grammar", "G", "Grammar", 1},
        {"Teacher", "T", "Teacher"},
    };
}

const LessonPartTable kZephiran{11, zephiranRows()};

// Edition 29 writes edition 24's rows without the HTML flag: the Grammar entry keeps the
// flag an earlier book left.
LessonPartTable withoutHtmlFlags(std::vector<LessonPartRow> rows) {
    for (LessonPartRow& row : rows)
        row.htmlPages = 0;
    return {static_cast<qint16>(rows.size()), std::move(rows)};
}

const LessonPartTable kFeldspire = withoutHtmlFlags(zephiranRows());

// Edition 25; row 6 is not written, and two parts share the letter "X".
const LessonPartTable kMorvane1024{14,
                                   {
                                       {"Start", "q", "Start"},
                                       {"LessonA", "A", "Lesson A"},
                                       {"LessonB", "B", "Lesson B"},
                                       {"LessonC", "C", "Lesson C"},
                                       {"WordList", "D", "Word List"},
                                       {"Review", "R", "Review"},
                                       kNotWritten,
                                       {"Project", "p", "Project"},
                                       {"WorkBookA", "W", "Work Book A"},
                                       {"WorkBookB", "X", "Work Book B"},
                                       {"Dictionary", "X", "Dictionary"},
                                       {"Teacher A", "T", "Teacher A"},
                                       {"Teacher B", "U", "Teacher B"},
                                       {"ReviewsT", "H", "Teacher's Review"},
                                   }};

// Edition 26.
const LessonPartTable kMirelund{11,
                                {
                                    {"Start", "q", "Start"},
                                    {"Lesson", "L", "Lesson"},
                                    {"Activities", "A", "Activities"},
                                    {"Video", "F", "Video"},
                                    {"Work Book", "W", "Work Book"},
                                    {"Review", "R", "Review"},
                                    {"Communication", "U", "Communication"},
                                    {"Writing", "S", "Writing"},
                                    {"Pronunciation", "P", "Pronunciation"},
                                    {"Irregular verbs", "V", "irregular verbs"},
                                    {"A to Z Vocab", "B", "A to Z Vocab"},
                                }};

// Edition 27; rows 2 and 10 are not written, and two parts share the letter "S".
const LessonPartTable kTrenmoor{11,
                                {
                                    {"Start", "q", "Start"},
                                    {"Lesson", "L", "Lesson"},
                                    kNotWritten,
                                    {"SelfStudy", "S", "Self Study"},
                                    {"Video", "F", "Video"},
                                    {"Work Book", "W", "Work Book"},
                                    {"Review", "R", "Review"},
                                    {"World Music", "M", "World Music"},
                                    {"Self Quiz", "S", "Self Quiz"},
                                    {"Teacher", "T", "Teacher"},
                                }};

// Edition 30.
const LessonPartTable kCobrath{14,
                               {
                                   {"Start", "q", "Start"},
                                   {"Lesson", "L", "Starter"},
                                   {"Listening", "S", "Listening"},
                                   {"RolePlay", "R", "Role Play"},
                                   {"Gap", "G", "Gap"},
                                   {"Tip", "T", "Tip"},
                                   {"Sorting", "N", "Sorting"},
                                   {"Matching", "M", "Matching"},
                                   {"Writing", "W", "Writing"},
                                   {"Unit", "U", "Unit"},
                                   {"Email", "E", "Email"},
                                   {"Ordering", "O", "Ordering"},
                                   {"Output", "P", "Output"},
                                   {"Test", "K", "Test"},
                               }};

// A book opened at its unit page, with the learner window before the first book of a run.
BookElement book(qint16 button, const char* bookCode, const LessonPartTable& table, const char* firstUnit,
                 qint16 unitCount) {
    BookElement e = unitPageBook(button, bookCode, table, unitCount, firstUnit);
    e.learnerWindowOnce = true;
    return e;
}

// A book that also names its start unit and its archive pair.
BookElement bookWithArchives(qint16 button, const char* bookCode, const LessonPartTable& table,
                             const char* firstUnit, qint16 unitCount, const char* archive = "") {
    BookElement e = book(button, bookCode, table, firstUnit, unitCount);
    e.startUnitCode = QStringLiteral("UAA");
    e.archives = ArchivePair{QStringLiteral("Index%1.idx").arg(QLatin1String(archive)),
                             QStringLiteral("joined%1.dlx").arg(QLatin1String(archive))};
    return e;
}

// Three-character book codes ("To1", "WV1" ...).
BookElement threeLetterBook(BookElement e) {
    e.widths.bookCodeLength = 3;
    return e;
}

LaunchAction action(const char* name, std::vector<BookElement> books,
                    std::vector<FixedElement> fixed = layoutB()) {
    return launchAction(name, newerOrder(), std::move(books), std::move(fixed));
}

// Four three-letter books of one table: codes stem + 1 to 4.
std::vector<BookElement> fourThreeLetterBooks(const char* stem, const LessonPartTable& table,
                                              qint16 unitCount) {
    std::vector<BookElement> books;
    for (qint16 i = 0; i < 4; ++i) {
        const QByteArray code = QByteArray(stem) + QByteArray::number(i + 1);
        books.push_back(threeLetterBook(bookWithArchives(i, code.constData(), table, "01", unitCount)));
    }
    return books;
}

LaunchAction lunderra() {
    return action("ButtonClickLunderra", {bookWithArchives(0, "X1", kLunderra, "00", 17, "1"),
                                          bookWithArchives(1, "X2", kLunderra, "00", 17, "1"),
                                          bookWithArchives(2, "X3", kLunderra, "00", 17, "1"),
                                          bookWithArchives(3, "X4", kLunderra, "00", 17, "1")});
}

// Edition 23 writes the unit code after the rows and the first unit once more; its hidden
// elements 2 and 3 open the first book.
LaunchAction wendrel3() {
    using enum BookValue;
    BookElement second = book(1, "W2", kWendrel3, "01", 25);
    second.captionOverrides = {{1, "Lesson"}};
    LaunchAction a = action("ButtonClickWendrel3",
                            {book(0, "W1", kWendrel3, "01", 25), second, book(2, "W1", kWendrel3, "01", 25),
                             book(3, "W1", kWendrel3, "01", 25)},
                            layoutBWithHelpPicture());
    a.order = {{FirstUnit, UnitCount, BookCode}, {UnitCode, FirstUnit}};
    return a;
}

LaunchAction zephiran() {
    return action(
        "ButtonClickZephiran",
        {bookWithArchives(0, "Z1", kZephiran, "00", 14), bookWithArchives(1, "Z2", kZephiran, "00", 10),
         bookWithArchives(2, "Z3", kZephiran, "01", 10), bookWithArchives(3, "Z4", kZephiran, "01", 10)});
}

// Edition 25: elements 2 and 3 open the book of PackNumber 6 or 7, any other pack the
// current book; the unit code comes after the rows.
LaunchAction morvane1024() {
    using enum BookValue;
    LaunchAction a = action("ButtonClickMorvane1024",
                            {book(0, "P1", kMorvane1024, "01", 12), book(1, "P2", kMorvane1024, "01", 12),
                             book(2, "", kMorvane1024, "01", 16), book(3, "", kMorvane1024, "01", 16)},
                            layoutBWithHelpPicture());
    a.order = {{FirstUnit, UnitCount, BookCode}, {UnitCode}};
    a.bookCodeByPack = {{6, QStringLiteral("P1")}, {7, QStringLiteral("P2")}};
    return a;
}

// Edition 26: the fifth book is element 12.
LaunchAction mirelund() {
    const qint16 units[] = {11, 13, 13, 11, 13};
    const qint16 buttons[] = {0, 1, 2, 3, 12};
    std::vector<BookElement> books;
    for (int i = 0; i < 5; ++i) {
        const QByteArray code = "To" + QByteArray::number(i + 1);
        books.push_back(
            threeLetterBook(bookWithArchives(buttons[i], code.constData(), kMirelund, "01", units[i])));
    }
    return action("ButtonClickMirelund", std::move(books), layoutBWithHelpPicture());
}

// Edition 28's all-packs page has no launch action of its own: its fixed elements (about,
// help movie, web site, products, minimise, exit, learner window) act as in layout B, so
// that the page can be left; its book elements do nothing.
LaunchAction fixedElementsOnly() {
    return action("ButtonClickFixedElementsOnly", {});
}

}  // namespace

const std::vector<LaunchAction>& launchActions() {
    static const std::vector<LaunchAction> actions = {
        lunderra(),
        wendrel3(),
        zephiran(),
        morvane1024(),
        mirelund(),
        action("ButtonClickTrenmoor", fourThreeLetterBooks("WV", kTrenmoor, 28)),
        action("ButtonClickFeldspire", fourThreeLetterBooks("GO", kFeldspire, 14)),
        action("ButtonClickCobrath", fourThreeLetterBooks("LO", kCobrath, 14)),
        fixedElementsOnly(),
    };
    return actions;
}

}  // namespace startpages::newerstyle
