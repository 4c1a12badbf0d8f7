/*
 * Looks up texts by number: 101 and 154 still have one, while 99 and 155 give an empty string.
 */
#include <gtest/gtest.h>

#include "core/messages/stringresources.h"

TEST(StringResources, NumberedTexts) {
    EXPECT_EQ(core::loadResString(101), QStringLiteral("Ok"));
    EXPECT_EQ(core::loadResString(149), QStringLiteral("Please Insert CD Labeled:"));
    EXPECT_EQ(core::loadResString(154), QStringLiteral("Please enter a user name to add"));
    EXPECT_EQ(core::loadResString(99), QString());
    EXPECT_EQ(core::loadResString(155), QString());
}
