#pragma once
// Programs measured in a process of their own, from their start, with their peak memory: the
// benchmark starts the program as a child, the child tells it through a pipe when it has
// reached the point measured (with a time it measured itself, or none, and its peak memory so
// far), and quits.
#include <QString>
#include <QStringList>
#include <optional>

namespace benchdemo {

// The child's end of the pipe.
inline constexpr int ReportFd = 3;

struct ChildRun {
    double secondsToReport = 0;           // from the start of the child to its report
    std::optional<double> reportedSeconds;  // the time the child measured, when it sent one
    double peakMiB = 0;                   // the child's peak resident memory at its report
};

// Runs `program` with `arguments` and the parent's environment plus `environment`
// ("NAME=value"), waits for its report and its end. Nothing when it fails, ends without a
// report or does not report within a minute (it is then killed).
std::optional<ChildRun> runChild(const QString& program, const QStringList& arguments,
                                 const QStringList& environment);

// In the child: sends the report (a time in seconds, or none) to the parent, once, with the
// child's peak resident memory until then.
void reportToParent(std::optional<double> seconds = std::nullopt);

}  // namespace benchdemo
