#include "support/withoutsoundoutput.h"

#include <QCoreApplication>
#include <QProcess>

#include "support/waiting.h"

namespace testsupport {

QProcessEnvironment environmentWithoutSoundOutput(const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtimeFolder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    // In place of what the environment preloads: a machine made to look like one with a sound
    // card does so through a preloaded library too.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(NO_SOUND_CARD_LIBRARY));
    environment.insert(QString::fromLatin1(NoSoundOutputMark), QStringLiteral("1"));
    return environment;
}

bool runChildTests(const QString& filter, const QProcessEnvironment& environment, QString* output) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter});
    const bool ended = child.waitForStarted(PatientWaitMs) &&
                       waitFor([&] { return child.state() == QProcess::NotRunning; }, 4 * PatientWaitMs);
    if (!ended)
        child.kill();
    child.waitForFinished();
    *output = QString::fromUtf8(child.readAll());
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
           !output->contains(QStringLiteral("[  PASSED  ] 0 tests")) && !output->contains(QStringLiteral("[  SKIPPED ]"));
}

}  // namespace testsupport
