/*
 * Pins down where an object can be grabbed for resizing. Two tests are plain geometry: a point
 * against the edges and corner of a box, and against the two ends of a line. The other two decide
 * by object type, held modifiers and editor mode whether grips are offered, and whether a grip
 * that was hit is withheld after all. The functions under test take a PageObject by itself, so the
 * tests need no page or fixture.
 */
#include "editor/grips.h"

#include <gtest/gtest.h>

#include "support/testobjects.h"

namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using namespace editor;

using testsupport::object;

// A box from (100, 50) to (200, 150): each grip at offsets -1, 0 and +1 holds, 2 pixels off
// it does not; the corner wins over the edges that meet there; the top-left corner is no grip.
TEST(GripsTest, TheGripTableWithItsStrictTolerance) {
    const PageObject box = object(T::Box, 100, 50, 200, 150);
    struct Case {
        int px;
        int py;
        ResizeDirection grip;
    };
    // At (200, 148) the bottom edge is 2 pixels away, so the corner misses and the right edge
    // answers. At (101, 51) the left and top edges are both 1 pixel away and LeftEdge has to win.
    // Exactly on the other three corners nothing is hit.
    const Case cases[] = {
        {199, 149, BottomRightCorner},
        {200, 150, BottomRightCorner},
        {201, 151, BottomRightCorner},
        {202, 150, NothingUnder},
        {200, 148, RightEdge},
        {99, 100, LeftEdge},
        {100, 100, LeftEdge},
        {101, 100, LeftEdge},
        {102, 100, NothingUnder},
        {98, 100, NothingUnder},
        {150, 49, TopEdge},
        {150, 51, TopEdge},
        {150, 52, NothingUnder},
        {201, 100, RightEdge},
        {150, 149, BottomEdge},
        {150, 152, NothingUnder},
        {100, 50, NothingUnder},
        {101, 51, LeftEdge},
        {100, 150, NothingUnder},
        {200, 50, NothingUnder},
        {150, 100, NothingUnder},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gripAt(box, c.px, c.py), c.grip) << c.px << "," << c.py;
}

TEST(GripsTest, ALinesGripsAreItsTwoEnds) {
    const PageObject line = object(T::Line, 10, 10, 60, 40);
    struct Case {
        int px;
        int py;
        bool end;
        bool second;
    };
    // (12, 10) and (62, 40) are 2 pixels off in x alone, which is enough to miss. (35, 25) is the
    // middle of the line: its body is no grip.
    const Case cases[] = {{9, 9, true, false},   {11, 11, true, false}, {12, 10, false, false},
                          {60, 40, true, true},  {61, 39, true, true},  {62, 40, false, false},
                          {35, 25, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(lineEndAt(line, c.px, c.py), c.end) << c.px << "," << c.py;
        EXPECT_EQ(nearLineSecondEnd(line, c.px, c.py), c.second) << c.px << "," << c.py;
    }
}

TEST(GripsTest, WhichObjectsOfferGrips) {
    PageObject text = object(T::MessageText, 0, 0, 10, 10);
    EXPECT_FALSE(hasGrips(text, {}));
    // A MessageText offers grips once `solid` is -1, the value a ticked box stores.
    text.solid = -1;
    EXPECT_TRUE(hasGrips(text, {}));
    EXPECT_TRUE(hasGrips(object(T::SoundHL, 0, 0, 10, 10), {}));
    EXPECT_FALSE(hasGrips(object(T::SoundHL, 0, 0, 10, 10), Qt::AltModifier));
    EXPECT_TRUE(hasGrips(object(T::Select, 0, 0, 10, 10), {}));
    for (const T type : {T::Sound, T::Text, T::Memo, T::CheckMark, T::Picture, T::Line})
        EXPECT_FALSE(hasGrips(object(type, 0, 0, 10, 10), {})) << int(type);
}

// Links need Ctrl alone in design mode; a sound link's corner does not; fill-in boxes only in
// design mode with the Check Answers button down.
TEST(GripsTest, WithheldGrips) {
    const GripContext plain{{}, true, false, false};
    const GripContext ctrl{Qt::ControlModifier, true, true, false};
    const GripContext answersDown{{}, true, false, true};
    // The button is down here but design mode is off, so the text box row proves that the button
    // alone does not release the grip.
    const GripContext learner{{}, false, false, true};
    const PageObject link = object(T::HyperLink, 0, 0, 10, 10);
    const PageObject soundLink = object(T::SoundHL, 0, 0, 10, 10);
    const PageObject textBox = object(T::TextBox, 0, 0, 10, 10);
    const PageObject box = object(T::Box, 0, 0, 10, 10);
    EXPECT_TRUE(gripWithheld(link, BottomRightCorner, plain));
    EXPECT_FALSE(gripWithheld(link, RightEdge, ctrl));
    EXPECT_FALSE(gripWithheld(soundLink, BottomRightCorner, plain));
    EXPECT_TRUE(gripWithheld(soundLink, LeftEdge, plain));
    EXPECT_FALSE(gripWithheld(soundLink, LeftEdge, ctrl));
    EXPECT_TRUE(gripWithheld(textBox, RightEdge, plain));
    EXPECT_FALSE(gripWithheld(textBox, RightEdge, answersDown));
    EXPECT_TRUE(gripWithheld(textBox, RightEdge, learner));
    // A plain box has no such condition, not even outside design mode.
    EXPECT_FALSE(gripWithheld(box, LeftEdge, learner));
}

}  // namespace
