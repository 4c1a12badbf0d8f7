// The start pages of editions 12, 14, 17 and 19: the books in a column on the left, the
// fixed buttons in a column at Left 326 or 503, minimise, exit and select learner in the
// header strip. No pack rule, disabled picture, calendar or settings button.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::olderstyle {
namespace {

SkinElement book(int index, const char* stem, QPoint position, const char* tip) {
    return element(index, stem, suffixes::book(), position, tipText(tip));
}
SkinElement command(int index, const char* stem, QPoint position, ToolTip tip) {
    return element(index, stem, suffixes::command(), position, tip);
}
SkinElement command(int index, const char* stem, QPoint position, const char* tip) {
    return command(index, stem, position, tipText(tip));
}
// Placed to the right of element `k`.
SkinElement besideElement(SkinElement e, int k) {
    e.relativePlace = afterElement(k);
    return e;
}

struct HeaderStems {
    const char* minimise = "FirstPage_min_button";
    const char* exit = "FirstPage_Exit_button";
    const char* selectLearner = "FirstPage_selectuser";
    int minimiseTop = 0;
};

// Minimise, exit and select learner, from element `first` on.
std::vector<SkinElement> header(int first, const HeaderStems& stems = {}) {
    return {
        element(first, stems.minimise, suffixes::header(), {750, stems.minimiseTop}, tipText("Min")),
        element(first + 1, stems.exit, suffixes::header(), {770, 0}, tipText("Exit")),
        command(first + 2, stems.selectLearner, {77, 0}, "Select User"),
    };
}

StartPageSkin skin(const char* name, std::vector<SkinElement> elements, std::vector<SkinElement> headerRow) {
    StartPageSkin s;
    s.name = QString::fromLatin1(name);
    s.background = QStringLiteral("FirstPage_Background");
    s.elements = std::move(elements);
    s.elements.insert(s.elements.end(), headerRow.begin(), headerRow.end());
    return s;
}

// Five exam-practice books; element 0 stands to the right of element 1 (moved once element
// 1 stands), element 12 to the right of element 2; element 11 is a picture in the header.
StartPageSkin brannockSkin() {
    StartPageSkin s = skin("setPicturesToControlsBrannock",
                           {
                               besideElement(book(0, "Button_8", {}, "Bran Nockel Practice Tests"), 1),
                               book(1, "Button_1", {40, 232}, "Bran Nockel"),
                               book(2, "Button_2", {40, 322}, "Ruddle Into Wendrel"),
                               book(3, "Button_3", {40, 414}, "Ruddle Into Wendrel Extra"),
                               command(4, "FirstPage_About", {326, 321}, "About"),
                               command(5, "FirstPage_Help", {326, 232}, "Help"),
                               command(6, "FirstPage_Products", {326, 414}, "Products"),
                               command(7, "FirstPage_EXIT", {326, 505}, "Exit"),
                           },
                           header(8));
    s.elements.push_back(book(11, "FirstPage_Book3", {400, 0}, "PreTest 2"));
    s.elements.push_back(besideElement(book(12, "Button_9", {}, "Ruddle Into Wendrel Practice Tests"), 2));
    return s;
}

StartPageSkin pictavelSkin() {
    return skin("setPicturesToControlsPictavel",
                {
                    book(0, "Button_1", {37, 346}, "Brellin"),
                    book(1, "Button_2", {37, 403}, "New Brellin"),
                    command(2, "Button_3", {503, 346}, "About"),
                    command(3, "Button_4", {503, 403}, "Help"),
                    command(4, "Button_5", {503, 461}, tipMakerWebSite()),
                    command(5, "Button_6", {503, 518}, "Exit"),
                },
                header(6));
}

// The header buttons take short stems, and the minimise button stands at Top 1.
StartPageSkin halvorenSkin() {
    return skin(
        "setPicturesToControlsHalvoren",
        {
            book(0, "Button_1", {37, 346}, "Halvoren Basics"),
            command(1, "Button_2", {503, 231}, "About"),
            command(2, "Button_3", {503, 288}, "Help"),
            command(3, "Button_4", {503, 346}, tipMakerWebSite()),
            command(4, "Button_5", {503, 404}, "Products"),
            command(5, "Button_6", {503, 462}, "Exit"),
        },
        header(6, {.minimise = "min", .exit = "Exit", .selectLearner = "selectUser", .minimiseTop = 1}));
}

// Seven level books in the left column (top to bottom elements 2, 3, 13, 1, 11, 12, 14);
// element 0 has no pictures, lies under element 1 and is hidden at the end.
StartPageSkin wrenfoldSkin() {
    StartPageSkin s = skin("setPicturesToControlsWrenfold",
                           {
                               element(0, "", suffixes::none(), {37, 346}, tipText("Basic")),
                               book(1, "Button_1", {37, 346}, "Basic"),
                               book(2, "Button_2", {37, 175}, "Elementary"),
                               book(3, "Button_3", {37, 232}, "Pre-Intermediate"),
                               command(4, "Button_4", {503, 346}, "About"),
                               command(5, "Button_5", {503, 403}, "Help"),
                               command(6, "Button_6", {503, 461}, tipMakerWebSite()),
                               command(7, "FirstPage_EXIT", {503, 518}, "Exit"),
                           },
                           header(8));
    for (SkinElement e : {book(11, "Button_10", {37, 403}, "Intermediate"),
                          book(12, "Button_11", {37, 461}, "Upper-Intermediate"),
                          book(13, "Button_12", {37, 291}, "Upper-Intermediate"),
                          book(14, "Button_13", {37, 518}, "Advanced")})
        s.elements.push_back(e);
    s.rules = {rule(RuleStep::AfterVisible, RuleAction::Hide, 0)};
    return s;
}

}  // namespace

const std::vector<StartPageSkin>& columnSkins() {
    static const std::vector<StartPageSkin> skins = {brannockSkin(), pictavelSkin(), halvorenSkin(), wrenfoldSkin()};
    return skins;
}

}  // namespace startpages::olderstyle
