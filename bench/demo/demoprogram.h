#pragma once
// The real program on the demo course the build made (edition 10, pack 6, read as a hard-disk
// copy), run as a new user would run it: a program folder of its own with the demo's "Res"
// folders, and user folders whose settings store points the pack at the course and says no
// more than scripts/run does (the tutorial question answered "don't show"). The program's
// caches trust a file only once its times lie a few seconds back (platform::FileStamp), as a
// learner's course and settings do after their first day: what the benchmarks measure waits
// until then (waitUntilSettled), so that they measure that learner and not a file just made.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace benchdemo {

inline constexpr int Edition = 10;
inline const QString StartPageName = QStringLiteral("FormSelectBook");
inline const QString PageWindowName = QStringLiteral("FormMain");

class DemoProgram {
public:
    DemoProgram();

    bool isValid() const { return valid_; }
    QString programFolder() const;

    // Writes the settings store afresh: the state of a user who has not run the program yet.
    // `transitions`: the page window's transitions as the program has them by default, or
    // turned off (the setting "Transition" True).
    void resetSettings(bool transitions) const;

    // The variables that point a process at these folders and at the offscreen screen of
    // 1024 x 768 pixels the pack's windows are made for ("NAME=value").
    QStringList environment() const;
    // Sets them in this process.
    void applyToThisProcess() const;

    // Starts the program once to its start page in a process of its own (bench_start_program):
    // what its first start writes to a new user's settings store is then behind it.
    bool startOnce() const;

    // Waits until every file and folder of this program's world and of the demo course was
    // last changed longer ago than the program's caches ask of a file they trust.
    void waitUntilSettled() const;

private:
    QTemporaryDir dir_;
    bool valid_ = false;
};

// The demo course's book archive: the page pictures and the sounds.
QString courseArchiveIndex();
QString courseArchiveData();

}  // namespace benchdemo
