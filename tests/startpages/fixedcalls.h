#pragma once
#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "support/fakemessageboxes.h"

// The check of a fixed element's press: the one window or start-page call it made, or for
// "exit" the exit question (declined) and no call; "" for nothing at all.
namespace launchertest {

inline void expectFixedCall(const std::string& call, const QStringList& calls,
                            const testsupport::FakeMessageBoxes& messages) {
    if (call == "exit") {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Are you sure you want to exit?"));
        EXPECT_TRUE(calls.isEmpty());
        return;
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(calls, call.empty() ? QStringList() : QStringList{QString::fromStdString(call)});
}

}  // namespace launchertest
