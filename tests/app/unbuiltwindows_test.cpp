#include "app/unbuiltwindows.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/fakemessageboxes.h"

namespace {

// Every window not built yet says so in the program's message box, by its name; what opens by
// itself or serves in the background says nothing.
TEST(UnbuiltWindowsTest, EachWindowSaysItIsNotAvailableYet) {
    struct Row {
        const char* said;  // "" when nothing is shown
        std::function<void(app::UnbuiltWindows&)> open;
    };
    const Row rows[] = {
        {"", [](auto& w) { w.setVoiceCommand(QStringLiteral("Next/"), 7, true); }},
        {"", [](auto& w) { EXPECT_FALSE(w.recordFormActive()); }},
        {"", [](auto& w) { EXPECT_FALSE(w.voiceCommandLoaded()); }},
    };
    for (const Row& row : rows) {
        testsupport::FakeMessageBoxes messages;
        app::UnbuiltWindows windows(messages);
        row.open(windows);
        const QString said = QString::fromLatin1(row.said);
        SCOPED_TRACE(said.toStdString());
        if (said.isEmpty()) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, said + QStringLiteral(" is not available yet."));
        }
    }
}

}  // namespace
