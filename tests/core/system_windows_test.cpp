/*
 * Checks the number helpers, the waits, the running of other programs, and the window helpers on
 * real Qt widgets. Several of the calls block while events go on being handled, so a test first
 * sets a timer that looks at the state during the wait and, for a window, also ends it. Set after
 * the call, such a timer would never get to run. The file checks use a temporary workspace and ask
 * for names in another letter case and with backslashes.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <limits>

#include "core/system/numbers.h"
#include "core/system/waits.h"
#include "core/system/windows.h"
#include "support/tempworkspace.h"

namespace {

// The comparison is strict on all four sides: (11, 21) is inside, while (10, 25) on the left edge
// and (15, 40) on the bottom edge are not.
TEST(SystemNumbers, IsPointInRectExcludesTheEdges) {
    struct Case {
        qint32 x, y;
        bool inside;
    };
    // Rectangle left 10, top 20, right 30, bottom 40.
    const Case cases[] = {
        {15, 25, true}, {11, 21, true}, {29, 39, true},
        {10, 25, false}, {30, 25, false}, {15, 20, false}, {15, 40, false},
        {5, 25, false}, {35, 25, false}, {15, 45, false}, {10, 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::isPointInRect(c.x, c.y, 10, 20, 30, 40), c.inside) << c.x << "," << c.y;
}

TEST(SystemNumbers, ClosedFormulaValue) {
    const std::pair<qint16, double> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 7}, {5, 14}, {10, 458}, {-1, 1}, {-2, -2},
    };
    // The doubles are compared exactly, so the formula has to give whole numbers here without any
    // rounding error.
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(core::closedFormulaValue(n), expected) << n;
    EXPECT_FALSE(std::isnan(core::closedFormulaValue(std::numeric_limits<qint16>::max())));
}

TEST(SystemNumbers, FormatSizeKB) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // grouping must not follow it
    // The largest size is one byte short of 2097152 KB and rounds up to it. 3584 / 1024 is 3.5 and
    // goes up to the even 4, while 2560, at 2.5, goes down to 2.
    const std::pair<qint32, const char*> cases[] = {
        {1, "1KB"}, {0, "0KB"}, {1536000, "1,500KB"}, {-5, "-5KB"}, {1024, "1KB"},
        {1535, "1KB"}, {1536, "2KB"}, {2560, "2KB"}, {3584, "4KB"},  // ties to even
        {std::numeric_limits<qint32>::max(), "2,097,152KB"},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(core::formatSizeKB(size), QString::fromLatin1(expected)) << size;
    // The default locale holds for the whole process. The expectations above do not stop the test,
    // so it is put back even when one fails.
    QLocale::setDefault(before);
}

TEST(SystemWaits, WaitsLastTheirTime) {
    QElapsedTimer clock;
    clock.start();
    core::waitMilliseconds(30.0f);
    EXPECT_GE(clock.elapsed(), 30);

    clock.restart();
    core::waitSeconds(0.02f);
    EXPECT_GE(clock.elapsed(), 20);

    // A negative or not-a-number wait does not wait: far less than the minute it names, however
    // busy the machine.
    clock.restart();
    core::waitMilliseconds(-60000.0f);
    core::waitSeconds(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(SystemWaits, RunAndWait) {
    testsupport::TempWorkspace ws;
    const QString marker = ws.filePath(QStringLiteral("done"));
    // The sleep comes before the write, so a call that returned too early would find no file. The
    // script writes its first argument to the path given as its second.
    const QString script = ws.writeFile(QStringLiteral("Run.sh"), "#!/bin/sh\nsleep 0.2\necho \"$1\" > \"$2\"\n");
    // Without the execute permission the script could not be started.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    bool eventsRan = false;
    // A timer of 0 ms fires only when events are handled, so the flag shows that they were during
    // the wait.
    QTimer::singleShot(0, [&] { eventsRan = true; });
    // The program as a path text of the program: "\" and other case.
    EXPECT_TRUE(core::runAndWait(ws.path() + QStringLiteral("\\RUN.SH \"two words\" \"") + marker + u'"'));
    // The quoted words arrive as one argument; split at the space, the file would hold only "two".
    EXPECT_EQ(ws.readFile(QStringLiteral("done")), QByteArray("two words\n"));  // it had ended
    EXPECT_TRUE(eventsRan);

    EXPECT_TRUE(core::runAndWait(QStringLiteral("true")));  // a bare name from the PATH
    EXPECT_FALSE(core::runAndWait(ws.path() + QStringLiteral("/missing-program")));
    // A command of spaces names no program and counts as a failure.
    EXPECT_FALSE(core::runAndWait(QStringLiteral("   ")));
}

TEST(SystemWindows, LoadFormTopmost) {
    QWidget plain;
    // With false the form is not shown.
    core::loadFormTopmost(&plain, false);
    EXPECT_FALSE(plain.isVisible());

    QWidget form;
    form.setGeometry(40, 50, 200, 100);
    core::loadFormTopmost(&form, true);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The form comes to the front without taking the keyboard focus from the window in use.
    EXPECT_TRUE(form.testAttribute(Qt::WA_ShowWithoutActivating));
    // Qt hides a widget when its window flags are changed, so the form must be shown after that,
    // and it must still have its place and size.
    EXPECT_EQ(form.geometry(), QRect(40, 50, 200, 100));

    // A null form must be passed over; the test only has to get past this line.
    core::loadFormTopmost(nullptr, true);
}

TEST(SystemWindows, ShowFormOnTopWaitsUnlessVoiceCommandsAreLoaded) {
    QDialog dialog;
    bool shownWhileWaiting = false;
    // Fires inside the blocking call below and is what ends it. With the dialog as its context,
    // the timer is dropped if the dialog goes first.
    QTimer::singleShot(20, &dialog, [&] {
        shownWhileWaiting = dialog.isVisible() && dialog.isModal();
        dialog.accept();
    });
    core::showFormOnTop(&dialog, nullptr, false);
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_FALSE(dialog.isVisible());

    // A plain widget has no exec() of its own, so the wait has to end when the window is hidden.
    // The window is modal only for that time and gets its old modality back.
    QWidget form;
    bool modalWhileWaiting = false;
    QTimer::singleShot(20, &form, [&] {
        modalWhileWaiting = form.isVisible() && form.windowModality() == Qt::ApplicationModal;
        form.hide();
    });
    core::showFormOnTop(&form, nullptr, false);
    EXPECT_TRUE(modalWhileWaiting);
    EXPECT_EQ(form.windowModality(), Qt::NonModal);

    // The window is deleted during the wait, so the call must notice that and not touch the
    // pointer afterwards. The timer does the deleting, so the test must not.
    auto* doomed = new QWidget;
    QTimer::singleShot(20, doomed, [doomed] { delete doomed; });
    core::showFormOnTop(doomed, nullptr, false);  // returns once the window is gone

    QWidget owner;
    QWidget hub;
    // With true the call returns at once; no timer is set here, so a wait would hang the test. The
    // owner is disabled in place of making the window modal.
    core::showFormOnTop(&hub, &owner, true);
    EXPECT_TRUE(hub.isVisible());
    EXPECT_FALSE(hub.isModal());
    EXPECT_TRUE(hub.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(owner.isEnabled());
}

TEST(SystemWindows, ProcessOfAWindow) {
    QWidget window;
    QWidget child(&window);
    const qint64 ours = QCoreApplication::applicationPid();
    EXPECT_EQ(core::getWindowProcessId(&window), ours);
    EXPECT_EQ(core::getWindowProcessId(&child), ours);
    EXPECT_EQ(core::getWindowProcessId(nullptr), 0);

    // Any window of this process without a parent will do, so the test does not ask for a
    // particular one.
    QWidget* found = core::findProcessWindow(ours);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->parentWidget(), nullptr);
    // Looks for a process number other than our own, for which no widget of ours may be returned.
    EXPECT_EQ(core::findProcessWindow(ours + 1), nullptr);
}

TEST(SystemWindows, CountExistingFileNodes) {
    testsupport::TempWorkspace ws;
    ws.writeFile(QStringLiteral("Unit/Page1.txt"), "x");
    QTreeWidget tree;
    // The path of a node is kept in column 0 under Qt::UserRole, which is where the count has to
    // look for it.
    const auto node = [](QTreeWidgetItem* item, const QString& key) {
        item->setData(0, Qt::UserRole, key);
        return item;
    };
    // Each item belongs to the tree or to its parent item, which deletes it.
    QTreeWidgetItem* unit = node(new QTreeWidgetItem(&tree), ws.path() + QStringLiteral("\\UNIT"));
    node(new QTreeWidgetItem(unit), ws.path() + QStringLiteral("\\unit\\page1.TXT"));
    node(new QTreeWidgetItem(unit), ws.path() + QStringLiteral("\\unit\\page2.txt"));
    // A node without a path is not counted itself, but the nodes below it still are.
    QTreeWidgetItem* deep = node(new QTreeWidgetItem(unit), QString());
    node(new QTreeWidgetItem(deep), ws.path() + QStringLiteral("/Unit/Page1.txt"));
    node(new QTreeWidgetItem(&tree), QStringLiteral("C:\\Unit"));
    // The three are the folder Unit, page1 under it, and the same file again below the node
    // without a path, so one file counts once per node. page2 and C:\\Unit do not exist.
    EXPECT_EQ(core::countExistingFileNodes(tree), 3);

    EXPECT_EQ(core::countExistingFileNodes(QTreeWidget()), 0);
}

}  // namespace
