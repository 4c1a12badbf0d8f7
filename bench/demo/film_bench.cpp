// The learner's first film, in a process of its own started as the learner starts the program:
// on the page with the demo's film, the press on the film until its window is on the screen,
// and until the film plays (its first frame shown, its position moving on), against a bare Qt
// Multimedia player playing the same film in a video widget, from the start of its process
// until the same moment. The press comes once the page has been read a while: once the media
// warm-up the program starts with its page window is over. The goals are absolute: the window
// within 200 ms and the film playing within 500 ms on a warm machine; as ratios they stand
// against the bare player's 0.95 s on a quiet machine (the time beside each row is the one
// that meets or misses the goal).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "common/ratiotable.h"
#include "demo/childprocess.h"
#include "demo/demoprogram.h"

namespace benchdemo {
namespace {

const QString FilmFile = QStringLiteral(DEMO_COURSE_ROOT "123.tzh/MPG/D0/D0U01Mv1.wmv");
constexpr double BareFilmQuietSeconds = 0.95;

struct FilmWorld {
    DemoProgram demo;
    QString error;

    FilmWorld() {
        if (!demo.isValid())
            error = "the demo program folder could not be made";
        else if (!QFileInfo::exists(FilmFile))
            error = "the demo course has no film";
        // The program's first start (what it writes to a new user's settings store) is behind it.
        else if (!demo.startOnce())
            error = "the program did not start on the demo course";
    }
};

FilmWorld& filmWorld() {
    static FilmWorld w;
    return w;
}

void runFilmChildren(benchmark::State& state, const QString& program, const QStringList& arguments,
                     bool reportedTime) {
    FilmWorld& w = filmWorld();
    if (!w.error.isEmpty()) {
        state.SkipWithError(w.error.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        w.demo.waitUntilSettled();
        const std::optional<ChildRun> run = runChild(program, arguments, w.demo.environment());
        if (!run || (reportedTime && !run->reportedSeconds)) {
            state.SkipWithError("the child did not report (see its output)");
            break;
        }
        state.SetIterationTime(reportedTime ? *run->reportedSeconds : run->secondsToReport);
    }
}

void BM_BareFilmFirstFrame(benchmark::State& state) {
    runFilmChildren(state, QStringLiteral(BARE_FILM_PROGRAM), {FilmFile}, false);
}

void BM_FilmPressToWindow(benchmark::State& state) {
    runFilmChildren(state, QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("filmwindow"), filmWorld().demo.programFolder()}, true);
}

void BM_FilmPressToPlay(benchmark::State& state) {
    runFilmChildren(state, QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("filmplays"), filmWorld().demo.programFolder()}, true);
}

// Every iteration is a process start: a few make a repetition.
void filmChildren(benchmark::internal::Benchmark* b) {
    b->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_BareFilmFirstFrame)->Apply(filmChildren);
BENCHMARK(BM_FilmPressToWindow)->Apply(filmChildren);
BENCHMARK(BM_FilmPressToPlay)->Apply(filmChildren);

const bool filmRows = [] {
    using benchsupport::Goal;
    benchsupport::addRatio({"Film press to its window (goal 200 ms): vs bare player's first frame",
                            {"BM_FilmPressToWindow"},
                            {"BM_BareFilmFirstFrame"},
                            false,
                            Goal::AtMost,
                            0.200 / BareFilmQuietSeconds});
    benchsupport::addRatio({"Film press to film playing (goal 500 ms): vs bare player's first frame",
                            {"BM_FilmPressToPlay"},
                            {"BM_BareFilmFirstFrame"},
                            false,
                            Goal::AtMost,
                            0.500 / BareFilmQuietSeconds});
    return true;
}();

}  // namespace
}  // namespace benchdemo
