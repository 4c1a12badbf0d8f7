#include <gtest/gtest.h>

#include "core/messages/stringresources.h"

TEST(StringResources, NumberedTextsAndReplacements) {
    EXPECT_EQ(core::loadResString(101), QStringLiteral("Ok"));
    EXPECT_EQ(core::loadResString(149), QStringLiteral("Please Insert CD Labeled:"));
    EXPECT_EQ(core::loadResString(154), QStringLiteral("Please enter a user name to add"));
    EXPECT_EQ(core::loadResString(99), QString());
    EXPECT_EQ(core::loadResString(155), QString());

    // Pairs apply in order, each to every occurrence.
    EXPECT_EQ(core::loadResStringReplaced(145, {{QStringLiteral("unit"), QStringLiteral("episode")},
                                                {QStringLiteral("last"), QStringLiteral("final")}}),
              QStringLiteral("This is the final episode."));
    EXPECT_EQ(core::loadResStringReplaced(146, {{QStringLiteral("Unit"), QStringLiteral("Unit Unit")},
                                                {QString(), QStringLiteral("x")}}),
              QStringLiteral("Unit Unit"));
}
