// The named-style start pages of the Corvelle course: edition 1, and the plain packs of the
// multi-pack edition 10.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::corvelle {
namespace {

using namedstyle::book;
using namedstyle::commands;
using namedstyle::packRule;

// Edition 1.
StartPageSkin corvelle() {
    return namedstyle::skin(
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
    return namedstyle::skin(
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

}  // namespace

const std::vector<StartPageSkin>& skins() {
    static const std::vector<StartPageSkin> skins = {corvelle(), corvelle3()};
    return skins;
}

}  // namespace startpages::corvelle
