#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <limits>

#include "core/system/waits.h"
#include "support/tempworkspace.h"

namespace {

TEST(SystemWaits, WaitsLastTheirTime) {
    QElapsedTimer clock;
    clock.start();
    core::waitMilliseconds(30.0f);
    EXPECT_GE(clock.elapsed(), 30);

    clock.restart();
    core::waitSeconds(0.02f);
    EXPECT_GE(clock.elapsed(), 20);

    clock.restart();
    core::waitMilliseconds(-100.0f);
    core::waitSeconds(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LT(clock.elapsed(), 10);
}

TEST(SystemWaits, RunAndWait) {
    testsupport::TempWorkspace ws;
    const QString marker = ws.filePath(QStringLiteral("done"));
    const QString script = ws.writeFile(QStringLiteral("Run.sh"), "#!/bin/sh\nsleep 0.2\necho \"$1\" > \"$2\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    bool eventsRan = false;
    QTimer::singleShot(0, [&] { eventsRan = true; });
    // The program as a path text of the program: "\" and other case.
    EXPECT_TRUE(core::runAndWait(ws.path() + QStringLiteral("\\RUN.SH \"two words\" \"") + marker + u'"'));
    EXPECT_EQ(ws.readFile(QStringLiteral("done")), QByteArray("two words\n"));  // it had ended
    EXPECT_TRUE(eventsRan);

    EXPECT_TRUE(core::runAndWait(QStringLiteral("true")));  // a bare name from the PATH
    EXPECT_FALSE(core::runAndWait(ws.path() + QStringLiteral("/missing-program")));
    EXPECT_FALSE(core::runAndWait(QStringLiteral("   ")));
}

}  // namespace
