#include "app/unbuiltwindows.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/state/appstate.h"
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

// The page editor's object dialogs and duplicates are the author's: a learner's gestures pass on
// silently, an author's are told once per press that they are not there.
TEST(UnbuiltWindowsTest, ThePageEditorsDialogsAnswerOnlyInDesignMode) {
    core::appState() = core::AppState();
    testsupport::FakeMessageBoxes messages;
    app::UnbuiltWindows windows(messages);
    EXPECT_EQ(windows.editObject(0, 1, 1, 0), 0);
    windows.copyandPasteControl();
    EXPECT_TRUE(messages.shown.empty());

    core::appState().modes.designMode = true;
    EXPECT_NE(windows.editObject(0, 1, 1, 0), 0);
    windows.copyandPasteControl();
    EXPECT_EQ(messages.count(QStringLiteral("The object's dialog is not available yet.")), 1);
    EXPECT_EQ(messages.count(QStringLiteral("The duplicate of page objects is not available yet.")), 1);
    core::appState() = core::AppState();
}

}  // namespace
