// The loop-style start pages of editions 4, 6, 8, 9, 16 and 18: the first elements take the
// bitmaps "Button_" + their index plus one and a place from a list; the rest, the header's
// minimise, exit and select-learner buttons among them, are rows of their own.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::loopstyle {
namespace {

// Editions 6 and 8: "_Down" under the pointer, "_move" pressed.
Suffixes downAsHover() {
    return suffixes::of("_up", "_Down", "_move");
}
Suffixes moveAsHover() {
    return suffixes::of("_up", "_move", "_down");
}

// The loop rows: element i takes the stem "Button_" + (i + 1) and the i-th place, with the
// i-th tool tip where one is given.
std::vector<SkinElement> loopRows(const Suffixes& s, std::initializer_list<QPoint> places,
                                  std::vector<ToolTip> tips = {}) {
    std::vector<SkinElement> rows;
    int i = 0;
    for (const QPoint& place : places) {
        SkinElement row;
        row.index = i;
        row.stem = QStringLiteral("Button_%1").arg(i + 1);
        row.suffixes = s;
        row.position = place;
        if (static_cast<size_t>(i) < tips.size())
            row.toolTip = tips[static_cast<size_t>(i)];
        rows.push_back(row);
        ++i;
    }
    return rows;
}

// Minimise, exit and select learner in the header.
std::vector<SkinElement> header(int first, const char* minStem = "min", const char* exitStem = "Exit",
                                const char* learnerStem = "selectuser", QPoint learnerAt = {77, 0}) {
    return {
        element(first, minStem, suffixes::header(), {750, 0}, tipText("Min")),
        element(first + 1, exitStem, suffixes::header(), {770, 0}, tipText("Exit")),
        element(first + 2, learnerStem, suffixes::command(), learnerAt, tipText("Select User")),
    };
}

StartPageSkin skin(const char* name, std::vector<SkinElement> loop, std::vector<SkinElement> blocks) {
    StartPageSkin s;
    s.name = QString::fromLatin1(name);
    s.background = QStringLiteral("FirstPage_Background");
    s.elements = std::move(loop);
    s.elements.insert(s.elements.end(), blocks.begin(), blocks.end());
    return s;
}

StartPageSkin sulvet() {
    return skin(
        "setPicturesToControlsSulvet",
        loopRows(
            downAsHover(),
            {{7, 107}, {7, 185}, {7, 265}, {7, 341}, {7, 418}, {7, 502}, {376, 265}, {376, 371}, {376, 477}}),
        header(9));
}

StartPageSkin americanGlenmor() {
    // Elements 10 (products) and 11 (the fifth book) continue the loop's numbering after the
    // header and show "_Down" both under the pointer and pressed.
    const Suffixes downTwice = suffixes::of("_up", "_Down", "_Down");
    std::vector<SkinElement> blocks = header(7);
    blocks.push_back(element(10, "Button_8", downTwice, {421, 373}, tipText("Products")));
    blocks.push_back(element(11, "Button_9", downTwice, {561, 366}, {}));
    return skin("setPicturesToControlsAmericanGlenmor",
                loopRows(downAsHover(),
                         {{16, 144}, {16, 258}, {16, 373}, {16, 488}, {324, 258}, {324, 373}, {324, 488}}),
                blocks);
}

StartPageSkin wendrel() {
    std::vector<SkinElement> blocks = header(8);
    blocks.push_back(element(11, "book5", suffixes::command(), {562, 232}, tipText("Book 5")));
    blocks.push_back(element(12, "book6", suffixes::command(), {561, 322}, tipText("Book 6")));
    blocks.push_back(element(13, "book7", suffixes::command(), {561, 422}, tipText("Book 7")));
    return skin(
        "setPicturesToControlsWendrel",
        loopRows(
            moveAsHover(),
            {{40, 232}, {40, 322}, {40, 414}, {40, 504}, {327, 232}, {327, 322}, {327, 414}, {327, 504}}),
        blocks);
}

StartPageSkin hobarth() {
    std::vector<SkinElement> blocks = header(8);
    blocks.push_back(element(11, "book5", suffixes::command(), {562, 232}, tipText("Book 5")));
    return skin(
        "setPicturesToControlsHobarth",
        loopRows(
            moveAsHover(),
            {{37, 346}, {37, 403}, {37, 461}, {37, 518}, {502, 346}, {502, 403}, {502, 461}, {502, 518}}),
        blocks);
}

StartPageSkin newGlenmor() {
    std::vector<SkinElement> loop = loopRows(
        suffixes::of("_up", "_move", "_Down"),
        {{31, 35}, {24, 146}, {24, 257}, {24, 368}, {24, 479}, {0, 35}, {323, 258}, {323, 372}, {323, 486}});
    // Element 5: Left is element 0's width (not its right edge) plus 30.
    loop[5].relativePlace = widthOfElementPlus(0, 30);
    std::vector<SkinElement> blocks = {
        element(9, "About", suffixes::command(), {472, 66}, tipText("About")),
        element(10, "Help", suffixes::command(), {472, 174}, tipText("Help")),
        element(11, "EXIT", suffixes::command(), {472, 398}, tipText("Exit")),
    };
    for (const SkinElement& row : header(12))
        blocks.push_back(row);
    SkinElement movies1 = element(15, "Button_10", suffixes::command(), {}, tipText("Elementary Movies"));
    movies1.relativePlace = afterElement(1);
    SkinElement movies2 =
        element(16, "Button_11", suffixes::command(), {}, tipText("Pre-Intermediate Movies"));
    movies2.relativePlace = afterElement(2);
    blocks.push_back(movies1);
    blocks.push_back(movies2);
    blocks.push_back(element(17, "Button_12", suffixes::command(), {323, 146}, tipText("")));
    return skin("setPicturesToControlsNewGlenmor", loop, blocks);
}

StartPageSkin yorvick() {
    // The page moves its loop elements last; no place depends on another, so the table gives
    // the places they end at.
    std::vector<SkinElement> blocks =
        header(6, "FirstPage_min_button", "FirstPage_Exit_button", "FirstPage_selectuser", {30, 0});
    blocks.push_back(element(9, "Button_7", suffixes::book(), {37, 403}, tipText("Quick Tour")));
    return skin(
        "setPicturesToControlsYorvick",
        loopRows(suffixes::book(), {{37, 231}, {503, 231}, {503, 288}, {503, 346}, {503, 403}, {503, 461}},
                 {tipText("Buch"), tipText("About"), tipText("Help"), tipMakerWebSite(), tipText("Products"),
                  tipText("Exit")}),
        blocks);
}

}  // namespace

const std::vector<StartPageSkin>& skins() {
    static const std::vector<StartPageSkin> list = {newGlenmor(), americanGlenmor(), sulvet(),
                                                    wendrel(),    yorvick(),         hobarth()};
    return list;
}

}  // namespace startpages::loopstyle
