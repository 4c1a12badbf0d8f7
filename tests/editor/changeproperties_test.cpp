/*
 * Checks how one property change is applied to the objects that belong to a select area on a page.
 * Membership is tested first, on its own, because the other tests rest on it. The option cases
 * each build the fixture page anew, apply a change through the area's index and read the list back
 * by position, so the order of the fixture is part of the expectations. The remaining tests cover
 * what surrounds a change: no usable area, the sample member, and finding the area again after the
 * list has changed.
 */
#include "editor/properties/changeproperties.h"

#include <gtest/gtest.h>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/objectmoves.h"
#include "support/editionbehaviours.h"
#include "support/testobjects.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectList;
using editor::PropertyChange;
using editor::PropertyOption;
using testsupport::object;
using T = coursedata::PageObjectType;
using O = PropertyOption;

// Who belongs to the area (100, 100)-(300, 300): the top-left corner strictly inside.
TEST(SelectAreaMembershipTest, TheCornerDecides) {
    const PageObject area = object(T::Select, 100, 100, 300, 300);
    struct Case {
        const char* what;
        PageObject o;
        bool member;
    };
    // Being strict, the test already rules out a left of 100 or a top of 300, and with them the
    // area itself, whose corner is its own 100, 100. Where an object ends plays no part.
    const Case cases[] = {
        {"inside", object(T::Box, 150, 150, 200, 200), true},
        {"starts inside, reaches out", object(T::Box, 250, 250, 400, 400), true},
        {"corner on the left border", object(T::Box, 100, 150, 120, 170), false},
        {"corner on the bottom border", object(T::Box, 150, 300, 170, 320), false},
        {"reaches in from outside", object(T::Box, 50, 50, 200, 200), false},
        {"the area itself", area, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::isSelectAreaMember(area, c.o), c.member) << c.what;
}

// A page: the area, two boxes of different widths, a Sound HL line, a TextBox, and a box outside.
PageObjectList fixturePage() {
    // picDown and picMove hold numbers as text, startPosition2 and endPosition2 plain numbers. One
    // value of each pair falls below 0 in its shift case: 300 - 500 and 100 - 200.
    PageObject line = object(T::SoundHL, 160, 120, 200, 140);
    line.associate = 14;
    line.picDown = QStringLiteral("2000");
    line.picMove = QStringLiteral("300");
    line.startPosition2 = 100;
    line.endPosition2 = 900;
    // The checks use these indexes: 0 is the area, 1 to 4 its members, 5 the box outside. The two
    // inner boxes are 40 and 80 wide and both 20 high.
    return {object(T::Select, 100, 100, 300, 300),  object(T::Box, 110, 110, 150, 130),
            object(T::Box, 120, 200, 200, 220),     line,
            object(T::TextBox, 130, 250, 180, 270), object(T::Box, 400, 400, 450, 450)};
}

// Each option on the fixture page: what it makes of the members, and that the area and the box
// outside never change.
TEST(ChangePropertiesTest, OptionsOnTheMembers) {
    PageObject font;
    font.font.fontName = QStringLiteral("Tahoma");
    font.font.fontSize = 14;
    font.font.fontBold = true;
    struct Case {
        const char* what;
        // The option decides which part counts: Left takes the number, PicID the text, MoveMembers
        // both.
        PropertyChange change;
        bool solidRedSoundBook;  // an edition that marks "SoundBook3Red" solid
        std::function<void(const PageObjectList&)> check;
    };
    const Case cases[] = {
        {"Left keeps the width",
         {O::Left, 10, {}},
         false,
         [](const PageObjectList& p) {
             // Right follows by the old width: 10 + 40 = 50 here, and 10 + 80 = 90 for the second
             // box.
             EXPECT_EQ(p[1].left, 10);
             EXPECT_EQ(p[1].right, 50);
             EXPECT_EQ(p[2].right, 90);
         }},
        {"Top keeps the height",
         {O::Top, 5, {}},
         false,
         [](const PageObjectList& p) { EXPECT_EQ(p[2].bottom, 25); }},
        {"Width 0",
         {O::Width, 0, {}},
         false,
         [](const PageObjectList& p) {
             for (int i = 1; i <= 4; ++i)
                 EXPECT_EQ(p[i].right, p[i].left) << i;
         }},
        {"Align Right keeps each width",
         {O::AlignRight, 280, {}},
         false,
         [](const PageObjectList& p) {
             // Right is the given edge and left gives way: 280 - 40 = 240 and 280 - 80 = 200.
             EXPECT_EQ(p[1].right, 280);
             EXPECT_EQ(p[1].left, 240);
             EXPECT_EQ(p[2].right, 280);
             EXPECT_EQ(p[2].left, 200);
         }},
        {"Shift Script -500 on Sound HL only",
         {O::ShiftScript, -500, {}},
         false,
         [](const PageObjectList& p) {
             EXPECT_EQ(p[3].picDown, QStringLiteral("1500"));
             EXPECT_EQ(p[3].picMove, QStringLiteral("0"));  // 300 - 500 stops at 0
             // The box is a member too, yet its picDown still equals that of a fresh object: the
             // shift depends on the type as well as on membership.
             EXPECT_EQ(p[1].picDown, PageObject().picDown);
         }},
        {"Shift Script Goftari never below 0",
         {O::ShiftScriptGoftari, -200, {}},
         false,
         [](const PageObjectList& p) {
             // Each end is limited by itself, so the stretch between them shrinks from 800 to 700.
             EXPECT_EQ(p[3].startPosition2, 0);
             EXPECT_EQ(p[3].endPosition2, 700);
         }},
        {"Chaneg Degree on Sound HL only",
         {O::RotateDegree, 45, {}},
         false,
         [](const PageObjectList& p) {
             EXPECT_EQ(p[3].pointX, 45);
             EXPECT_EQ(p[1].pointX, 0);
         }},
        {"Multiline on TextBox only",
         {O::Multiline, -1, {}},
         false,
         [](const PageObjectList& p) {
             // A TextBox keeps its multiline state in solid, the field the SoundBook3Red cases
             // read on a box, so the option must not reach the other types.
             EXPECT_EQ(p[4].solid, -1);
             EXPECT_EQ(p[1].solid, 0);
         }},
        {"SoundBook3Red where the edition marks it solid",
         {O::PicID, 0, QStringLiteral("soundbook3red")},
         true,
         [](const PageObjectList& p) {
             // The name is matched without regard to case, but picID keeps the spelling it was
             // given.
             EXPECT_EQ(p[1].picID, QStringLiteral("soundbook3red"));
             EXPECT_EQ(p[1].solid, -1);
         }},
        {"SoundBook3Red elsewhere",
         {O::PicID, 0, QStringLiteral("SoundBook3Red")},
         false,
         [](const PageObjectList& p) {
             EXPECT_EQ(p[1].picID, QStringLiteral("SoundBook3Red"));
             EXPECT_EQ(p[1].solid, 0);
         }},
        {"Set Font from the current object",
         {O::Font, 0, {}},
         false,
         [](const PageObjectList& p) {
             EXPECT_EQ(p[2].font.fontName, QStringLiteral("Tahoma"));
             EXPECT_TRUE(p[2].font.fontBold);
         }},
        {"Delete Controls marks the members",
         {O::DeleteControls, 0, {}},
         false,
         [](const PageObjectList& p) {
             // Deleting only sets lock; the objects stay in the list and the indexes stay valid.
             EXPECT_TRUE(p[1].lock && p[4].lock);
             EXPECT_FALSE(p[0].lock);
         }},
        {"the drag of the area moves by the rounded steps",
         {O::MoveMembers, -10, QStringLiteral("2.5")},
         false,
         [](const PageObjectList& p) {
             // Both steps are subtracted: left is 110 - (-10) = 120, and 2.5 counts as 2, so top
             // is 110 - 2 = 108.
             EXPECT_EQ(p[1].left, 120);
             EXPECT_EQ(p[1].top, 108);
             EXPECT_EQ(p[1].bottom, 128);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // changeProperties works in place, so a shared page would carry one case's changes into
        // the next.
        PageObjectList page = fixturePage();
        const testsupport::EditionChoice edition =
            testsupport::editionWith(&core::EditionBehaviour::solidRedSoundBook, c.solidRedSoundBook);
        ASSERT_TRUE(editor::changeProperties(page, 0, c.change, font, edition.behaviour()));
        c.check(page);
        EXPECT_EQ(page[0], fixturePage()[0]);
        EXPECT_EQ(page[5], fixturePage()[5]);
    }
}

// No area (single-object mode) or an index that is gone: nothing changes.
TEST(ChangePropertiesTest, WithoutAnAreaNothingChanges) {
    // No index, one past the six objects and one below 0: each must be refused before the list is
    // read.
    for (const std::optional<int> area :
         {std::optional<int>(), std::optional<int>(9), std::optional<int>(-1)}) {
        PageObjectList page = fixturePage();
        EXPECT_FALSE(editor::changeProperties(page, area, {O::Left, 0, {}}, PageObject(), {}));
        EXPECT_EQ(page, fixturePage());
    }
}

TEST(ChangePropertiesTest, TheSampleIsTheFirstMember) {
    PageObjectList page = fixturePage();
    // First means first in list order. Index 5 is a real object without members and 6 is one past
    // the end; both give no sample.
    EXPECT_EQ(editor::firstSelectAreaMember(page, 0), page[1]);
    EXPECT_EQ(editor::firstSelectAreaMember(page, 5), std::nullopt);  // a box holding nothing
    EXPECT_EQ(editor::firstSelectAreaMember(page, 6), std::nullopt);
}

// The window holds its area: found again after the list moved under it, gone when deleted.
TEST(ChangePropertiesTest, TheAreaIsFoundAgain) {
    const PageObjectList page = fixturePage();
    const PageObject area = page[0];
    PageObjectList shifted = page;
    shifted.insert(shifted.begin(), object(T::Box, 1, 1, 5, 5));
    PageObjectList twoAreas = shifted;
    twoAreas.push_back(area);
    PageObjectList gone = page;
    gone.erase(gone.begin());
    PageObjectList deleted = page;
    deleted[0].lock = true;
    struct Case {
        const char* what;
        PageObjectList objects;
        int lastIndex;
        std::optional<int> found;
    };
    // The last index is only a hint: in the shifted list position 0 holds a box, and the search
    // goes on to 1. With two equal areas, at 1 and 7, the one nearer the hint is expected.
    const Case cases[] = {
        {"in place", page, 0, 0},
        {"an object inserted before it", shifted, 0, 1},
        {"an equal area further away", twoAreas, 0, 1},
        {"compacted away", gone, 0, std::nullopt},
        {"marked deleted", deleted, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::findSelectArea(c.objects, area, c.lastIndex), c.found) << c.what;
}

}  // namespace
