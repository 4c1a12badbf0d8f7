/*
 * Builds a throwaway copy of the program's world under one temporary folder and describes it to
 * processes through environment variables. The constructor copies the resources and writes a first
 * settings store; environment() then gives the paths for a child process, and applyToThisProcess()
 * sets the same ones here. Processes given these variables share the one settings store, so what
 * one run writes there the next one finds, until resetSettings() replaces it. Call
 * waitUntilSettled() after the last write and before measuring.
 */
#include "demo/demoprogram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <thread>

#include "demo/childprocess.h"
#include "platform/files/filestamp.h"

namespace benchdemo {
namespace {

bool copyFile(const QString& from, const QString& to) {
    // QFile::copy neither makes folders nor overwrites a target, hence the two steps before it.
    QDir().mkpath(QFileInfo(to).path());
    QFile::remove(to);
    return QFile::copy(from, to);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The latest modification or status-change time of the folder and of everything in it.
qint64 latestChangeNs(const QString& folder) {
    // Stays 0 when nothing has a stamp, which the caller reads as a change long past, so it
    // doesn't wait.
    qint64 latest = 0;
    const auto take = [&latest](const QString& path) {
        if (const auto stamp = platform::stampOf(path))
            latest = std::max({latest, stamp->modifiedNs, stamp->changedNs});
    };
    take(folder);
    // Hidden and system entries count as well, and folders beside files, since adding or removing
    // a file changes its folder's times.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        take(entries.next());
    return latest;
}

}  // namespace

DemoProgram::DemoProgram() {
    if (!dir_.isValid())
        return;
    valid_ = true;
    const QDir res(QStringLiteral(DEMO_PROGRAM_FOLDER "/Res"));
    for (const QString& folder : {QStringLiteral("dll"), QStringLiteral("UNI"), QStringLiteral("Xml")}) {
        QDirIterator files(res.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            // The copy stands before valid_ in the &&, so one failure doesn't stop the remaining
            // copies but still leaves valid_ false. The path relative to Res is kept:
            // Res/Xml/Intro.xml lands in program/Res/Xml/Intro.xml.
            valid_ = copyFile(source, programFolder() + QStringLiteral("/Res/") + res.relativeFilePath(source)) &&
                     valid_;
        }
    }
    // The built-in learner's progress file, where an installation puts it.
    valid_ = copyFile(res.filePath(QStringLiteral("Xml/Intro.xml")),
                      programFolder() + QStringLiteral("/Res/default/Intro.xml")) &&
             valid_;
    const QString runtime = dir_.filePath(QStringLiteral("runtime"));
    // The XDG rules want the runtime folder open to its owner alone. The folder has to exist
    // before its permissions can be set.
    valid_ = QDir().mkpath(dir_.filePath(QStringLiteral("data"))) && QDir().mkpath(runtime) &&
             QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && valid_;
    resetSettings(false);
}

QString DemoProgram::programFolder() const {
    return dir_.filePath(QStringLiteral("program"));
}

void DemoProgram::resetSettings(bool transitions) const {
    QByteArray store =
        "[HKEY_CURRENT_USER\\SoftWare\\VelmoraLanguageProps\\106]\n"
        "RunFromHard=True\n"
        "HardPath1=" DEMO_COURSE_ROOT "\n"
        "\n"
        "[HKEY_CURRENT_USER\\SoftWare\\Relvano1]\n"
        "ShowHelpMovie=True\n";
    // The flag is inverted: True turns transitions off, and leaving the line out gives the
    // program's default.
    if (!transitions)
        store += "Transition=True\n";
    // Has to lie below the folder that environment() names as XDG_CONFIG_HOME.
    const QString path = dir_.filePath(QStringLiteral("config/courseplayer/registry.ini"));
    writeFile(path, store);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

QStringList DemoProgram::environment() const {
    return {
        QStringLiteral("XDG_CONFIG_HOME=") + dir_.filePath(QStringLiteral("config")),
        QStringLiteral("XDG_DATA_HOME=") + dir_.filePath(QStringLiteral("data")),
        QStringLiteral("XDG_RUNTIME_DIR=") + dir_.filePath(QStringLiteral("runtime")),
        QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG),
        QStringLiteral("QT_MEDIA_BACKEND=gstreamer"),
    };
}

void DemoProgram::applyToThisProcess() const {
    for (const QString& variable : environment()) {
        // Split at the first equals sign only, as a value may hold another:
        // "QT_QPA_PLATFORM=offscreen:configfile=..." gives the name QT_QPA_PLATFORM and the value
        // "offscreen:configfile=...".
        const qsizetype equals = variable.indexOf(u'=');
        qputenv(variable.left(equals).toLatin1().constData(), variable.mid(equals + 1).toUtf8());
    }
}

bool DemoProgram::startOnce() const {
    // runChild gives a value only once the child has reported, so true means the point it reports
    // was reached.
    return runChild(QStringLiteral(START_PROGRAM), {programFolder(), QStringLiteral("pressed")}, environment())
        .has_value();
}

void DemoProgram::waitUntilSettled() const {
    // The stamp's times must lie this far back; a tenth of a second spare for the clock's tick.
    constexpr qint64 settleNs = platform::kStampSettleNs + 100'000'000;
    const qint64 latest =
        std::max(latestChangeNs(dir_.path()), latestChangeNs(QStringLiteral(DEMO_COURSE_ROOT)));
    // A change made 1 s ago leaves kStampSettleNs less 0.9 s to sleep; an old enough one makes
    // this negative. The times are read once, before the sleep, so nothing should be writing to
    // these folders meanwhile.
    const qint64 wait = latest + settleNs - platform::nowNs();
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
}

QString courseArchiveIndex() {
    return QStringLiteral(DEMO_COURSE_ROOT "123.tzh/D0/Index1.IDX");
}

QString courseArchiveData() {
    return QStringLiteral(DEMO_COURSE_ROOT "123.tzh/D0/Joined1.DLX");
}

}  // namespace benchdemo
