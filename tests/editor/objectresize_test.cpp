/*
 * Checks how pulling a grip reshapes an object and who may do so. objectReSize changes the record
 * and the anchor in place and returns the direction to go on with, so a drag is a chain of calls
 * in which each one needs the direction and anchor the last one left. Pointer and anchor are in
 * surface pixels while records hold page coordinates; the scroll offset links the two.
 */
#include "editor/objectresize.h"

#include <gtest/gtest.h>

namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using namespace editor;

PageObject objectToResize(T type, int left, int top, int right, int bottom, quint8 fileType = 2) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.fileType = fileType;
    o.left = left;
    o.top = top;
    o.right = right;
    o.bottom = bottom;
    return o;
}

// Page scrolled by (50, 20): a box from (100, 40) to (200, 140) pulled by its left edge to
// the right past its right edge goes on as a right-edge drag without a jump, never stored
// inverted.
TEST(ObjectResizeTest, ALeftEdgeDraggedPastTheRightWhileScrolled) {
    const QPoint scroll(50, 20);
    PageObject box = objectToResize(T::Box, 100, 40, 200, 140);
    QPoint anchor(box.left - scroll.x(), box.top - scroll.y());  // the press on the left edge
    ResizeDirection direction = LeftEdge;
    // The pointer's surface x 120 plus the scroll of 50 is page x 170, still left of the right
    // edge at 200, so only the left edge follows.
    direction = objectReSize(box, direction, 120, 60, anchor, scroll);
    EXPECT_EQ(direction, LeftEdge);
    EXPECT_EQ(box.left, 170);
    EXPECT_EQ(box.right, 200);
    direction = objectReSize(box, direction, 190, 60, anchor, scroll);  // page x 240
    EXPECT_EQ(direction, RightEdge);
    EXPECT_EQ(box.left, 200);
    EXPECT_EQ(box.right, 240);
    // The fixed edge is now the old right one: page x 200 less the scroll of 50.
    EXPECT_EQ(anchor.x(), 150);  // the edge that stayed, in surface pixels
    direction = objectReSize(box, direction, 200, 60, anchor, scroll);
    EXPECT_EQ(direction, RightEdge);
    EXPECT_EQ(box.left, 200);
    EXPECT_EQ(box.right, 250);
    // Surface x 100 is page x 150, left of the fixed edge at 200, so the box spans 150 to 200 and
    // stays in order.
    direction = objectReSize(box, direction, 100, 60, anchor, scroll);  // back past it
    EXPECT_EQ(box.left, 150);
    EXPECT_EQ(box.right, 200);
    EXPECT_EQ(box.top, 40);
    EXPECT_EQ(box.bottom, 140);
}

TEST(ObjectResizeTest, EachGripMovesItsEdges) {
    struct Case {
        ResizeDirection direction;
        QPoint to;
        PageObject expected;
        ResizeDirection goesOn;
    };
    // A box (10, 10)-(50, 40), not scrolled, anchored at its top-left corner.
    const Case cases[] = {
        {BottomRightCorner, {80, 70}, objectToResize(T::Box, 10, 10, 80, 70), BottomRightCorner},
        {BottomRightCorner, {5, 5}, objectToResize(T::Box, 5, 5, 10, 10), BottomRightCorner},
        {BottomEdge, {20, 60}, objectToResize(T::Box, 10, 10, 50, 60), BottomEdge},
        {BottomEdge, {20, 4}, objectToResize(T::Box, 10, 4, 50, 10), BottomEdge},
        {RightEdge, {70, 20}, objectToResize(T::Box, 10, 10, 70, 40), RightEdge},
        {TopEdge, {20, 45}, objectToResize(T::Box, 10, 40, 50, 45), BottomEdge},
        {LeftEdge, {30, 20}, objectToResize(T::Box, 30, 10, 50, 40), LeftEdge},
    };
    for (const Case& c : cases) {
        // Box and anchor are made anew for each case, since the call may change both.
        PageObject box = objectToResize(T::Box, 10, 10, 50, 40);
        QPoint anchor(10, 10);
        EXPECT_EQ(objectReSize(box, c.direction, c.to.x(), c.to.y(), anchor, {}), c.goesOn) << c.direction;
        EXPECT_EQ(box, c.expected) << c.direction << " " << box.left << "," << box.top << "," << box.right
                                   << "," << box.bottom;
    }
}

TEST(ObjectResizeTest, ALineKeepsItsDirection) {
    PageObject line = objectToResize(T::Line, 10, 10, 50, 40);
    QPoint anchor(50, 40);  // the end that stays
    EXPECT_EQ(objectReSize(line, LineEnd, 5, 5, anchor, {}), LineEnd);
    // Unlike a box, a line is not put in order: the anchor becomes its first point and the pointer
    // its second, even though 5 is less than 50.
    EXPECT_EQ(line, objectToResize(T::Line, 50, 40, 5, 5));
}

TEST(ObjectResizeTest, WhoMayResize) {
    // With the last argument false only fileType 2 passes among the three kinds tried; true lets
    // fileType 1 through as well. The two numbers before it can still refuse: 2 against 3 fails,
    // while 3 against 3, or 0 against -1, passes.
    EXPECT_FALSE(resizeAllowed(objectToResize(T::Box, 0, 0, 1, 1, 1), 0, -1, false));
    EXPECT_FALSE(resizeAllowed(objectToResize(T::Box, 0, 0, 1, 1, 3), 0, -1, false));
    EXPECT_TRUE(resizeAllowed(objectToResize(T::Box, 0, 0, 1, 1, 2), 0, -1, false));
    EXPECT_TRUE(resizeAllowed(objectToResize(T::Box, 0, 0, 1, 1, 1), 0, -1, true));
    EXPECT_FALSE(resizeAllowed(objectToResize(T::Box, 0, 0, 1, 1, 2), 2, 3, true));
    EXPECT_TRUE(resizeAllowed(objectToResize(T::Box, 0, 0, 1, 1, 2), 3, 3, true));
}

}  // namespace
