/*
 * Looks up start page rows by edition and pack and checks what each row names. The first test
 * compares the skin and launch action names as plain text; the tests after it pass those names on
 * to findStartPageSkin and findLaunchAction, which return null for a name they do not hold. So a
 * misspelt name shows up either as a wrong text or as a failed second lookup. The last test leaves
 * the rows aside and reads single elements of two skins. The tests share no state and can run in
 * any order.
 */
#include "launcher/startpage/startpagedispatch.h"

#include <gtest/gtest.h>

#include "launcher/launch/launchaction.h"
#include "startpages/startpageskin.h"

namespace {

// One lookup with the names its row must carry. An empty skin means that no row may be found, and
// the action is then not looked at.
struct DispatchCase {
    qint32 edition;
    qint16 pack;
    const char* skin;    // "" no row
    const char* action;  // "" none
};

// The dispatch picks by edition and, in edition 10, by pack: the partner packs first, then
// the product-line packs, then the plain skin for every other pack.
TEST(StartPageDispatch, PicksSkinAndLaunchActionByEditionAndPack) {
    // The names are compared letter for letter, so the Duvessa skin and the ButtonClickDuvessia
    // action must stay spelt as they are. Pack counts in edition 5 as well: pack 5 gets a skin of
    // its own, pack 4 the plain one, and both share one launch action. Editions 0 and 31 lie just
    // outside the range 1 to 30 and must find nothing.
    const DispatchCase cases[] = {
        {1, 0, "setPicturesToControlsCorvelle", "ButtonClickCorvelle"},
        {1, 7, "setPicturesToControlsCorvelle", "ButtonClickCorvelle"},
        {10, 1, "setPicturesToControlsCorvelle3", "ButtonClickCorvelle3"},
        {10, 2, "setPicturesToControlsCorvelle3", "ButtonClickCorvelle3"},
        {10, 3, "setPicturesToControlsCorvelle3", "ButtonClickCorvelle3"},
        {10, 0, "setPicturesToControlsCorvelle3", "ButtonClickCorvelle3"},
        {10, 12, "setPicturesToControlsCorvelle3", "ButtonClickCorvelle3"},
        {10, 4, "setPicturesToControlsCorvelle3Kelvaro", "ButtonClickCorvelle3Kelvaro"},
        {10, 5, "setPicturesToControlsCorvelle3Ombrith", "ButtonClickCorvelle3Ombrith"},
        {10, 10, "setPicturesToControlsCorvelle3Pannix", "ButtonClickCorvelle3Pannix"},
        {10, 11, "setPicturesToControlsCorvelle3RelvanoAllPopup", "ButtonClickCorvelle3RelvanoAllPopup"},
        {10, 6, "setPicturesToControlsCorvelle3Relvano", "ButtonClickCorvelle3Relvano"},
        {10, 9, "setPicturesToControlsCorvelle3Relvano", "ButtonClickCorvelle3Relvano"},
        {5, 5, "setPicturesToControlsMorvaneOmbrith", "ButtonClickMorvane"},
        {5, 4, "setPicturesToControlsMorvane", "ButtonClickMorvane"},
        {19, 5, "setPicturesToControlsWrenfoldOmbrith", "ButtonClickWrenfold"},
        {13, 0, "setPicturesToControlsDuvessa", "ButtonClickDuvessia"},
        {28, 0, "setPicturesToControlsCorvelle3RelvanoAllPopup", "ButtonClickFixedElementsOnly"},
        {0, 0, "", ""},
        {31, 0, "", ""},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " pack " + std::to_string(c.pack));
        const launcher::StartPageRow* row = launcher::findStartPageRow(c.edition, c.pack);
        // A case without a row ends here, because the checks further down read through the
        // pointer.
        if (*c.skin == '\0') {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->skin, QString::fromLatin1(c.skin));
        EXPECT_EQ(row->launchAction, QString::fromLatin1(c.action));
        // Edition 28 shares its skin with edition 10's pack 11, yet its row must not have the
        // popup flag, so the flag cannot be derived from the skin name.
        EXPECT_EQ(row->launchShowsPopup, c.edition == 10 && c.pack == 11);
    }
    // Covers the editions that have no line in the case table, such as 2 or 30.
    for (qint32 edition = 1; edition <= 30; ++edition)
        EXPECT_NE(launcher::findStartPageRow(edition, 0), nullptr) << edition;
}

