#include "support/killedsaves.h"

#include <QCoreApplication>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "support/waiting.h"

namespace testsupport {
namespace {

const QByteArray SavingLine = "saves-running";
const QByteArray SavedLine = "saved\n";  // after each whole save
const char* const ParentVariable = "CP_TEST_KILLING_PARENT";

}  // namespace

SaveKiller::SaveKiller(QString childTest, QProcessEnvironment environment, std::uint32_t seed)
    : childTest_(std::move(childTest)), environment_(std::move(environment)), random_(seed) {}

bool SaveKiller::isChild() {
    return !qEnvironmentVariableIsEmpty(ParentVariable);
}

void SaveKiller::keepSaving(const std::function<void(int round)>& save) {
    const pid_t parent = static_cast<pid_t>(qEnvironmentVariableIntValue(ParentVariable));
    std::printf("%s\n", SavingLine.constData());
    std::fflush(stdout);
    for (int round = 0; getppid() == parent; ++round) {
        save(round);
        std::printf("%s", SavedLine.constData());
        std::fflush(stdout);
    }
}

bool SaveKiller::killOneChild(int windowUs) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(environment_);
    env.insert(QString::fromLatin1(ParentVariable), QString::number(QCoreApplication::applicationPid()));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childTest_});
    if (!child.waitForStarted(PatientWaitMs))
        return false;
    // The kill falls after none, one or two whole saves (the first leaves the new set, the
    // second the old one again), then at a random moment of the saves that follow: so both sets
    // are seen however long a save takes on this machine (a sanitizer's build is many times
    // slower), and the sleep picks only where within a save the kill falls.
    const int wholeSaves = std::uniform_int_distribution<int>(0, 2)(random_);
    QByteArray said;
    while (!said.contains(SavingLine) || said.count(SavedLine) < wholeSaves) {
        if (!child.waitForReadyRead(PatientWaitMs))
            return false;
        said += child.readAllStandardOutput();
    }
    std::uniform_int_distribution<int> moment(0, windowUs);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random_)));
    const bool stillSaving = child.state() == QProcess::Running;
    child.kill();
    child.waitForFinished(PatientWaitMs);
    return stillSaving && child.exitStatus() == QProcess::CrashExit;
}

KillTally SaveKiller::run(int kills, int windowUs, const std::function<FoundSet()>& found) {
    KillTally tally;
    for (int i = 0; i < kills; ++i) {
        if (!killOneChild(windowUs))
            break;
        ++tally.kills;
        switch (found()) {
            case FoundSet::Old: ++tally.sawOld; break;
            case FoundSet::New: ++tally.sawNew; break;
            case FoundSet::Mixed: ++tally.mixed; break;
        }
    }
    std::printf("%s\n", tally.summary().c_str());
    return tally;
}

std::string KillTally::summary() const {
    return std::to_string(kills) + " kills: " + std::to_string(mixed) + " mixed, " + std::to_string(sawOld) +
           " found the old set, " + std::to_string(sawNew) + " the new one";
}

}  // namespace testsupport
