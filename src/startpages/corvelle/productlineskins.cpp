// The product-line pack page of edition 10 (packs 6 to 9): the pack's book in four parts
// in a column on the left, the commands in a column on the right, and a header with
// minimise, exit, select learner, calendar and the settings button.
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

}  // namespace

const std::vector<StartPageSkin>& productLineSkins() {
    static const std::vector<StartPageSkin> skins = {corvelle3Relvano()};
    return skins;
}

}  // namespace startpages::corvelle
