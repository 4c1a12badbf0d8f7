#include "support/privatepulseserver.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <chrono>
#include <csignal>

#include "support/waiting.h"

namespace testsupport {

QString PrivatePulseServer::start() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty())
        return QStringLiteral("pulseaudio is not installed (scripts/setup installs it)");
    if (!folder_.isValid())
        return QStringLiteral("no temp folder for the sound server");
    const QString dir = folder_.path();
    const QString socket = dir + QStringLiteral("/native");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
        environment.insert(QString::fromLatin1(name), dir);
    environment.remove(QStringLiteral("PULSE_SERVER"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    // The server goes with a test program that crashed: left running, it kept the program's
    // error output open, and the test runner waited for it until its time-out instead of
    // telling the crash.
    // In a process group of its own: a stopped server in the test's group would be sent SIGCONT
    // by the kernel once that group is orphaned (the shell that started the test runner ended
    // before it), and would answer while the test holds it stopped.
    process_.setChildProcessModifier([] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setpgid(0, 0);
    });
    process_.start(
        program,
        {
            QStringLiteral("--daemonize=no"),
            QStringLiteral("-n"),
            QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--disable-shm=yes"),
            QStringLiteral("--log-level=error"),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket,
            // No rewinds: a sink that rewinds starts a new play at once by playing it over the
            // silence it has already played ahead (up to its latency, 20 ms under a recording). A
            // sound card has not sounded that silence yet, but the sink's monitor has already
            // passed it on to the recording, which then misses the new play's start.
            QStringLiteral("--load=module-null-sink norewinds=1 sink_name=") + QLatin1String(OutputId),
            QStringLiteral("--load=module-remap-source master=") + QLatin1String(OutputId) +
                QStringLiteral(".monitor source_name=") + QLatin1String(LoopbackInputId),
            QStringLiteral("--load=module-sine-source frequency=440 source_name=") + QLatin1String(InputId),
        });
    if (!process_.waitForStarted(PatientWaitMs))
        return QStringLiteral("pulseaudio did not start: ") + process_.errorString();
    if (!waitFor([&] { return QFileInfo::exists(socket) || process_.state() != QProcess::Running; }) ||
        process_.state() != QProcess::Running)
        return QStringLiteral("pulseaudio did not come up");
    formerServer_ = qgetenv("PULSE_SERVER");
    formerRuntimePath_ = qgetenv("PULSE_RUNTIME_PATH");
    started_ = true;
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    qputenv("PULSE_RUNTIME_PATH", dir.toUtf8());
    return {};
}

bool PrivatePulseServer::play(const QString& wavePath) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("paplay"));
    if (program.isEmpty())
        return false;
    // The server's address is in this process's environment, which the child inherits.
    return QProcess::execute(program, {QStringLiteral("--device=") + QLatin1String(OutputId), wavePath}) == 0;
}

bool PrivatePulseServer::setDefaultInput(const char* inputId) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (program.isEmpty())
        return false;
    return QProcess::execute(program, {QStringLiteral("set-default-source"), QLatin1String(inputId)}) == 0;
}

std::vector<int> PrivatePulseServer::inputVolumes(const char* inputId) {
    QProcess pactl;
    pactl.start(QStandardPaths::findExecutable(QStringLiteral("pactl")),
                {QStringLiteral("get-source-volume"), QLatin1String(inputId)});
    if (!pactl.waitForFinished(PatientWaitMs) || pactl.exitCode() != 0)
        return {};
    // "Volume: front-left: 26214 /  40% / -23.88 dB,   front-right: ..." and a balance line.
    const QString volumes = QString::fromUtf8(pactl.readAllStandardOutput()).section(u'\n', 0, 0);
    std::vector<int> percents;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("(\\d+)%")).globalMatch(volumes))
        percents.push_back(match.captured(1).toInt());
    return percents;
}

int PrivatePulseServer::playingStreams() {
    QProcess pactl;
    pactl.start(QStandardPaths::findExecutable(QStringLiteral("pactl")),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(PatientWaitMs) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return -1;
    return static_cast<int>(
        QString::fromUtf8(pactl.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size());
}

bool PrivatePulseServer::startRecording(const QString& wavePath, int sampleRate) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("parecord"));
    if (program.isEmpty())
        return false;
    recorder_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    recorder_.start(program, {QStringLiteral("--device=") + QLatin1String(OutputId) + QStringLiteral(".monitor"),
                              QStringLiteral("--file-format=wav"), QStringLiteral("--format=s16le"),
                              QStringLiteral("--channels=1"), QStringLiteral("--rate=") + QString::number(sampleRate),
                              // small pieces, so that what the sink played reaches the file at once
                              QStringLiteral("--latency-msec=20"), wavePath});
    if (!recorder_.waitForStarted(PatientWaitMs))
        return false;
    // The idle sink's monitor gives silence: samples in the file show that parecord hears it.
    constexpr qint64 SomeSamples = 4096;
    return waitFor([&] {
               return QFileInfo(wavePath).size() > SomeSamples || recorder_.state() != QProcess::Running;
           }) &&
           recorder_.state() == QProcess::Running;
}

bool PrivatePulseServer::stopRecording() {
    if (recorder_.state() == QProcess::NotRunning)
        return false;
    recorder_.terminate();  // parecord writes the file's header and closes it on SIGTERM
    return recorder_.waitForFinished(PatientWaitMs) && recorder_.exitStatus() == QProcess::NormalExit;
}

void PrivatePulseServer::stop() {
    if (resumer_.joinable())
        resumer_.join();  // a stopped server would take its SIGTERM only once it runs again
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished(2000);
}

void PrivatePulseServer::suspendFor(int ms) {
    if (process_.state() != QProcess::Running)
        return;
    if (resumer_.joinable())
        resumer_.join();
    const auto pid = static_cast<pid_t>(process_.processId());
    ::kill(pid, SIGSTOP);
    // The signal is taken when the server next runs: it stands once its state says so.
    QElapsedTimer stopping;
    stopping.start();
    while (!isSuspended() && !stopping.hasExpired(PatientWaitMs))
        QThread::msleep(1);
    resumer_ = std::thread([pid, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(pid, SIGCONT);
    });
}

bool PrivatePulseServer::isSuspended() const {
    // The state follows the command's name, which is in parentheses: "T" for a stopped process.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process_.processId()));
    if (process_.state() != QProcess::Running || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && line.mid(end + 2, 1) == "T";
}

// The process names the sound server it had before: a session without one, where nothing
// named one.
PrivatePulseServer::~PrivatePulseServer() {
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.kill();
        recorder_.waitForFinished(2000);
    }
    stop();
    if (!started_)
        return;
    const auto giveBack = [](const char* name, const QByteArray& former) {
        if (former.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, former);
    };
    giveBack("PULSE_SERVER", formerServer_);
    giveBack("PULSE_RUNTIME_PATH", formerRuntimePath_);
}

}  // namespace testsupport
