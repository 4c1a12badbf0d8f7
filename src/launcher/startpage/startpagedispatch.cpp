/*
 * Maps an edition and pack number to the names of a skin and a launch action, plus the extras of
 * that page. Small builders make the rows, makeRows lists them, and findStartPageRow builds the
 * list at its first call and searches it from the top. The first match wins and a row without
 * packs matches any pack, so within an edition the rows with packs must stand before the row
 * without.
 */
#include "launcher/startpage/startpagedispatch.h"

#include <algorithm>

namespace launcher {
namespace {

using enum EnglishButton;
using enum WorkbookBox;

// Leaves launchShowsPopup at false, so a row that needs it is built apart and changed before it
// enters the list, as allPopup is.
StartPageRow row(qint32 edition, std::vector<qint16> packs, const char* skin, const char* action,
                 StartPageExtras extras = {}) {
    StartPageRow r;
    r.editionId = edition;
    r.packNumbers = std::move(packs);
    r.skin = QString::fromLatin1(skin);
    r.launchAction = QString::fromLatin1(action);
    r.extras = extras;
    return r;
}

// Leaves the workbook box at None and the Flash area off. With beforeSkin left out, the button's
// step is marked as following the skin.
StartPageExtras english(EnglishButton rule, bool beforeSkin = false) {
    StartPageExtras e;
    e.english = rule;
    e.englishBeforeSkin = beforeSkin;
    return e;
}

// Takes no argument for the order of the button's step, so englishBeforeSkin stays false here and
// the partner extras set it afterwards.
StartPageExtras workbook(WorkbookBox box, bool flash = false, EnglishButton rule = Keep) {
    StartPageExtras e;
    e.workbook = box;
    e.flashArea = flash;
    e.english = rule;
    return e;
}

// Edition 10 shows why the order counts: pack 7 passes the rows for packs 10, 4, 5 and 11 and
// stops at the one for 6 to 9, while pack 3 matches none of these and falls to the row without
// packs. Were that row first, it would take every pack.
std::vector<StartPageRow> makeRows() {
    StartPageExtras lunderra = english(HideOutsideDesign);
    lunderra.persianTypingTest = true;
    StartPageRow allPopup =
        row(10, {11}, "setPicturesToControlsCorvelle3RelvanoAllPopup", "ButtonClickCorvelle3RelvanoAllPopup",
            workbook(TimerOff, false, HideOutsideDesign));
    // Edition 28 names the same skin, but its row keeps this flag at false.
    allPopup.launchShowsPopup = true;
    // The partner pages hide the media path button outside design mode first.
    StartPageExtras partner = workbook(TimerOff, false, HideOutsideDesign);
    // This flag is the one difference from the extras of packs 6 to 9 and 11.
    partner.englishBeforeSkin = true;
    // The partner brand's pages (pack 5) hide the media path button in every mode, first.
    StartPageExtras partnerBrand = workbook(TimerOff, true, Hide);
    partnerBrand.englishBeforeSkin = true;
    // Edition 10: the partner packs first, then the product-line packs, then the plain ones.
    return {
        row(1, {}, "setPicturesToControlsCorvelle", "ButtonClickCorvelle", workbook(TimerOn)),
        row(2, {}, "setPicturesToControlsSorbenne", "ButtonClickSorbenne", english(HideWhenPackSorbenne200)),
        // Edition 3's skin hides the workbook box itself, as its last step.
        row(3, {}, "setPicturesToControlsQuillon", "ButtonClickQuillon"),
        row(4, {}, "setPicturesToControlsNewGlenmor", "ButtonClickNewGlenmor", english(HideOutsideDesign)),
        row(5, {5}, "setPicturesToControlsMorvaneOmbrith", "ButtonClickMorvane", partnerBrand),
        row(5, {}, "setPicturesToControlsMorvane", "ButtonClickMorvane"),
        row(6, {}, "setPicturesToControlsAmericanGlenmor", "ButtonClickAmericanGlenmor"),
        row(7, {}, "setPicturesToControlsDresk", "ButtonClickDresk", english(HideWhenPackDresk20, true)),
        row(8, {}, "setPicturesToControlsSulvet", "ButtonClickSulvet"),
        row(9, {}, "setPicturesToControlsWendrel", "ButtonClickWendrel"),
        row(10, {10}, "setPicturesToControlsCorvelle3Pannix", "ButtonClickCorvelle3Pannix", partner),
        row(10, {4}, "setPicturesToControlsCorvelle3Kelvaro", "ButtonClickCorvelle3Kelvaro", partner),
        row(10, {5}, "setPicturesToControlsCorvelle3Ombrith", "ButtonClickCorvelle3Ombrith", partnerBrand),
        allPopup,
        row(10, {6, 7, 8, 9}, "setPicturesToControlsCorvelle3Relvano", "ButtonClickCorvelle3Relvano",
            workbook(TimerOff, false, HideOutsideDesign)),
        row(10, {}, "setPicturesToControlsCorvelle3", "ButtonClickCorvelle3", workbook(TimerOff)),
        // Edition 11 shows the media path button exactly in design mode.
        row(11, {}, "setPicturesToControlsGorsewyn", "ButtonClickGorsewyn", english(HideOutsideDesign)),
        row(12, {}, "setPicturesToControlsBrannock", "ButtonClickBrannock"),
        row(13, {}, "setPicturesToControlsDuvessa", "ButtonClickDuvessia"),
        row(14, {}, "setPicturesToControlsPictavel", "ButtonClickPictavel", english(HideOutsideDesign, true)),
        row(15, {}, "setPicturesToControlsNimbrel", "ButtonClickNimbrel", english(Hide, true)),
        row(16, {}, "setPicturesToControlsYorvick", "ButtonClickYorvick"),
        row(17, {}, "setPicturesToControlsHalvoren", "ButtonClickHalvoren", english(Hide)),
        row(18, {}, "setPicturesToControlsHobarth", "ButtonClickHobarth"),
        row(19, {5}, "setPicturesToControlsWrenfoldOmbrith", "ButtonClickWrenfold", partnerBrand),
        row(19, {}, "setPicturesToControlsWrenfold", "ButtonClickWrenfold"),
        row(20, {}, "setPicturesToControlsAlvastra", "ButtonClickAlvastra", english(HideOutsideDesign)),
        row(21, {}, "setPicturesToControlsSablewick", "ButtonClickSablewick", english(HideOutsideDesign)),
        row(22, {}, "setPicturesToControlsLunderra", "ButtonClickLunderra", lunderra),
        row(23, {}, "setPicturesToControlswendrel3", "ButtonClickWendrel3", english(HideOutsideDesign)),
        row(24, {}, "setPicturesToControlsZephiran", "ButtonClickZephiran", english(HideOutsideDesign)),
        row(25, {}, "setPicturesToControlsMorvane1024", "ButtonClickMorvane1024", english(HideOutsideDesign)),
        row(26, {}, "SetPicturesToControlsMirelund", "ButtonClickMirelund", english(HideOutsideDesign)),
        row(27, {}, "setPicturesToControlsTrenmoor", "ButtonClickTrenmoor", english(HideOutsideDesign)),
        // Edition 28 has no launch action of its own: its fixed elements act as in layout B
        // (the exit among them), its book elements do nothing.
        row(28, {}, "setPicturesToControlsCorvelle3RelvanoAllPopup", "ButtonClickFixedElementsOnly",
            english(HideOutsideDesign)),
        row(29, {}, "setPicturesToControlsFeldspire", "ButtonClickFeldspire", english(HideOutsideDesign)),
        row(30, {}, "setPicturesToControlsCobrath", "ButtonClickCobrath", english(HideOutsideDesign)),
    };
}

}  // namespace

// The list is a local static made once, so the returned pointer stays valid until the program ends
// and the caller must not delete it. Pack 5 of edition 5 gives the MorvaneOmbrith skin; pack 0 of
// that edition skips that row and gives Morvane.
const StartPageRow* findStartPageRow(qint32 editionId, qint16 packNumber) {
    static const std::vector<StartPageRow> rows = makeRows();
    for (const StartPageRow& r : rows) {
        if (r.editionId != editionId)
            continue;
        // The test for an empty list comes first because a search in an empty list finds nothing:
        // without it no general row would ever match.
        if (r.packNumbers.empty() ||
            std::find(r.packNumbers.begin(), r.packNumbers.end(), packNumber) != r.packNumbers.end())
            return &r;
    }
    // Editions 1 to 30 each have a row without packs, so only an edition outside that range gets
    // here, and callers must allow for null.
    return nullptr;
}

}  // namespace launcher
