// Topmost and modal showing and the file nodes of a tree.
#include "desktop/windows/windows.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QTreeWidget>

#include "support/tempworkspace.h"

namespace {

TEST(DesktopWindows, LoadFormTopmost) {
    QWidget plain;
    // With false nothing is shown: a window that was hidden before the call is hidden after it.
    desktop::loadFormTopmost(&plain, false);
    EXPECT_FALSE(plain.isVisible());

    QWidget form;
    form.setGeometry(40, 50, 200, 100);
    desktop::loadFormTopmost(&form, true);
    // Qt hides a window when its flags change, so visibility and geometry are checked along with
    // the new topmost flag.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(form.geometry(), QRect(40, 50, 200, 100));

    desktop::loadFormTopmost(nullptr, true);
}

TEST(DesktopWindows, ShowFormOnTopWaitsUnlessVoiceCommandsAreLoaded) {
    QDialog dialog;
    bool shownWhileWaiting = false;
    // The call below blocks until the window closes, so the timer is armed first: it fires inside
    // that wait, notes the state and ends it. Without it the test would hang.
    QTimer::singleShot(20, &dialog, [&] {
        shownWhileWaiting = dialog.isVisible() && dialog.isModal();
        dialog.accept();
    });
    desktop::showFormOnTop(&dialog, nullptr, false);
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_FALSE(dialog.isVisible());

    QWidget form;
    bool modalWhileWaiting = false;
    // A plain widget has no accept(), so hiding it ends the wait; the modality set for the wait is
    // gone afterwards.
    QTimer::singleShot(20, &form, [&] {
        modalWhileWaiting = form.isVisible() && form.windowModality() == Qt::ApplicationModal;
        form.hide();
    });
    desktop::showFormOnTop(&form, nullptr, false);
    EXPECT_TRUE(modalWhileWaiting);
    EXPECT_EQ(form.windowModality(), Qt::NonModal);

    auto* doomed = new QWidget;
    QTimer::singleShot(20, doomed, [doomed] { delete doomed; });
    desktop::showFormOnTop(doomed, nullptr, false);  // returns once the window is gone

    QWidget owner;
    QWidget hub;
    // With true the call returns while the hub is still up, so no timer is needed; the hub stays
    // modeless and the owner is disabled instead.
    desktop::showFormOnTop(&hub, &owner, true);
    EXPECT_TRUE(hub.isVisible());
    EXPECT_FALSE(hub.isModal());
    EXPECT_TRUE(hub.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(owner.isEnabled());
}

TEST(DesktopWindows, CountExistingFileNodes) {
    testsupport::TempWorkspace ws;
    ws.writeFile(QStringLiteral("Unit/Page1.txt"), "x");
    QTreeWidget tree;
    const auto node = [](QTreeWidgetItem* item, const QString& key) {
        item->setData(0, Qt::UserRole, key);
        return item;
    };
    QTreeWidgetItem* unit = node(new QTreeWidgetItem(&tree), ws.path() + QStringLiteral("\\UNIT"));
    node(new QTreeWidgetItem(unit), ws.path() + QStringLiteral("\\unit\\page1.TXT"));
    node(new QTreeWidgetItem(unit), ws.path() + QStringLiteral("\\unit\\page2.txt"));
    QTreeWidgetItem* deep = node(new QTreeWidgetItem(unit), QString());
    node(new QTreeWidgetItem(deep), ws.path() + QStringLiteral("/Unit/Page1.txt"));
    node(new QTreeWidgetItem(&tree), QStringLiteral("C:\\Unit"));
    EXPECT_EQ(desktop::countExistingFileNodes(tree), 3);

    EXPECT_EQ(desktop::countExistingFileNodes(QTreeWidget()), 0);
}

}  // namespace
