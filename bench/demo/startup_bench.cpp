// The program's start and a book's opening, each in a process of its own started as the
// learner starts the program, against a bare Qt Widgets window started the same way (both
// offscreen): from the start of the process until the start page is on the screen, with the
// peak memory of both; the program's logo splash is pressed as soon as it shows, as a learner
// does, and the wait when it is left to close by itself is shown beside. From the press on the
// first book until its first page is on the screen (transitions off; the learner's wait with
// the default transitions beside it), against the bare program opening a second window that
// decodes and shows the same page's picture. From the press that opens the learner window (the
// first book on the start page), the dictionary or the progress report (the page window's
// buttons) until the window is on the screen, against the bare program's first second window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <utility>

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
        else if (!demo.startOnce() || !demoWithTransitions.startOnce())
            error = "the program did not start on the demo course";
    }

    const DemoProgram& program(bool transitions) const { return transitions ? demoWithTransitions : demo; }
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

// The program's start (bench_start_program: what the program links, started as its main starts
// it), the splash pressed or waited out.
void BM_StartProgram(benchmark::State& state) {
    runChildren(state, QStringLiteral(START_PROGRAM), {world().demo.programFolder(), QStringLiteral("pressed")},
                false, false);
}

void BM_StartProgramSplashUnpressed(benchmark::State& state) {
    runChildren(state, QStringLiteral(START_PROGRAM), {world().demo.programFolder(), QStringLiteral("unpressed")},
                false, false);
}

void BM_OpenSecondWindowBare(benchmark::State& state) {
    runChildren(state, QStringLiteral(BARE_WINDOW_PROGRAM), {QStringLiteral("second"), WindowWidth, WindowHeight},
                false, true);
}

// A press that opens one of the learner's windows, in a program started afresh: the window's
// first opening.
void BM_OpenWindow(benchmark::State& state, const char* role) {
    runChildren(state, self(), {QStringLiteral("--child"), QString::fromLatin1(role), world().demo.programFolder()},
                false, true);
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

// Every iteration is a process start: a few make a repetition.
void children(benchmark::internal::Benchmark* b) {
    b->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_StartBareWindow)->Apply(children);
BENCHMARK(BM_StartProgram)->Apply(children);
// The splash closes by itself after 8 s: one start makes a repetition.
BENCHMARK(BM_StartProgramSplashUnpressed)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSecondWindowBare)->Apply(children);
BENCHMARK_CAPTURE(BM_OpenWindow, learner, "learner")->Apply(children);
BENCHMARK_CAPTURE(BM_OpenWindow, dictionary, "dictionary")->Apply(children);
BENCHMARK_CAPTURE(BM_OpenWindow, report, "report")->Apply(children);
BENCHMARK(BM_OpenPageBare)->Apply(children);
BENCHMARK(BM_OpenBook)->ArgName("transitions")->DenseRange(0, 1)->Apply(children);

const bool rows = [] {
    using benchsupport::Goal;
    benchsupport::addRatio({"Start-up to start page, splash pressed: vs bare window",
                            {"BM_StartProgram"},
                            {"BM_StartBareWindow"},
                            false,
                            Goal::AtMost,
                            2.0,
                            {{"BM_StartProgramSplashUnpressed", "", "splash waited out"}}});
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
    for (const auto& [role, window] : {std::pair{"learner", "Learner window"}, std::pair{"dictionary", "Dictionary"},
                                       std::pair{"report", "Progress report"}}) {
        const std::string name = std::string("BM_OpenWindow/") + role;
        benchsupport::Ratio row{std::string(window) + ", press to painted: vs bare second window",
                                {name},
                                {"BM_OpenSecondWindowBare"},
                                false,
                                Goal::AtMost,
                                0,
                                {{name, "", "press to painted"}}};
        row.goalSeconds = 0.100;
        benchsupport::addRatio(row);
    }
    return true;
}();

}  // namespace
}  // namespace benchdemo
