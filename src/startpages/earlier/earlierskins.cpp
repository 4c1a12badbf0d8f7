// The start pages of editions 2, 3 and 7: edition 2's unit page of 27 numbered units and its
// book page (its pack code chooses one, or none), edition 3's three columns of books and
// fixed buttons, and edition 7's four books of which the pack code shows one.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::earlier {
namespace {

// "_up", "_move", "_down".
Suffixes lowerCase() {
    return suffixes::of("_up", "_move", "_down");
}

PackCondition packSorbenne(qint32 value) {
    return {PackVariable::PackSorbenne, value};
}
PackCondition packDresk(qint32 value) {
    return {PackVariable::PackDresk, value};
}

// The unit rows of edition 2: element i wears the bitmaps of its two-digit number ("00_button"
// ...), elements 8 and 9 those of "ii_button" and "ij_button", in three columns of nine at Lefts
// 21, 300 and 581 from Top 127, each next one lower by element 0's height plus 7. The hover
// and pressed pictures of the numbered units come with each activation of the start page.
std::vector<SkinElement> unitRows() {
    constexpr int kColumnTop = 127;
    constexpr int kGap = 7;
    const int columnLefts[] = {21, 300, 581};
    std::vector<SkinElement> rows;
    for (int i = 0; i <= 26; ++i) {
        SkinElement row;
        row.index = i;
        if (i == 8 || i == 9) {
            row.stem = QString::fromLatin1(i == 8 ? "ii_button" : "ij_button");
            row.suffixes = suffixes::book();
        } else {
            row.stem = QStringLiteral("%1_button").arg(i, 2, 10, QLatin1Char('0'));
            row.suffixes.picture = QStringLiteral("_Up");
        }
        const int left = columnLefts[i / 9];
        row.position = {left, kColumnTop};
        if (i % 9 != 0)
            row.relativePlace = belowPreviousByHeightOf(0, kGap);
        rows.push_back(row);
    }
    return rows;
}

// The header row of the unit page: select learner, about, web site, help, minimise, exit.
std::vector<SkinElement> unitHeader() {
    return {
        element(27, "select", suffixes::book(), {25, 0}, tipString(104)),
        element(28, "about", suffixes::book(), {515, 0}, tipString(105)),
        element(29, "www", suffixes::book(), {615, 0}, tipMakerWebSite()),
        element(30, "Help", suffixes::book(), {733, 0}, tipString(108)),
        element(31, "Min", suffixes::book(), {753, 0}, tipString(106)),
        element(32, "Exit", suffixes::book(), {773, 0}, tipString(107)),
    };
}

StartPageSkin sorbenneUnitPage() {
    StartPageSkin s;
    s.name = QStringLiteral("setPicturesToControlsSorbenne");
    s.background = QStringLiteral("first_background");
    s.elements = unitRows();
    for (const SkinElement& row : unitHeader())
        s.elements.push_back(row);
    s.dressesOnlyWhen = packSorbenne(100);
    return s;
}

// The four books of edition 2's book page and of edition 7 at their places, then About, Help,
// the web site and Exit at Left 484 and the header's minimise and exit (elements 4 to 9).
std::vector<SkinElement> fourBooksAndFixedColumn(QPoint one, QPoint two, QPoint three, QPoint four) {
    return {
        element(0, "FirstPage_Button_1", suffixes::command(), one, tipText("Book1")),
        element(1, "FirstPage_Button_2", suffixes::book(), two, tipText("Book2")),
        element(2, "FirstPage_Button_3", suffixes::book(), three, tipText("Book3")),
        element(3, "FirstPage_Button_4", suffixes::book(), four, tipText("Book4")),
        element(4, "FirstPage_Button_5", lowerCase(), {484, 347}, tipText("About")),
        element(5, "FirstPage_Button_6", suffixes::book(), {484, 403}, tipText("Help")),
        element(6, "FirstPage_Button_7", lowerCase(), {484, 461}, tipMakerWebSite()),
        element(7, "FirstPage_Button_8", suffixes::of("_up", "_Move", "_down"), {484, 519}, tipText("Exit")),
        element(8, "FirstPage_min_button", suffixes::header(), {750, 0}, tipText("Min")),
        element(9, "FirstPage_Exit_button", suffixes::header(), {770, 0}, tipText("Exit")),
    };
}

// The book page: elements 11 and 12, a second minimise and exit, overlap elements 8 and 9;
// books 3 and 4 show only in design mode.
StartPageSkin sorbenneBookPage() {
    StartPageSkin s;
    s.name = QStringLiteral("setPicturesToControlsSorbenne");
    s.background = QStringLiteral("first_background");
    s.elements = fourBooksAndFixedColumn({80, 461}, {37, 461}, {16, 195}, {16, 250});
    for (const SkinElement& row : {
             element(10, "select", suffixes::book(), {20, 0}, tipText("Select User")),
             element(11, "Min", suffixes::book(), {753, 0}, tipString(106)),
             element(12, "Exit", suffixes::book(), {773, 0}, tipString(107)),
         })
        s.elements.push_back(row);
    for (int hidden : {2, 3})
        s.rules.push_back(
            rule(RuleStep::AfterVisible, RuleAction::Hide, hidden, std::nullopt, DesignCondition::Off));
    s.dressesOnlyWhen = packSorbenne(200);
    return s;
}

// Level books on the left, fixed buttons on the right (no hover pictures), video books in the
// middle; the workbook box hidden and its timer off.
StartPageSkin quillonSkin() {
    StartPageSkin s;
    s.name = QStringLiteral("setPicturesToControlsQuillon");
    s.background = QStringLiteral("FirstPage_main");
    const Suffixes noHover = suffixes::of("_up", "", "_down");
    s.elements = {
        element(0, "FirstPage_Button_1", suffixes::command(), {16, 28}, tipText("Starter")),
        element(1, "FirstPage_Button_2", suffixes::book(), {16, 144}, tipText("Elementary")),
        element(2, "FirstPage_Button_3", suffixes::book(), {16, 258}, tipText("Pre-Intermediate")),
        element(3, "FirstPage_Button_4", suffixes::book(), {16, 373}, tipText("InterMediate")),
        element(4, "FirstPage_Button_5", suffixes::book(), {16, 487}, tipText("Upper-Intermediate")),
        element(5, "FirstPage_Button_6", suffixes::header(), {324, 28}, tipText("Help")),
        element(6, "FirstPage_Button_7", noHover, {324, 144}, tipText("About")),
        element(7, "FirstPage_Button_8", noHover, {324, 258}, tipMakerWebSite()),
        element(8, "FirstPage_Button_9", noHover, {324, 373}, tipText("Our Products")),
        element(9, "FirstPage_Button_10", noHover, {324, 487}, tipText("Exit")),
    };
    for (const SkinElement& row : {
             element(10, "FirstPage_min_button", suffixes::header(), {750, 0}, tipText("Min")),
             element(11, "FirstPage_Exit_button", suffixes::header(), {770, 0}, tipText("Exit")),
             element(12, "FirstPage_selectuser", suffixes::command(), {77, 0}, tipText("Select User")),
             element(13, "FirstPage_v_2", lowerCase(), {200, 144}, tipText("Elementary Video Book")),
             element(14, "FirstPage_v_3", lowerCase(), {200, 258}, tipText("Pre-Intermediate Video Book")),
             element(15, "FirstPage_v_4", lowerCase(), {200, 373}, tipText("Intermediate Video Book")),
         })
        s.elements.push_back(row);
    s.workbook = WorkbookStep{false, {671, 28}, false, std::nullopt};
    return s;
}

// Four books of which, outside design mode, only the pack's own shows (pack 20's at the first
// book's place); the settings button dressed with pictures only; the workbook box shown.
StartPageSkin dreskSkin() {
    StartPageSkin s;
    s.name = QStringLiteral("setPicturesToControlsDresk");
    s.background = QStringLiteral("FirstPage_main");
    s.elements = fourBooksAndFixedColumn({38, 461}, {16, 144}, {16, 244}, {16, 270});
    s.elements.push_back(
        element(10, "FirstPage_selectuser", suffixes::command(), {20, 0}, tipText("Select User")));
    s.settingsButton = element(-1, "Tanzimat", suffixes::command(), {}, {});
    s.settingsButtonPicturesOnly = true;

    const auto outsideDesign = [](RuleAction action, int index,
                                  std::optional<PackCondition> pack = std::nullopt, QPoint position = {}) {
        return rule(RuleStep::AfterVisible, action, index, pack, DesignCondition::Off, position);
    };
    for (int book : {0, 1, 2, 3})
        s.rules.push_back(outsideDesign(RuleAction::Hide, book));
    s.rules.push_back(outsideDesign(RuleAction::Show, 0, packDresk(10)));
    s.rules.push_back(outsideDesign(RuleAction::Move, 1, packDresk(20), {38, 461}));
    s.rules.push_back(outsideDesign(RuleAction::Show, 1, packDresk(20)));
    s.rules.push_back(outsideDesign(RuleAction::Show, 2, packDresk(30)));
    s.rules.push_back(outsideDesign(RuleAction::Show, 3, packDresk(40)));
    s.workbook = WorkbookStep{true, {671, 28}, false, 200};
    return s;
}

}  // namespace

const std::vector<StartPageSkin>& skins() {
    static const std::vector<StartPageSkin> list = {sorbenneUnitPage(), sorbenneBookPage(), quillonSkin(),
                                                    dreskSkin()};
    return list;
}

}  // namespace startpages::earlier
