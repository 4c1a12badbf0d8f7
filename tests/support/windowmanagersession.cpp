#include "support/windowmanagersession.h"

#include <sys/prctl.h>

#include <QRegularExpression>
#include <QStandardPaths>
#include <csignal>

#include "support/waiting.h"

namespace testsupport {

WindowManagerSession::WindowManagerSession() {
    openbox_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

WindowManagerSession::~WindowManagerSession() {
    openbox_.terminate();
    if (!openbox_.waitForFinished(5000))
        openbox_.kill();
}

QString WindowManagerSession::start() {
    for (const char* program : {"Xvfb", "openbox", "xprop", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/setup installs it)").arg(program);
    if (const QString whyNot = xvfb_.start(); !whyNot.isEmpty())
        return whyNot;
    // What openbox says goes to the test's output, where a failure to start is explained.
    openbox_.setProcessChannelMode(QProcess::ForwardedChannels);
    openbox_.start(QStringLiteral("openbox"), {});
    static const QRegularExpression windowId(QStringLiteral("0x[0-9a-fA-F]+"));
    const auto managing = [] {
        return windowId.match(xprop(0, {QStringLiteral("_NET_SUPPORTING_WM_CHECK")})).hasMatch();
    };
    // A loaded machine may take long to start it.
    if (waitFor([&] { return openbox_.state() == QProcess::NotRunning || managing(); }, 3 * PatientWaitMs) &&
        openbox_.state() != QProcess::NotRunning)
        return QString();
    if (openbox_.state() == QProcess::NotRunning)
        return QStringLiteral("openbox ended as it started (exit code %1)").arg(openbox_.exitCode());
    return QStringLiteral("openbox did not manage the screen of %1 in time")
        .arg(qEnvironmentVariable("DISPLAY"));
}

QString xprop(quint64 window, const QStringList& properties) {
    QStringList arguments = window == 0 ? QStringList{QStringLiteral("-root")}
                                        : QStringList{QStringLiteral("-id"), QString::number(window)};
    QProcess process;
    process.start(QStringLiteral("xprop"), arguments + properties);
    process.waitForFinished(PatientWaitMs);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool clickOnScreen(int x, int y) {
    // The pointer rests on the place before the press, so that the window under it has seen it
    // come in, as under a hand.
    return QProcess::startDetached(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("sleep"),
         QStringLiteral("0.3"), QStringLiteral("click"), QStringLiteral("1")});
}

}  // namespace testsupport
