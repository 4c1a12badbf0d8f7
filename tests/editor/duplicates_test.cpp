/*
 * Checks where the copies of a page's last object land and what they are called. A plain object
 * gives one copy, while a check box brings along the boxes of its group, which are copied together
 * under the next group name. The way of duplicating sets the offset unless a point is given, which
 * then fixes the position. The expected rectangles are compared in order, so the sequence of the
 * copies is tested too.
 */
#include "editor/duplicates.h"

#include <gtest/gtest.h>

#include "support/testobjects.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectList;
using editor::DuplicateWay;
using T = coursedata::PageObjectType;

PageObject objectWithText(T type, int left, int top, int right, int bottom, const QString& text = QString()) {
    PageObject o = testsupport::object(type, left, top, right, bottom);
    o.text = text;
    return o;
}

// Both corners are taken as they are. QRect counts the right and bottom edges as inside, so its
// width() would be one more than right - left.
QRect rectOf(const PageObject& o) {
    return QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom));
}

// The last object's copy: beside, below, or at a point; a horizontal duplicate on a page of one
// object makes nothing.
TEST(DuplicatesTest, APlainObject) {
    const PageObject first = objectWithText(T::Box, 0, 0, 10, 10);
    const PageObject last = objectWithText(T::Text, 100, 40, 150, 60);
    struct Case {
        const char* name;
        PageObjectList objects;
        DuplicateWay way;
        editor::DuplicatePlace place;
        std::vector<QRect> copies;
    };
    // The last object is 50 wide and 20 high. F8 leaves 2 pixels: 60 + 2 = 62, down to 82. F9
    // starts 1 pixel after the right edge, at 151. F10 goes left by the width, 100 - 50 = 50. A
    // point replaces the offset and keeps the size.
    const Case cases[] = {
        {"F8", {first, last}, DuplicateWay::Vertical, {}, {QRect(QPoint(100, 62), QPoint(150, 82))}},
        {"F8 alone", {last}, DuplicateWay::Vertical, {}, {QRect(QPoint(100, 62), QPoint(150, 82))}},
        {"F9", {first, last}, DuplicateWay::Horizontal, {}, {QRect(QPoint(151, 40), QPoint(201, 60))}},
        {"F9 alone", {last}, DuplicateWay::Horizontal, {}, {}},
        {"F10", {first, last}, DuplicateWay::HorizontalLeft, {}, {QRect(QPoint(50, 40), QPoint(100, 60))}},
        {"point",
         {first, last},
         DuplicateWay::Horizontal,
         {QPoint(300, 310), true},
         {QRect(QPoint(300, 310), QPoint(350, 330))}},
        {"empty", {}, DuplicateWay::Vertical, {}, {}},
    };
    for (const Case& c : cases) {
        const PageObjectList copies = editor::duplicateLast(c.objects, c.way, c.place);
        // Stops here on a wrong count, as the loop indexes both lists.
        ASSERT_EQ(copies.size(), c.copies.size()) << c.name;
        for (size_t i = 0; i < copies.size(); ++i) {
            EXPECT_EQ(rectOf(copies[i]), c.copies[i]) << c.name;
            // The first object is a Box, so this shows that the last one was copied.
            EXPECT_EQ(copies[i].type, static_cast<quint8>(T::Text)) << c.name;
        }
    }
}

// A group "7" of three boxes in a row: F8 repeats the row 6 pixels lower as group "8", the copies
// in reverse order; F9 puts them 11 pixels right; a point lays them out as a column or a row.
TEST(DuplicatesTest, ACheckBoxGroup) {
    // The blanks in " 7 " do not split the group; names are compared trimmed.
    const PageObjectList objects = {objectWithText(T::Text, 0, 0, 5, 5, QStringLiteral("note")),
                                    objectWithText(T::CheckBox, 10, 20, 25, 35, QStringLiteral("7")),
                                    objectWithText(T::CheckBox, 40, 20, 55, 35, QStringLiteral("7")),
                                    objectWithText(T::CheckBox, 70, 20, 85, 35, QStringLiteral(" 7 "))};
    struct Case {
        const char* name;
        DuplicateWay way;
        editor::DuplicatePlace place;
        std::vector<QRect> copies;
    };
    // F8 starts at 35 + 6 = 41. In the F10 case the rightmost box goes to 85 + 11 = 96, a move of
    // 26 that the others share: 40 to 66 and 10 to 36. From a point, the 15 pixel boxes follow
    // each other with a gap of 10: 100, 125, 150 down, or 200, 225, 250 across.
    const Case cases[] = {
        {"F8",
         DuplicateWay::Vertical,
         {},
         {QRect(QPoint(70, 41), QPoint(85, 56)), QRect(QPoint(40, 41), QPoint(55, 56)),
          QRect(QPoint(10, 41), QPoint(25, 56))}},
        {"F10",
         DuplicateWay::HorizontalLeft,
         {},
         {QRect(QPoint(96, 20), QPoint(111, 35)), QRect(QPoint(66, 20), QPoint(81, 35)),
          QRect(QPoint(36, 20), QPoint(51, 35))}},
        {"column",
         DuplicateWay::Horizontal,
         {QPoint(200, 100), true},
         {QRect(QPoint(200, 100), QPoint(215, 115)), QRect(QPoint(200, 125), QPoint(215, 140)),
          QRect(QPoint(200, 150), QPoint(215, 165))}},
        {"row",
         DuplicateWay::Horizontal,
         {QPoint(200, 100), false},
         {QRect(QPoint(200, 100), QPoint(215, 115)), QRect(QPoint(225, 100), QPoint(240, 115)),
          QRect(QPoint(250, 100), QPoint(265, 115))}},
    };
    for (const Case& c : cases) {
        const PageObjectList copies = editor::duplicateLast(objects, c.way, c.place);
        ASSERT_EQ(copies.size(), c.copies.size()) << c.name;  // the Text ends the group
        for (size_t i = 0; i < copies.size(); ++i) {
            EXPECT_EQ(rectOf(copies[i]), c.copies[i]) << c.name << i;
            EXPECT_EQ(copies[i].text, QStringLiteral("8")) << c.name;
        }
    }
}

TEST(DuplicatesTest, GroupNamesAndCopyBelow) {
    EXPECT_EQ(editor::nextGroupName(QStringLiteral("3")), QStringLiteral("4"));
    // A name that is no number counts as 0, so the next one is "1".
    EXPECT_EQ(editor::nextGroupName(QStringLiteral("abc")), QStringLiteral("1"));
    EXPECT_EQ(rectOf(editor::copyBelow(objectWithText(T::Text, 10, 10, 40, 30))),
              QRect(QPoint(10, 32), QPoint(40, 52)));
}

}  // namespace
