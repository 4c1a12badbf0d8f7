#pragma once
// The program on the demo course in a process of its own, started as its main starts it, for a
// benchmark to measure: what bench_demo's children and bench_start_program share.
#include <QApplication>
#include <optional>

#include "app/programsetup.h"
#include "demo/paintwatch.h"

namespace benchdemo {

class ProgramRun {
public:
    // `who` names the process in what it writes to stderr. With `pressSplash` the logo splash is
    // pressed as soon as it is on the screen, as a learner does; without, it closes by itself.
    // Message boxes are answered at once and named, for they are no part of what is measured.
    ProgramRun(int& argc, char** argv, const QString& programFolder, const char* who, bool pressSplash);

    app::ProgramSetup& program() { return *program_; }

    // Starts the program and runs until QApplication::quit() or failed(); gives up, saying that
    // `awaited` was not shown, after half a minute. 0 when nothing failed.
    int exec(const char* awaited);
    // What was measured failed; the run ends with 1.
    void fail() { result_ = 1; }

private:
    QApplication application_;
    const char* who_;
    bool splashPressed_;
    PaintWatch splashPaints_;
    std::optional<app::ProgramSetup> program_;
    int result_ = 0;
};

}  // namespace benchdemo
