/*
 * Checks the rules for dragging page objects and for panning the page as plain function calls on
 * records built in memory, with no page window or files. A drag is covered in two steps:
 * moveAllowed decides from type, fileType, modifiers and mode whether an object may move, and
 * moveObject or moveSelectAreaMembers then changes the coordinates. The hit test and the clamping
 * of a pan are checked on their own. Most expectations compare complete records, so the corners
 * that must stay put are checked along with those that move.
 */
#include "editor/objectmoves.h"

#include <gtest/gtest.h>

#include "editor/editorstate.h"
#include "editor/pagepan.h"

namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using namespace editor;

// The corners are stored as given, without ordering them, so a test can state a record whose right
// or bottom lies before its left or top.
PageObject objectToMove(T type, int left, int top, int right, int bottom, quint8 fileType = 1) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.fileType = fileType;
    o.left = left;
    o.top = top;
    o.right = right;
    o.bottom = bottom;
    return o;
}

// The gates of a drag by type, modifiers and mode. `designCtrlHeld` is Ctrl alone in design
// mode, as the move sets it.
TEST(ObjectMovesTest, TheMoveGates) {
    struct Case {
        T type;
        quint8 fileType;
        Qt::KeyboardModifiers modifiers;
        bool design;
        bool answersDown;
        bool moves;
    };
    // Pairs of rows isolate one condition each. A Box of fileType 2 moves freely outside design
    // mode, while one of fileType 3 needs Alt there; a TextBox of fileType 3 in design mode moves
    // only once answersDown is set.
    const Case cases[] = {
        {T::HyperLink, 1, {}, true, false, false},
        {T::HyperLink, 1, Qt::ControlModifier, true, false, true},
        {T::HyperLink, 1, Qt::ControlModifier | Qt::ShiftModifier, true, false, false},
        {T::HyperLink, 1, Qt::ControlModifier, false, false, false},
        {T::Sound, 1, Qt::ControlModifier, true, false, true},
        {T::Message, 1, {}, true, false, false},
        {T::SoundHL, 1, {}, true, false, false},
        {T::SoundHL, 1, Qt::AltModifier, true, false, true},
        {T::SoundHL, 1, Qt::ControlModifier, true, false, true},
        {T::Box, 1, {}, true, false, true},
        {T::Box, 2, {}, false, false, true},
        {T::Box, 3, {}, false, false, false},
        {T::Box, 3, Qt::AltModifier, false, false, true},
        {T::TextBox, 3, {}, true, false, false},
        {T::TextBox, 3, {}, true, true, true},
        {T::TextBox, 2, Qt::AltModifier, false, true, false},
        {T::CheckBox, 3, {}, true, true, false},
        {T::CheckBox, 3, Qt::ControlModifier, true, false, true},
        {T::CheckBox, 2, Qt::ControlModifier, false, false, false},
        {T::Line, 2, {}, false, false, true},
    };
    for (const Case& c : cases) {
        // The modifiers are compared for equality, not tested for the Ctrl bit, so Ctrl with Shift
        // leaves the flag false and the HyperLink row with both keys expects no move.
        const MoveContext context{c.modifiers, c.design, c.design && c.modifiers == Qt::ControlModifier,
                                  c.answersDown};
        EXPECT_EQ(moveAllowed(objectToMove(c.type, 0, 0, 10, 10, c.fileType), context), c.moves)
            << int(c.type) << " kind " << int(c.fileType) << " modifiers " << c.modifiers.toInt()
            << " design " << c.design;
    }
}

TEST(ObjectMovesTest, WhatMovesWhole) {
    struct Case {
        T type;
        Qt::KeyboardModifiers modifiers;
        PageObject expected;
    };
    // Sound keeps its right and bottom at 10 in every move shown here, whereas SoundHL shifts all
    // four coordinates unless Alt is held, which leaves its second corner behind.
    const Case cases[] = {
        {T::Box, {}, objectToMove(T::Box, 15, 17, 25, 27)},
        {T::Sound, {}, objectToMove(T::Sound, 15, 17, 10, 10)},
        {T::SoundHL, {}, objectToMove(T::SoundHL, 15, 17, 25, 27)},
        {T::SoundHL, Qt::AltModifier, objectToMove(T::SoundHL, 15, 17, 10, 10)},
        {T::CheckBox, Qt::AltModifier, objectToMove(T::CheckBox, 15, 17, 10, 10)},
    };
    for (const Case& c : cases) {
        PageObject o = objectToMove(c.type, 0, 0, 10, 10);
        // The offsets are subtracted: 0 - (-15) gives left 15 and 0 - (-17) gives top 17.
        moveObject(o, -15, -17, c.modifiers);
        EXPECT_EQ(o, c.expected) << int(c.type) << " " << c.modifiers.toInt();
    }
}

