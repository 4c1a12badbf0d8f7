// The program's start and a book's opening, each in a process of its own started as the
// learner starts the program, against a bare Qt Widgets window started the same way (both
// offscreen): from the start of the process until the start page is on the screen, with the
// peak memory of both; and from the press on the first book until its first page is on the
// screen (transitions off; the learner's wait with the default transitions beside it), against
// the bare program opening a second window that decodes and shows the same page's picture; and
// from the press that opens the learner window or the dictionary until it is on the screen,
// against the same second window of the bare program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "common/ratiotable.h"
#include "coursedata/archives/archiveextraction.h"
#include "demo/childprocess.h"
#include "demo/demoprogram.h"

namespace benchdemo {
namespace {

// The window sizes of the pack's start page and page window.
const QString WindowWidth = QStringLiteral("1024");
const QString WindowHeight = QStringLiteral("768");
// The page a book opens on.
const QString FirstPage = QStringLiteral("D0UAAq01");

// Two program worlds, the page window's transitions off and as the program has them by default,
// each as a learner leaves it who has started the program before: its first start (what the
// program writes to a new user's settings store) is behind it, and its files have settled.
struct StartWorld {
    DemoProgram demo;
    DemoProgram demoWithTransitions;
    QTemporaryDir dir;
    QString firstPagePicture = dir.filePath(FirstPage + QStringLiteral(".jpg"));
    QString error;

    StartWorld() {
        const coursedata::ArchiveSource archive{courseArchiveIndex(), courseArchiveData(),
                                                coursedata::ShortIndexLayout, false, true};
        demoWithTransitions.resetSettings(true);
        if (!demo.isValid() || !demoWithTransitions.isValid())
            error = "the demo program folder could not be made";
        else if (coursedata::extractEntry(archive, FirstPage, firstPagePicture).isEmpty())
            error = "the first page is not in the demo course";
        else if (!startedOnce(demo) || !startedOnce(demoWithTransitions))
            error = "the program did not start on the demo course";
    }

    const DemoProgram& program(bool transitions) const { return transitions ? demoWithTransitions : demo; }

private:
    static bool startedOnce(const DemoProgram& program) {
        return runChild(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--child"), QStringLiteral("startpage"), program.programFolder()},
                        program.environment())
            .has_value();
    }
};

StartWorld& world() {
    static StartWorld w;
    return w;
}

// One child per iteration: the time it took (until its report, or the time it measured and
// reported) and its peak memory.
void runChildren(benchmark::State& state, const QString& program, const QStringList& arguments,
                 bool transitions, bool reportedTime) {
    StartWorld& w = world();
    if (!w.error.isEmpty()) {
        state.SkipWithError(w.error.toUtf8().constData());
        return;
    }
    double peak = 0;
    const DemoProgram& demo = w.program(transitions);
    for (auto _ : state) {
        // Not in the time (it is the child's own): the files the last child wrote grow as old
        // as a learner's are.
        demo.waitUntilSettled();
        const std::optional<ChildRun> run = runChild(program, arguments, demo.environment());
        if (!run || (reportedTime && !run->reportedSeconds)) {
            state.SkipWithError("the child did not report (see its output)");
            break;
        }
        state.SetIterationTime(reportedTime ? *run->reportedSeconds : run->secondsToReport);
        peak += run->peakMiB;
    }
    state.counters["peak_MiB"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
}

QString self() {
    return QCoreApplication::applicationFilePath();
}

void BM_StartBareWindow(benchmark::State& state) {
    runChildren(state, QStringLiteral(BARE_WINDOW_PROGRAM), {QStringLiteral("window"), WindowWidth, WindowHeight},
                false, false);
}

void BM_StartProgram(benchmark::State& state) {
    runChildren(state, self(), {QStringLiteral("--child"), QStringLiteral("startpage"), world().demo.programFolder()},
                false, false);
}

void BM_OpenPageBare(benchmark::State& state) {
    runChildren(state, QStringLiteral(BARE_WINDOW_PROGRAM),
                {QStringLiteral("page"), WindowWidth, WindowHeight, world().firstPagePicture}, false, true);
}

void BM_OpenBook(benchmark::State& state) {
    runChildren(state, self(),
                {QStringLiteral("--child"), QStringLiteral("book"),
                 world().program(state.range(0) != 0).programFolder()},
                state.range(0) != 0, true);
}

// A press that opens one of the learner's windows (in a program started afresh: the window's
// first opening) until the window is on the screen; the learner window from the first book on
// the start page, the dictionary from the page window's button.
void BM_OpenWindow(benchmark::State& state, const char* role) {
    runChildren(state, self(), {QStringLiteral("--child"), QString::fromLatin1(role), world().demo.programFolder()},
                false, true);
}

// Every iteration is a process start: a few make a repetition.
void children(benchmark::internal::Benchmark* b) {
    b->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_StartBareWindow)->Apply(children);
BENCHMARK(BM_StartProgram)->Apply(children);
BENCHMARK(BM_OpenPageBare)->Apply(children);
BENCHMARK(BM_OpenBook)->ArgName("transitions")->DenseRange(0, 1)->Apply(children);
BENCHMARK_CAPTURE(BM_OpenWindow, learner, "learner")->Apply(children);
BENCHMARK_CAPTURE(BM_OpenWindow, dictionary, "dictionary")->Apply(children);

const bool rows = [] {
    using benchsupport::Goal;
    benchsupport::addRatio({"Start-up to start page: vs bare window",
                            {"BM_StartProgram"},
                            {"BM_StartBareWindow"},
                            false,
                            Goal::AtMost,
                            2.0});
    benchsupport::addRatio({"Peak memory at start page: vs bare window",
                            {"BM_StartProgram", "peak_MiB", "MiB"},
                            {"BM_StartBareWindow", "peak_MiB", "MiB"},
                            false,
                            Goal::AtMost,
                            1.6});
    benchsupport::addRatio({"Book press to first page, transitions off: vs bare page window",
                            {"BM_OpenBook/transitions:0"},
                            {"BM_OpenPageBare"},
                            false,
                            Goal::None,
                            0,
                            {{"BM_OpenBook/transitions:1", "", "with default transitions"}}});
    benchsupport::addRatio({"Book press to first page, default transitions: vs bare page window",
                            {"BM_OpenBook/transitions:1"},
                            {"BM_OpenPageBare"}});
    // The learner waits for these windows no longer than 100 ms, however fast the machine.
    for (const char* window : {"learner", "dictionary"}) {
        const std::string name = std::string("BM_OpenWindow/") + window;
        benchsupport::addRatio({std::string("Press to ") + window + " window painted: vs bare second window",
                                {name},
                                {"BM_OpenPageBare"},
                                false,
                                Goal::None,
                                0,
                                {{name, "", "goal <= 100 ms:"}}});
    }
    return true;
}();

}  // namespace
}  // namespace benchdemo
