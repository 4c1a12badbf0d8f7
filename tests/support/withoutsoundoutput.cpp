#include "support/withoutsoundoutput.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include "support/waiting.h"

namespace testsupport {

namespace {

// The file of the AddressSanitizer runtime when this program loaded it as a shared library (as
// GCC links it), else empty. Such a runtime refuses to start a process where a preloaded library
// comes before it ("ASan runtime does not come first in initial library list"), so a child given
// a preloaded library of ours preloads the runtime first.
QString sharedSanitizerRuntime() {
    void* const runtimeStart = dlsym(RTLD_DEFAULT, "__asan_init");
    Dl_info runtime{};
    Dl_info program{};
    if (runtimeStart == nullptr || dladdr(runtimeStart, &runtime) == 0 ||
        dladdr(reinterpret_cast<void*>(&sharedSanitizerRuntime), &program) == 0 ||
        runtime.dli_fbase == program.dli_fbase || runtime.dli_fname == nullptr)
        return {};
    return QString::fromLocal8Bit(runtime.dli_fname);
}

// What the child preloads: the sanitizer's runtime (when there is one to come first), the library
// that hides the sound cards, then whatever this process's environment preloads. The hiding
// library comes before the environment's own: a machine made to look like one with a sound card
// does so through a preloaded library too, which must not answer ALSA's paths first.
QString preloadWithoutSoundCard(const QString& inherited) {
    QStringList libraries;
    const QString runtime = sharedSanitizerRuntime();
    if (!runtime.isEmpty())
        libraries << runtime;
    libraries << QStringLiteral(NO_SOUND_CARD_LIBRARY);
    for (const QString& library :
         inherited.split(QRegularExpression(QStringLiteral("[:\\s]+")), Qt::SkipEmptyParts))
        if (!libraries.contains(library))
            libraries << library;
    return libraries.join(QLatin1Char(':'));
}

}  // namespace

QProcessEnvironment environmentWithoutSoundOutput(const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtimeFolder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.insert(QStringLiteral("LD_PRELOAD"),
                       preloadWithoutSoundCard(environment.value(QStringLiteral("LD_PRELOAD"))));
    environment.insert(QString::fromLatin1(NoSoundOutputMark), QStringLiteral("1"));
    return environment;
}

bool runChildTests(const QString& filter, const QProcessEnvironment& environment, QString* output) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=") + filter});
    const bool ended = child.waitForStarted(PatientWaitMs) &&
                       waitFor([&] { return child.state() == QProcess::NotRunning; }, 4 * PatientWaitMs);
    if (!ended)
        child.kill();
    child.waitForFinished();
    *output = QString::fromUtf8(child.readAll());
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
           !output->contains(QStringLiteral("[  PASSED  ] 0 tests")) &&
           !output->contains(QStringLiteral("[  SKIPPED ]"));
}

}  // namespace testsupport