// Members have their top-left corner strictly inside the area; the area moves its members
// with it, never itself (the pointer moves it after them).
TEST(ObjectMovesTest, ASelectAreaCarriesItsMembers) {
    coursedata::PageObjectList objects = {
        objectToMove(T::Select, 100, 100, 200, 200),
        objectToMove(T::Box, 150, 150, 300, 300),  // member though it reaches out
        objectToMove(T::Box, 100, 150, 120, 160),  // on the left edge: no member
        objectToMove(T::Box, 50, 50, 150, 150),    // reaches in from outside: no member
        objectToMove(T::Text, 199, 101, 0, 0),     // member
    };
    EXPECT_TRUE(isSelectAreaMember(objects[0], objects[1]));
    EXPECT_FALSE(isSelectAreaMember(objects[0], objects[2]));
    EXPECT_FALSE(isSelectAreaMember(objects[0], objects[3]));
    // Offsets are subtracted here too, so (-10, 5) takes the member box from (150, 150) to (160,
    // 145).
    moveSelectAreaMembers(objects, 0, -10, 5);
    EXPECT_EQ(objects[0], objectToMove(T::Select, 100, 100, 200, 200));
    EXPECT_EQ(objects[1], objectToMove(T::Box, 160, 145, 310, 295));
    EXPECT_EQ(objects[2], objectToMove(T::Box, 100, 150, 120, 160));
    EXPECT_EQ(objects[3], objectToMove(T::Box, 50, 50, 150, 150));
    // All four coordinates of a member shift, even a second corner that was (0, 0): it becomes
    // (10, -5).
    EXPECT_EQ(objects[4], objectToMove(T::Text, 209, 96, 10, -5));
    moveSelectAreaMembers(objects, 9, 1, 1);  // an index that is gone moves nothing
    EXPECT_EQ(objects[1], objectToMove(T::Box, 160, 145, 310, 295));
}

TEST(ObjectMovesTest, CheckPointInObjectsTakesThePointAsItIs) {
    coursedata::PageObjectList objects = {objectToMove(T::Box, 10, 10, 20, 20),
                                          objectToMove(T::Line, 30, 30, 60, 30)};
    objects[0].lock = true;  // deleted records are tested too
    EXPECT_TRUE(checkPointInObjects(objects, 10, 10));
    // The line runs flat at y 30, so a point 2 pixels below it still hits, while the next one, 10
    // pixels below, misses.
    EXPECT_TRUE(checkPointInObjects(objects, 45, 32));
    EXPECT_FALSE(checkPointInObjects(objects, 45, 40));
    EXPECT_FALSE(checkPointInObjects({}, 0, 0));
}

TEST(ObjectMovesTest, PanningStopsAtTheScrollLimits) {
    // The last number is where the bar stands and the two before it are its limits: 200 + 15 gives
    // 215, and 200 + 40 is held at 220. No value comes back when the offset is 0 or the leading
    // flag is false.
    const contracts::ScrollBarState h{true, 0, 220, 200};
    const contracts::ScrollBarState v{true, 5, 190, 10};
    EXPECT_EQ(pannedValue(h, 15, false), 215);
    EXPECT_EQ(pannedValue(h, 40, false), 220);
    EXPECT_EQ(pannedValue(h, -250, false), 0);
    EXPECT_EQ(pannedValue(v, -20, true), 0);  // the vertical bar's lower limit gives 0
    EXPECT_EQ(pannedValue(v, 500, true), 190);
    EXPECT_EQ(pannedValue(h, 0, false), std::nullopt);
    EXPECT_EQ(pannedValue({false, 0, 220, 0}, 10, false), std::nullopt);
}

}  // namespace
