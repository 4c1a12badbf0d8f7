// The partner brand's start pages (pack 5 of editions 5, 10 and 19): only the header strip
// wears pictures. The other elements are loaded and left as they are, so that every index the
// launch action serves exists; the middle of the page is the Flash area of the start page,
// which stays without book buttons.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::partnerbrand {
namespace {

// Elements `first` to `last`, loaded and left undressed.
void addUndressed(std::vector<SkinElement>& elements, int first, int last) {
    for (int i = first; i <= last; ++i)
        elements.push_back(undressed(i));
}

void addHeader(std::vector<SkinElement>& elements, int first) {
    for (SkinElement& e : headerStrip(first))
        elements.push_back(std::move(e));
}

StartPageSkin skin(const char* name, const char* background) {
    StartPageSkin s;
    s.name = QString::fromLatin1(name);
    s.background = QString::fromLatin1(background);
    return s;
}

// Edition 5: the background always on PictureBackground.
StartPageSkin morvane() {
    StartPageSkin s = skin("setPicturesToControlsMorvaneOmbrith", "FirstPage_main");
    s.backgroundOnPictureBackground = true;
    addUndressed(s.elements, 0, 5);
    addHeader(s.elements, 6);
    return s;
}

// Edition 10: the four books, about, help, web site and exit undressed, the header, then the
// three listening books undressed.
StartPageSkin corvelle3() {
    StartPageSkin s = skin("setPicturesToControlsCorvelle3Ombrith", "FirstPage_Background");
    addUndressed(s.elements, 0, 7);
    addHeader(s.elements, 8);
    addUndressed(s.elements, 11, 13);
    return s;
}

// Edition 19: a window of 800 by 600 pixels whatever the background's size; element 0 without
// pictures at (229, 66), element 6 with only the maker's web site as its tool tip, and an exit
// button inside the page.
StartPageSkin wrenfold() {
    StartPageSkin s = skin("setPicturesToControlsWrenfoldOmbrith", "FirstPage_Background");
    s.windowSize = QSize(800, 600);
    s.elements.push_back(element(0, "", suffixes::none(), {229, 66}, tipText("Basic")));
    addUndressed(s.elements, 1, 6);
    s.elements.back().toolTip = tipMakerWebSite();
    s.elements.push_back(element(7, "FirstPage_EXIT", suffixes::command(), {503, 518}, tipText("Exit")));
    addHeader(s.elements, 8);
    addUndressed(s.elements, 11, 12);
    return s;
}

}  // namespace

const std::vector<StartPageSkin>& skins() {
    static const std::vector<StartPageSkin> list = {morvane(), corvelle3(), wrenfold()};
    return list;
}

}  // namespace startpages::partnerbrand
