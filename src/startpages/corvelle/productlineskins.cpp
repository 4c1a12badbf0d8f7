// The product-line pack page of edition 10 (packs 6 to 9): the pack's book in four parts
// in a column on the left, the commands in a column on the right, and a header with
// minimise, exit, select learner, calendar and the settings button.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::corvelle {
namespace {

StartPageSkin corvelle3Relvano() {
    StartPageSkin skin;
    skin.name = QStringLiteral("setPicturesToControlsCorvelle3Relvano");
    skin.background = QStringLiteral("FirstPage_Background");
    skin.elements = {
        element(0, "FirstPage_Intro", suffixes::book(), {62, 59}, tipText("Part One")),
        element(1, "FirstPage_Book1", suffixes::bookWithDisable(), {62, 194}, tipText("Part Two")),
        element(2, "FirstPage_Book2", suffixes::bookWithDisable(), {62, 332}, tipText("Part Three")),
        element(3, "FirstPage_Book3", suffixes::bookWithDisable(), {62, 473}, tipText("Part Four")),
        element(4, "FirstPage_About", suffixes::command(), {847, 194}, tipText("About Us")),
        element(5, "FirstPage_Help", suffixes::command(), {847, 59}, tipText("Help")),
        element(6, "FirstPage_WWW", suffixes::command(), {847, 473}, tipMakerWebSite(), "Web Site"),
        // The products element wears the exit stem's pictures.
        element(7, "FirstPage_EXIT", suffixes::command(), {847, 332}, tipText("Products")),
        element(8, "FormSelectBook_Header_min", suffixes::command(), {957, 0}, tipText("Min"), "Minimize"),
        element(9, "FormSelectBook_Header_exit", suffixes::command(), {983, 0}, tipText("Exit")),
        element(10, "FirstPage_selectuser", suffixes::command(), {555, 24}, tipText("Select User")),
        element(11, "FirstPage_calendar", suffixes::command(), {388, 24}, tipText("Calendar")),
    };
    skin.settingsButton =
        element(-1, "FirstPage_Settings", suffixes::command(), {471, 24}, tipText("Settings"));
    skin.pixelScaleBeforeShow = true;
    return skin;
}

}  // namespace

const std::vector<StartPageSkin>& productLineSkins() {
    static const std::vector<StartPageSkin> skins = {corvelle3Relvano()};
    return skins;
}

}  // namespace startpages::corvelle
