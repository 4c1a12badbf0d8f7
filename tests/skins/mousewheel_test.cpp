#include "skins/wheel/mousewheel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "skins/wheel/wheelaccumulator.h"
#include "support/waiting.h"

using skins::MouseWheel;
using skins::WheelAccumulator;

// Whole notches come out at once; parts of a notch add up and are not lost; a turn the
// other way starts afresh.
TEST(WheelAccumulator, CountsNotches) {
    const struct {
        const char* name;
        std::vector<int> deltas;
        std::vector<int> notches;
    } cases[] = {
        {"two notches", {240}, {2}},
        {"one notch toward the user", {-120}, {-1}},
        {"half a notch", {60}, {0}},
        {"two halves", {60, 60}, {0, 1}},
        {"touchpad steps", {30, 30, 30, 30, 30}, {0, 0, 0, 1, 0}},
        {"more than a notch keeps the rest", {180, 60}, {1, 1}},
        {"reversal forgets the rest", {60, -120}, {0, -1}},
        {"small steps toward the user", {-50, -50, -50}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WheelAccumulator wheel;
        std::vector<int> got;
        for (int delta : c.deltas)
            got.push_back(wheel.add(delta));
        EXPECT_EQ(got, c.notches);
    }
}

namespace {

void turnWheel(QWidget& target, int delta) {
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &event);
}

}  // namespace

// Turns that reach the host window (over it, or passed on by a control that does not take
// them) raise the control's MouseWheel event in whole notches.
TEST(MouseWheel, RaisesWheelTurnsOfItsHost) {
    QWidget host;
    auto* wheel = new MouseWheel(&host);
    wheel->hide();
    EXPECT_EQ(wheel->host(), &host);
    QSignalSpy turns(wheel, &MouseWheel::mouseWheel);

    turnWheel(host, 120);
    turnWheel(host, -240);
    turnWheel(host, 60);
    turnWheel(host, 60);
    ASSERT_EQ(turns.count(), 3);
    EXPECT_EQ(turns[0][0].toInt(), 1);
    EXPECT_EQ(turns[1][0].toInt(), -2);
    EXPECT_EQ(turns[2][0].toInt(), 1);

    wheel->resize(100, 10);
    EXPECT_EQ(wheel->size(), QSize(32, 32));
}

// Moving or resizing the shown host reports it, and once the window stands still,
// "Finished " with what happened last.
TEST(MouseWheel, ReportsMovingAndSizing) {
    QWidget host;
    host.setGeometry(50, 50, 200, 100);
    auto* wheel = new MouseWheel(&host);
    QSignalSpy status(wheel, &MouseWheel::status);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Where showing the window counts as a change, that change finishes first.
    ASSERT_TRUE(testsupport::waitFor([&] {
        return status.isEmpty() || status.last()[0].toString().startsWith(QStringLiteral("Finished"));
    }));
    status.clear();

    host.move(60, 70);
    ASSERT_TRUE(testsupport::waitFor([&] { return status.count() == 1; }));
    host.move(70, 80);
    EXPECT_TRUE(testsupport::waitFor([&] { return status.count() >= 3; }));
    QStringList texts;
    for (const auto& args : status)
        texts << args[0].toString();
    EXPECT_EQ(texts, QStringList({"Form is moving...", "Form is moving...", "Finished moving."}));

    status.clear();
    host.resize(300, 150);
    EXPECT_TRUE(testsupport::waitFor([&] { return status.count() >= 2; }));
    EXPECT_EQ(status[0][0].toString(), QStringLiteral("Form is sizing..."));
    EXPECT_EQ(status[1][0].toString(), QStringLiteral("Finished sizing."));
}

// The first move over the control raises MouseEnter, later ones nothing until it leaves.
TEST(MouseWheel, EnterOnceThenLeave) {
    QWidget host;
    host.setGeometry(50, 50, 200, 100);
    auto* wheel = new MouseWheel(&host);
    wheel->move(10, 10);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy enters(wheel, &MouseWheel::mouseEnter);
    QSignalSpy leaves(wheel, &MouseWheel::mouseLeave);

    QTest::mouseMove(wheel, QPoint(5, 5));
    QTest::mouseMove(wheel, QPoint(6, 6));
    EXPECT_EQ(enters.count(), 1);
    QTest::mouseMove(&host, QPoint(150, 80));
    EXPECT_EQ(leaves.count(), 1);
    QTest::mouseMove(wheel, QPoint(5, 5));
    EXPECT_EQ(enters.count(), 2);
}
