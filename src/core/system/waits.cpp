/*
 * Pauses the calling thread for a given time, or runs a program until it ends. Both pauses convert
 * to milliseconds and share waitFor, which blocks; runAndWait keeps the event loop turning
 * instead, so other handlers of the program can run before it returns.
 */
#include "core/system/waits.h"

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <thread>

#include "core/logging.h"
#include "platform/files/winpath.h"

namespace core {
namespace {

void waitFor(std::chrono::duration<double, std::milli> span) {
    if (!(span.count() > 0))  // also not-a-number
        return;
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(span);
    // Short sleeps between the clock readings keep the processor free for other programs.
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void waitSeconds(float seconds) {
    waitFor(std::chrono::duration<double, std::milli>(double(seconds) * 1000.0));
}

void waitMilliseconds(float milliseconds) {
    waitFor(std::chrono::duration<double, std::milli>(double(milliseconds)));
}

bool runAndWait(const QString& commandLine) {
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    QString program = arguments.takeFirst();
    // A bare name is left as it is, because resolving it would turn off the search on the PATH.
    if (program.contains(u'\\') || program.contains(u'/'))
        program = platform::resolvePath(program);

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        qCWarning(lcCore) << "Cannot start" << commandLine << process.errorString();
        return false;
    }
    // The state decides when to stop, so the result of each short wait can be ignored. The
    // program's exit code is not looked at: true means only that it started and has ended.
    while (process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        process.waitForFinished(20);
    }
    return true;
}

}  // namespace core
