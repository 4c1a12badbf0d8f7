/*
 * Supplies the about window's looks as plain data and decides which look applies. `aboutLook`
 * picks the look, and `aboutSkin` turns it into a background, member buttons and information
 * pictures. Drawing and input are left to the window that reads the data.
 */
#include "launcher/about/aboutskins.h"

namespace launcher {
namespace {

// Every member: "_Up" at rest, and the "_Down" bitmap both under the pointer and pressed.
startpages::SkinElement member(int index, const char* stem, QPoint place) {
    return {index,
            QString::fromLatin1(stem),
            {QStringLiteral("_Up"), QStringLiteral("_Down"), QStringLiteral("_Down"), std::nullopt},
            place,
            {},
            {}};
}

// The skins write the first member's at-rest picture "dorvan_Up" and its other two "Dorvan_Down";
// the library matches names without regard to case, so one stem serves all three.
AboutSkin relvanoSkin() {
    // A member's index is also its place in the list of information pictures, so the two lists
    // must be kept in the same order and at the same length, here eight.
    return {
        QStringLiteral("about_background"),
        {173, 189},
        {member(0, "Dorvan", {576, 38}), member(1, "Tormel", {687, 38}), member(2, "Brisco", {238, 38}),
         member(3, "ostadGaldric", {10, 38}), member(4, "pendrast", {350, 38}),
         member(5, "lutrove", {124, 38}), member(6, "quenyra", {464, 38}), member(7, "sorvint", {10, 378})},
        {QStringLiteral("Dorvan_About"), QStringLiteral("Tormel_About"), QStringLiteral("brisco_About"),
         QStringLiteral("ostadgaldric_About"), QStringLiteral("pendrast_About"),
         QStringLiteral("lutrove_About"), QStringLiteral("quenyra_About"), QStringLiteral("sorvint_About")}};
}

// Seven members in an order of their own: from index 2 on, an index stands for a different member
// than in the other skin, so indexes must not be carried across.
AboutSkin mirelundSkin() {
    return {QStringLiteral("about_background"),
            {173, 188},
            {member(0, "Dorvan", {576, 38}), member(1, "Tormel", {687, 38}), member(2, "quenyra", {464, 38}),
             member(3, "pendrast", {350, 38}), member(4, "lutrove", {238, 38}),
             member(5, "ostadGaldric", {123, 38}), member(6, "sorvint", {10, 378})},
            {QStringLiteral("Dorvan_About"), QStringLiteral("Tormel_About"), QStringLiteral("quenyra_About"),
             QStringLiteral("pendrast_About"), QStringLiteral("lutrove_About"),
             QStringLiteral("ostadgaldric_About"), QStringLiteral("sorvint_About")}};
}

}  // namespace

// The partner pack is tested first and overrides whatever look the edition names.
AboutLook aboutLook(bool partnerBrandPack, const core::EditionBehaviour& edition) {
    return partnerBrandPack ? AboutLook::FlashArea : edition.aboutLook;
}

AboutSkin aboutSkin(AboutLook look) {
    switch (look) {
        case AboutLook::FlashArea: return {};
        case AboutLook::Relvano: return relvanoSkin();
        case AboutLook::Mirelund: return mirelundSkin();
        // A background without members, so the window loads a picture but dresses no buttons.
        case AboutLook::Plain: return {QStringLiteral("about_background"), {}, {}, {}};
    }
    return {};
}

// With the flag false, index 1 closes and index 2 does not; with the flag true no index closes.
bool memberClickCloses(int index, bool relvanoEdition) {
    return !relvanoEdition && (index == 0 || index == 1);
}

}  // namespace launcher
