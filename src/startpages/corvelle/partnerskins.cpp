// The partner-pack start pages of edition 10: the Kelvaro page (pack 4) and the Pannix page
// (pack 10). The plain edition-10 page without its pack rules, a second column with the
// three Gorsewyn listening books and the grammar program, and on the Pannix page a third
// column with the seven Wrenfold books.
#include "startpages/families.h"
#include "startpages/skinrows.h"

namespace startpages::corvelle {
namespace {

using namedstyle::book;

SkinElement command(int index, const char* stem, QPoint position, const char* tip) {
    return element(index, stem, suffixes::command(), position, tipText(tip));
}

StartPageSkin partnerPage(const char* name, core::WebSite site) {
    std::vector<SkinElement> commandRow =
        namedstyle::commands({503, 346}, {503, 403}, {503, 461}, {503, 518});
    commandRow[2].toolTip = tipWebSite(site);
    StartPageSkin skin = namedstyle::skin(
        name,
        {book(0, "FirstPage_Intro", {37, 346}, "Intro"), book(1, "FirstPage_Book1", {37, 403}, "Book1"),
         book(2, "FirstPage_Book2", {37, 461}, "Book2"), book(3, "FirstPage_Book3", {37, 518}, "Book3")},
        std::move(commandRow));
    for (SkinElement e : {
             command(11, "FirstPage_Gorsewyn_Book1", {251, 346}, "Basic"),
             command(12, "FirstPage_Gorsewyn_Book2", {251, 403}, "Developing"),
             command(13, "FirstPage_Gorsewyn_Book3", {251, 461}, "Expanding"),
             // Two pixels below the other columns' bottom row.
             command(14, "FirstPage_Grammar", {251, 520}, "Grammar"),
         })
        skin.elements.push_back(std::move(e));
    return skin;
}

StartPageSkin corvelle3Kelvaro() {
    return partnerPage("setPicturesToControlsCorvelle3Kelvaro", core::WebSite::PartnerPublisher);
}

StartPageSkin corvelle3Pannix() {
    StartPageSkin skin = partnerPage("setPicturesToControlsCorvelle3Pannix", core::WebSite::Maker);
    SkinElement intermediate = command(19, "Wrenfold_Intermediate", {600, 400}, "Intermediate");
    // Its hover picture is named without the underscore of its other pictures.
    intermediate.pictureMoveName = QStringLiteral("WrenfoldIntermediate_Move");
    for (SkinElement e : {
             command(15, "Wrenfold_Elementary", {600, 200}, "Elementary"),
             command(16, "Wrenfold_PreIntermediate", {600, 250}, "Pre-Intermediate"),
             command(17, "Wrenfold_UpperIntermediate1", {600, 300}, "Upper-Intermediate"),
             command(18, "Wrenfold_Basic", {600, 350}, "Basic"),
             intermediate,
             command(20, "Wrenfold_UpperIntermediate2", {600, 450}, "UpperIntermediate"),
             command(21, "Wrenfold_Advanced", {600, 500}, "Advanced"),
         })
        skin.elements.push_back(std::move(e));
    return skin;
}

}  // namespace

const std::vector<StartPageSkin>& partnerSkins() {
    static const std::vector<StartPageSkin> skins = {corvelle3Kelvaro(), corvelle3Pannix()};
    return skins;
}

}  // namespace startpages::corvelle
