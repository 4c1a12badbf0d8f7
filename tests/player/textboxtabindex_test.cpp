// The numbers "Info" shows on the fill-in boxes of a design-mode page: their reading order.
#include "player/display/textboxtabindex.h"

#include <gtest/gtest.h>

#include "coursedata/pageobjects/pageobjectfiles.h"
#include "support/testobjects.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectList;
using T = coursedata::PageObjectType;
using testsupport::object;

// The reading order: higher first whatever the Left, one line left to right (right to left on
// pages read that way); deleted boxes take no number; other types are not numbered.
TEST(TextBoxReadingOrderTest, ByTopThenAlongTheLine) {
    PageObject deleted = object(T::TextBox, 50, 100, 90, 120);
    deleted.lock = true;
    const PageObjectList page = {object(T::TextBox, 300, 100, 340, 120), object(T::Text, 10, 10, 20, 20),
                                 object(T::TextBox, 100, 100, 140, 120), deleted,
                                 object(T::TextBox, 500, 50, 540, 70)};
    EXPECT_EQ(player::textBoxReadingOrder(page, false), (std::vector<int>{4, 2, 0}));
    EXPECT_EQ(player::textBoxReadingOrder(page, true), (std::vector<int>{4, 0, 2}));
    EXPECT_TRUE(player::textBoxReadingOrder({object(T::Text, 0, 0, 5, 5)}, false).empty());
}

}  // namespace
