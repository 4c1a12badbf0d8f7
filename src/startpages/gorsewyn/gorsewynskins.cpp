// The start page of the Gorsewyn course, edition 11, in the named style.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::gorsewyn {
namespace {

using namedstyle::book;

// Element 0 has no picture, a 2 by 2 spot; the books are elements 1 to 3.
StartPageSkin gorsewyn() {
    return namedstyle::skin(
        "setPicturesToControlsGorsewyn",
        {element(0, "", suffixes::none(), {229, 66}, tipText("Intro")),
         book(1, "FirstPage_Book1", {37, 221}, "Book1"), book(2, "FirstPage_Book2", {37, 280}, "Book2"),
         book(3, "FirstPage_Book3", {37, 337}, "Book3")},
        namedstyle::commands({503, 221}, {503, 280}, {503, 337}, {503, 425}));
}

}  // namespace

const std::vector<StartPageSkin>& skins() {
    static const std::vector<StartPageSkin> skins = {gorsewyn()};
    return skins;
}

}  // namespace startpages::gorsewyn
