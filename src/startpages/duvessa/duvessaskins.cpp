// The start page of the Duvessa course, edition 13, in the named style.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::duvessa {
namespace {

using namedstyle::book;

// Element 2 is only moved, out of sight.
StartPageSkin duvessa() {
    return namedstyle::skin(
        "setPicturesToControlsDuvessa",
        {book(0, "FirstPage_Book1", {38, 405}, "Book1"), book(1, "FirstPage_Book2", {38, 462}, "Book2"),
         element(2, "", suffixes::none(), {229, 885}, ToolTip{}),
         book(3, "FirstPage_Book3", {229, 898}, "Book3")},
        namedstyle::commands({503, 346}, {503, 404}, {503, 460}, {503, 518}));
}

}  // namespace

const std::vector<StartPageSkin>& skins() {
    static const std::vector<StartPageSkin> skins = {duvessa()};
    return skins;
}

}  // namespace startpages::duvessa