// The rows of editions 1 and 10 name skins and launch actions that exist; the extras of
// those rows.
TEST(StartPageDispatch, EditionsOneAndTenAreComplete) {
    // Packs 4, 5, 10 and 11 are not in this list; their skins are looked up in
    // EveryRowFindsItsSkin.
    for (qint16 pack : {0, 1, 2, 3, 6, 7, 8, 9}) {
        const launcher::StartPageRow* row = launcher::findStartPageRow(10, pack);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(startpages::findStartPageSkin(row->skin), nullptr) << pack;
        EXPECT_NE(launcher::findLaunchAction(row->launchAction), nullptr) << pack;
        EXPECT_EQ(row->extras.workbook, launcher::WorkbookBox::TimerOff);
        // The border lies between packs 3 and 6: pack 3 keeps the button, pack 6 hides it outside
        // design mode.
        EXPECT_EQ(row->extras.english,
                  pack >= 6 ? launcher::EnglishButton::HideOutsideDesign : launcher::EnglishButton::Keep);
    }
    const launcher::StartPageRow* one = launcher::findStartPageRow(1, 0);
    EXPECT_NE(startpages::findStartPageSkin(one->skin), nullptr);
    EXPECT_NE(launcher::findLaunchAction(one->launchAction), nullptr);
    EXPECT_EQ(one->extras.workbook, launcher::WorkbookBox::TimerOn);
    EXPECT_EQ(one->extras.english, launcher::EnglishButton::Keep);
}

// The rows of the newer editions 22 to 30 name skins and launch actions that exist (edition
// 28's all-packs skin comes with the all-packs start page).
TEST(StartPageDispatch, NewerEditionsAreComplete) {
    for (qint32 edition = 22; edition <= 30; ++edition) {
        SCOPED_TRACE(edition);
        const launcher::StartPageRow* row = launcher::findStartPageRow(edition, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(launcher::findLaunchAction(row->launchAction), nullptr);
        // Only the launch action and the extras of edition 28 are checked here.
        if (edition != 28) {
            EXPECT_NE(startpages::findStartPageSkin(row->skin), nullptr);
        }
        EXPECT_EQ(row->extras.english, launcher::EnglishButton::HideOutsideDesign);
    }
}

// Every row of the dispatch table, at every pack it can be chosen by, names a skin that exists.
TEST(StartPageDispatch, EveryRowFindsItsSkin) {
    for (qint32 edition = 1; edition <= 30; ++edition) {
        // Pack 12 is the highest code in the dispatch cases above; there it falls to the plain
        // skin.
        for (qint16 pack = 0; pack <= 12; ++pack) {
            const launcher::StartPageRow* row = launcher::findStartPageRow(edition, pack);
            ASSERT_NE(row, nullptr);
            EXPECT_NE(startpages::findStartPageSkin(row->skin), nullptr)
                << edition << " pack " << pack << " " << row->skin.toStdString();
        }
    }
}

// The named-style skins of editions 11 and 13 are tables too: their odd elements.
TEST(StartPageSkins, NamedStyleMembersOfEditionsElevenAndThirteen) {
    const startpages::StartPageSkin* gorsewyn =
        startpages::findStartPageSkin(QStringLiteral("setPicturesToControlsGorsewyn"));
    ASSERT_NE(gorsewyn, nullptr);
    // Fatal on a wrong count, since the lines below index the list up to element 7.
    ASSERT_EQ(gorsewyn->elements.size(), 11u);
    EXPECT_TRUE(gorsewyn->elements[0].stem.isEmpty());
    EXPECT_EQ(gorsewyn->elements[0].position, QPoint(229, 66));
    EXPECT_EQ(gorsewyn->elements[7].position, QPoint(503, 425));
    const startpages::StartPageSkin* duvessa =
        startpages::findStartPageSkin(QStringLiteral("setPicturesToControlsDuvessa"));
    ASSERT_NE(duvessa, nullptr);
    // Element 2 has neither picture nor tool tip and stands 13 pixels above element 3 (885 against
    // 898).
    EXPECT_TRUE(duvessa->elements[2].stem.isEmpty());
    EXPECT_EQ(duvessa->elements[2].toolTip.kind, startpages::ToolTip::Kind::None);
    EXPECT_EQ(duvessa->elements[2].position, QPoint(229, 885));
    EXPECT_EQ(duvessa->elements[3].position, QPoint(229, 898));
    // An unknown name yields null, which gives the non-null checks in the tests above their
    // meaning.
    EXPECT_EQ(startpages::findStartPageSkin(QStringLiteral("setPicturesToControlsNoSuch")), nullptr);
}

}  // namespace
