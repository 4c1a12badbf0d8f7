/*
 * Runs a program as a child process and measures the time from its start to its report. The two
 * ends of the exchange are here: runChild starts the child with a pipe on ReportFd and waits,
 * while reportToParent, called in the child, writes one line of seconds (or "-") and peak KiB. A
 * run counts only when that line arrives whole and the child then exits with code 0. A change to
 * the line's format must be made on both sides.
 */
#include "demo/childprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace benchdemo {
namespace {

// Limits each wait for data, and is longer than the 30 s after which the bare film player gives up
// by itself.
constexpr int ReportTimeoutMs = 60000;

// An added "A=2" takes the place of an inherited "A=1" instead of standing beside it, since a
// look-up in an environment with duplicates may find either one.
std::vector<std::string> environmentWith(const QStringList& added) {
    std::vector<std::string> all;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string variable(*e);
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const QString& a : added)
            replaced = replaced || a.section(u'=', 0, 0).toStdString() == name;
        if (!replaced)
            all.push_back(variable);
    }
    for (const QString& a : added)
        all.push_back(a.toStdString());
    return all;
}

// The peak resident memory of this process so far, as the kernel keeps it (VmHWM). Not the
// rusage of the child's end: a process started by posix_spawn shares the parent's memory until
// it runs the program, and its rusage keeps the parent's peak.
long long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    char line[128];
    long long kiB = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %lld kB", &kiB) == 1)
            break;
    std::fclose(status);
    return kiB;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged. The closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

std::optional<ChildRun> runChild(const QString& program, const QStringList& arguments,
                                 const QStringList& environment) {
    std::vector<std::string> argv{QFile::encodeName(program).toStdString()};
    for (const QString& a : arguments)
        argv.push_back(a.toStdString());
    std::vector<std::string> envp = environmentWith(environment);
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> envpPointers = pointers(envp);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ReportFd);  // dup2 clears close-on-exec
    // Taken before the spawn, so that creating the process and loading the program count in the
    // time.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envpPointers.data());
    // The parent's write end is closed next; while it stayed open, the read below would never see
    // the end of the pipe if the child quit without reporting.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }

    ChildRun run;
    std::string report;
    bool reported = false;
    pollfd wait{pipeFds[0], POLLIN, 0};
    // The line may come in pieces, so reading goes on until its newline.
    while (!reported && ::poll(&wait, 1, ReportTimeoutMs) > 0) {
        char buffer[64];
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        report.append(buffer, static_cast<size_t>(got));
        reported = report.find('\n') != std::string::npos;
    }
    // Taken when the line arrives, which leaves the child's shutdown out.
    run.secondsToReport = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(pipeFds[0]);
    if (!reported)
        ::kill(pid, SIGKILL);
    int status = 0;
    // waitpid stands first so that a killed child is reaped too.
    if (::waitpid(pid, &status, 0) != pid || !reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    char seconds[32] = "";
    long long peakKiB = 0;
    // The first field is read as text because it may be "-". From "0.0125 51200" come 0.0125 s and
    // 50 MiB.
    if (std::sscanf(report.c_str(), "%31s %lld", seconds, &peakKiB) != 2)
        return std::nullopt;
    run.peakMiB = static_cast<double>(peakKiB) / 1024.0;
    if (seconds[0] != '-')
        run.reportedSeconds = std::strtod(seconds, nullptr);
    return run;
}

void reportToParent(std::optional<double> seconds) {
    // Callers may report again before they quit, as on a further frame or paint. The parent closes
    // its end after the first line, and a later write could end the child with SIGPIPE.
    static bool sent = false;
    if (sent)
        return;
    sent = true;
    char line[64];
    const long long peakKiB = peakResidentKiB();
    const int length = seconds ? std::snprintf(line, sizeof line, "%.9f %lld\n", *seconds, peakKiB)
                               : std::snprintf(line, sizeof line, "- %lld\n", peakKiB);
    if (::write(ReportFd, line, static_cast<size_t>(length)) != length)
        std::perror("report to the benchmark");
}

}  // namespace benchdemo
