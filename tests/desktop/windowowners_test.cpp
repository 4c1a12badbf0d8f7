// The owners the program's windows stand above.
#include "desktop/windows/windowowners.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "support/waiting.h"

namespace {

// The window `window` stands above, as the window system is told; none when it is none.
QWindow* ownerOf(const QWidget& window) {
    return window.windowHandle() != nullptr ? window.windowHandle()->transientParent() : nullptr;
}

// Shows `dialog` modally and returns the owner it stood above while it was up; `inside` runs
// while it is up.
QWindow* ownerWhileUp(QDialog& dialog, const std::function<void()>& inside = {}) {
    QWindow* owner = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        owner = ownerOf(dialog);
        if (inside)
            inside();
        dialog.reject();
    });
    dialog.exec();
    return owner;
}

class WindowOwnersTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainWindow.setGeometry(0, 0, 400, 300);
        mainWindow.show();
        desktop::setMainWindow(&mainWindow);
    }
    void TearDown() override { desktop::setMainWindow(nullptr); }

    desktop::ModalWindowOwners owners;
    QWidget mainWindow;
};

// A modal window shown without a parent stands above the window it was opened from: the main
// window, or the modal window on top, which a window opened from it stands above in turn.
TEST_F(WindowOwnersTest, AModalWindowStandsAboveTheWindowItWasOpenedFrom) {
    QDialog first;
    QDialog second;
    QWindow* secondsOwner = nullptr;
    EXPECT_EQ(ownerWhileUp(first, [&] { secondsOwner = ownerWhileUp(second); }), mainWindow.windowHandle());
    EXPECT_EQ(secondsOwner, first.windowHandle());
}

// A window the learner cannot see owns nothing: a minimised or hidden main window leaves the
// window to the active window, and with none of them it stands alone.
TEST_F(WindowOwnersTest, AWindowThatIsNotSeenOwnsNothing) {
    struct Row {
        const char* state;
        bool minimised;
        bool hidden;
    };
    for (const Row& row : {Row{"minimised", true, false}, Row{"hidden", false, true}}) {
        SCOPED_TRACE(row.state);
        mainWindow.show();
        if (row.minimised)
            mainWindow.showMinimized();
        if (row.hidden)
            mainWindow.hide();
        EXPECT_EQ(desktop::ownerWindow(), nullptr);
        QDialog dialog;
        EXPECT_EQ(ownerWhileUp(dialog), nullptr);
        mainWindow.showNormal();
    }

    // Without a main window, the active window owns the new one.
    desktop::setMainWindow(nullptr);
    QWidget active;
    active.show();
    active.activateWindow();
    ASSERT_TRUE(testsupport::waitFor([&] { return active.isActiveWindow(); }));
    EXPECT_EQ(desktop::ownerWindow(), &active);
}

// A window with a parent stands above its parent, and a modeless window is given its owner by
// whoever opens it: the rule leaves both alone.
TEST_F(WindowOwnersTest, ParentsAndModelessWindowsAreLeftAlone) {
    QWidget parent;
    parent.show();
    QDialog child(&parent);
    EXPECT_EQ(ownerWhileUp(child), parent.windowHandle());

    QWidget modeless(nullptr, Qt::Tool);
    modeless.show();
    EXPECT_EQ(ownerOf(modeless), nullptr);
    modeless.hide();

    QWidget popup(nullptr, Qt::Tool);
    desktop::standAbove(popup, &mainWindow);
    popup.show();
    EXPECT_EQ(ownerOf(popup), mainWindow.windowHandle());
    // A window is never its own owner.
    desktop::standAbove(mainWindow, &mainWindow);
    EXPECT_EQ(ownerOf(mainWindow), nullptr);
}

// A window kept above the main window (the voice commands' agent) stands above each window that
// becomes the main window, shown again after it so that the window system hears of the owner;
// it stays up, and one that is hidden stays hidden and takes the new owner for its next show.
TEST_F(WindowOwnersTest, AKeptWindowFollowsTheMainWindow) {
    QWidget kept(nullptr, Qt::Tool);
    desktop::keepAboveMainWindow(kept);
    kept.show();
    EXPECT_EQ(ownerOf(kept), mainWindow.windowHandle());

    QWidget pageWindow;
    pageWindow.show();
    desktop::setMainWindow(&pageWindow);
    ASSERT_TRUE(testsupport::waitFor([&] { return ownerOf(kept) == pageWindow.windowHandle(); }));
    EXPECT_TRUE(kept.isVisible());

    kept.hide();
    desktop::setMainWindow(&mainWindow);
    EXPECT_EQ(ownerOf(kept), mainWindow.windowHandle());
    EXPECT_FALSE(kept.isVisible());
}

}  // namespace
