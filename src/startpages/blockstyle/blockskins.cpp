// The start pages of editions 5 and 20: every element dressed in a block of its own, the
// books in a column on the left, the fixed buttons in a column to the right, minimise, exit
// and select learner in the header strip.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::blockstyle {
namespace {

Suffixes endings(const char* picture, const char* move, const char* down) {
    return {QString::fromLatin1(picture), QString::fromLatin1(move), QString::fromLatin1(down), std::nullopt};
}

StartPageSkin withHeader(const char* name, const char* background, std::vector<SkinElement> elements,
                         int firstHeaderElement) {
    StartPageSkin s;
    s.name = QString::fromLatin1(name);
    s.background = QString::fromLatin1(background);
    s.elements = std::move(elements);
    for (SkinElement& e : headerStrip(firstHeaderElement))
        s.elements.push_back(std::move(e));
    return s;
}

// Two books; the background always on PictureBackground. The names' endings are as the page
// writes them: the exit element asks for "_Down" as its hover picture and "_down" as its pressed
// one, the same bitmap to a lookup that ignores case.
StartPageSkin morvane() {
    StartPageSkin s = withHeader(
        "setPicturesToControlsMorvane", "FirstPage_main",
        {
            element(0, "FirstPage_Button_1", suffixes::command(), {12, 324}, tipText("Morvane Book 1")),
            element(1, "FirstPage_Button_2", suffixes::book(), {12, 431}, tipText("Morvane Book 2")),
            element(2, "FirstPage_Button_3", endings("_up", "_move", "_down"), {367, 264}, tipText("Help")),
            element(3, "FirstPage_Button_4", endings("_up", "_Move", "_down"), {367, 373}, tipText("About")),
            element(4, "FirstPage_Button_5", endings("_up", "_Move", "_down"), {480, 373},
                    tipText("Product List")),
            element(5, "FirstPage_Button_6", endings("_up", "_Down", "_down"), {367, 476}, tipText("Exit")),
        },
        6);
    s.backgroundOnPictureBackground = true;
    return s;
}

// Three books; element 0 stays a 2 by 2 button without pictures; the products element 11 (stem
// "Button_4") heads the right-hand column above About.
StartPageSkin alvastra() {
    StartPageSkin s =
        withHeader("setPicturesToControlsAlvastra", "FirstPage_Background",
                   {
                       element(0, "", suffixes::none(), {229, 66}, tipText("Book1")),
                       element(1, "Button_1", suffixes::book(), {37, 347}, tipText("Book1")),
                       element(2, "Button_2", suffixes::book(), {37, 404}, tipText("Book2")),
                       element(3, "Button_3", suffixes::book(), {37, 461}, tipText("Book3")),
                       element(4, "Button_5", suffixes::command(), {503, 346}, tipText("About")),
                       element(5, "Button_6", suffixes::book(), {503, 403}, tipText("Help")),
                       element(6, "Button_7", suffixes::command(), {503, 461}, tipMakerWebSite()),
                       element(7, "Button_8", suffixes::command(), {503, 518}, tipText("Exit")),
                   },
                   8);
    s.elements.push_back(element(11, "Button_4", suffixes::command(), {503, 289}, tipText("Products")));
    return s;
}

}  // namespace

const std::vector<StartPageSkin>& skins() {
    static const std::vector<StartPageSkin> list = {morvane(), alvastra()};
    return list;
}

}  // namespace startpages::blockstyle
