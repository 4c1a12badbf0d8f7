// The product-line start pages of edition 10. The pack page (packs 6 to 9): the pack's book
// in four parts in a column on the left, the commands in a column on the right, and a header
// with minimise, exit, select learner, calendar and the settings button. The all-packs page
// (pack 11, and edition 28): the four Corvelle books on the left, four further courses on the
// right, the commands in a row at the bottom; its logo never animates.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::corvelle {
namespace {

StartPageSkin corvelle3Relvano() {
    StartPageSkin skin = newerlayout::skin("setPicturesToControlsCorvelle3Relvano",
                                           {{"Part One", "Part Two", "Part Three", "Part Four"}, "About Us"});
    newerlayout::addVoiceWords(skin);
    return skin;
}

SkinElement withDisable(int index, const char* stem, QPoint position, const char* tip) {
    return element(index, stem, suffixes::bookWithDisable(), position, tipText(tip));
}

SkinElement command(int index, const char* stem, QPoint position, ToolTip tip) {
    return element(index, stem, suffixes::command(), position, std::move(tip));
}

StartPageSkin corvelle3RelvanoAllPopup() {
    StartPageSkin skin;
    skin.name = QStringLiteral("setPicturesToControlsCorvelle3RelvanoAllPopup");
    skin.background = QStringLiteral("FirstPage_Background");
    skin.elements = {
        withDisable(0, "FirstPage_Intro", {63, 176}, "Corvelle 3'rd Edition Intro"),
        withDisable(1, "FirstPage_Book1", {63, 271}, "Corvelle 3'rd Edition Book1"),
        withDisable(2, "FirstPage_Book2", {63, 365}, "Corvelle 3'rd Edition Book2"),
        withDisable(3, "FirstPage_Book3", {63, 458}, "Corvelle 3'rd Edition Book3"),
        command(4, "FirstPage_About", {430, 656}, tipText("About Us")),
        command(5, "FirstPage_Help", {345, 656}, tipText("Help")),
        command(6, "FirstPage_WWW", {601, 656}, tipMakerWebSite()),
        // The products element wears the exit stem's pictures, as on the pack page.
        command(7, "FirstPage_EXIT", {515, 656}, tipText("Products")),
        command(8, "FormSelectBook_Header_min", {957, 0}, tipText("Min")),
        command(9, "FormSelectBook_Header_exit", {986, 0}, tipText("Exit")),
        command(10, "FirstPage_selectuser", {601, 24}, tipText("Select User")),
        command(11, "FirstPage_calendar", {430, 24}, tipText("Calendar")),
        withDisable(12, "FirstPage_Gorsewyn", {887, 176}, "Gorsewyn For Listening"),
        withDisable(13, "FirstPage_Alvastra", {887, 271}, "Alva Strand"),
        withDisable(14, "FirstPage_Wrenfold", {887, 365}, "Wrenfold primer"),
        withDisable(15, "FirstPage_Varn", {887, 458}, "Kesto Varn Training"),
    };
    skin.settingsButton = command(-1, "FirstPage_Settings", {515, 24}, tipText("Settings"));
    skin.pixelScaleBeforeShow = true;
    newerlayout::addVoiceWords(skin);
    skin.logoTimerOff = true;
    return skin;
}

}  // namespace

const std::vector<StartPageSkin>& productLineSkins() {
    static const std::vector<StartPageSkin> skins = {corvelle3Relvano(), corvelle3RelvanoAllPopup()};
    return skins;
}

}  // namespace startpages::corvelle
