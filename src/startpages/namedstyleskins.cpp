// The named-style start pages: every element has a bitmap stem of its own, the background
// is "FirstPage_Background", and minimise, exit and select-learner sit in the header.
#include "startpages/skintables.h"

namespace startpages {
namespace {

SkinElement element(int index, const char* stem, Suffixes s, QPoint position, ToolTip tip) {
    return {index, QString::fromLatin1(stem), std::move(s), position, std::move(tip), QString()};
}

SkinElement book(int index, const char* stem, QPoint position, const char* tip) {
    return element(index, stem, suffixes::book(), position, tipText(tip));
}

// About, Help, the web site and Exit (elements 4 to 7) at their four places.
std::vector<SkinElement> commands(QPoint about, QPoint help, QPoint webSite, QPoint exit) {
    return {
        element(4, "FirstPage_About", suffixes::command(), about, tipText("About")),
        element(5, "FirstPage_Help", suffixes::command(), help, tipText("Help")),
        element(6, "FirstPage_WWW", suffixes::command(), webSite, tipMakerWebSite()),
        element(7, "FirstPage_EXIT", suffixes::command(), exit, tipText("Exit")),
    };
}

// Minimise, exit and select learner (elements 8 to 10).
std::vector<SkinElement> header() {
    return {
        element(8, "FirstPage_min_button", suffixes::header(), {750, 0}, tipText("Min")),
        element(9, "FirstPage_Exit_button", suffixes::header(), {770, 0}, tipText("Exit")),
        element(10, "FirstPage_selectuser", suffixes::command(), {77, 0}, tipText("Select User")),
    };
}

StartPageSkin namedSkin(const char* name, std::vector<SkinElement> books, std::vector<SkinElement> commandRow,
                        std::vector<PackRule> rules = {}) {
    StartPageSkin skin;
    skin.name = QString::fromLatin1(name);
    skin.background = QStringLiteral("FirstPage_Background");
    skin.elements = std::move(books);
    std::vector<SkinElement> headerRow = header();
    for (std::vector<SkinElement>* part : {&commandRow, &headerRow}) {
        for (SkinElement& e : *part)
            skin.elements.push_back(std::move(e));
    }
    skin.rules = std::move(rules);
    return skin;
}

PackRule packRule(qint32 pack, RuleStep step, RuleAction action, int index, QPoint position = {}) {
    return {PackVariable::PackNumber, pack, step, action, index, position};
}

// Edition 1.
StartPageSkin corvelle() {
    return namedSkin(
        "setPicturesToControlsCorvelle",
        {book(0, "FirstPage_Intro", {229, 66}, "Intro"), book(1, "FirstPage_Book1", {229, 174}, "Book1"),
         book(2, "FirstPage_Book2", {229, 285}, "Book2"), book(3, "FirstPage_Book3", {229, 398}, "Book3")},
        commands({472, 66}, {472, 174}, {472, 285}, {472, 398}));
}

// Edition 10, plain packs. Pack 1 has only the first two books; pack 2 the last two;
// pack 3 one book with the commands in a column under it.
StartPageSkin corvelle3() {
    using enum RuleStep;
    using enum RuleAction;
    return namedSkin(
        "setPicturesToControlsCorvelle3",
        {book(0, "FirstPage_Intro", {37, 346}, "Intro"), book(1, "FirstPage_Book1", {37, 403}, "Book1"),
         book(2, "FirstPage_Book2", {37, 461}, "Book2"), book(3, "FirstPage_Book3", {37, 518}, "Book3")},
        commands({503, 346}, {503, 403}, {503, 461}, {503, 518}),
        {
            packRule(1, WhileDressing, Disable, 2),
            packRule(1, WhileDressing, Disable, 3),
            packRule(2, AfterVisible, Hide, 0),
            packRule(2, AfterVisible, Hide, 1),
            packRule(3, AfterVisible, Hide, 0),
            packRule(3, AfterVisible, Hide, 2),
            packRule(3, AfterVisible, Hide, 3),
            packRule(3, AfterVisible, Move, 1, {37, 289}),
            packRule(3, AfterVisible, Move, 4, {37, 346}),
            packRule(3, AfterVisible, Move, 5, {37, 403}),
            packRule(3, AfterVisible, Move, 6, {37, 461}),
            packRule(3, AfterVisible, Move, 7, {37, 518}),
        });
}

// Edition 11: element 0 has no picture, a 2 by 2 spot; the books are elements 1 to 3.
StartPageSkin gorsewyn() {
    return namedSkin(
        "setPicturesToControlsGorsewyn",
        {element(0, "", suffixes::none(), {229, 66}, tipText("Intro")),
         book(1, "FirstPage_Book1", {37, 221}, "Book1"), book(2, "FirstPage_Book2", {37, 280}, "Book2"),
         book(3, "FirstPage_Book3", {37, 337}, "Book3")},
        commands({503, 221}, {503, 280}, {503, 337}, {503, 425}));
}

// Edition 13: element 2 is only moved, out of sight.
StartPageSkin duvessa() {
    return namedSkin(
        "setPicturesToControlsDuvessa",
        {book(0, "FirstPage_Book1", {38, 405}, "Book1"), book(1, "FirstPage_Book2", {38, 462}, "Book2"),
         element(2, "", suffixes::none(), {229, 885}, ToolTip{}),
         book(3, "FirstPage_Book3", {229, 898}, "Book3")},
        commands({503, 346}, {503, 404}, {503, 460}, {503, 518}));
}

}  // namespace

const std::vector<StartPageSkin>& namedStyleSkins() {
    static const std::vector<StartPageSkin> skins = {corvelle(), corvelle3(), gorsewyn(), duvessa()};
    return skins;
}

}  // namespace startpages
