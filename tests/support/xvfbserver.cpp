/*
 * Runs Xvfb as a child process, reads from its standard output which display it took, and
 * publishes that in this process's environment. start() must succeed before anything that reads
 * DISPLAY is launched.
 */
#include "support/xvfbserver.h"

#include <QStandardPaths>
#include <csignal>

#include <sys/prctl.h>

#include "support/waiting.h"

namespace testsupport {

XvfbServer::XvfbServer() {
    // Runs in the child before the exec, which keeps the setting, so the server gets SIGTERM even
    // when no destructor runs.
    xvfb_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

XvfbServer::~XvfbServer() {
    xvfb_.terminate();
    if (!xvfb_.waitForFinished(5000))
        xvfb_.kill();
}

QString XvfbServer::start() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        return QStringLiteral("Xvfb is not installed (scripts/setup installs it)");
    // Xvfb picks a free display and writes its number.
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // A loaded machine may take long to start it.
    QByteArray number;
    // The number may arrive in pieces, and only the newline proves it whole: "1" could be the
    // start of "12".
    while (!number.contains('\n') && xvfb_.waitForReadyRead(3 * PatientWaitMs))
        number += xvfb_.readAllStandardOutput();
    if (!number.contains('\n'))
        return QStringLiteral("Xvfb did not start");
    qputenv("DISPLAY", ":" + number.trimmed());
    return QString();
}

}  // namespace testsupport
