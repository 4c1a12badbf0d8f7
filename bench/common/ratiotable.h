#pragma once
// Each figure of a benchmark program is a ratio of two benchmarks of the same run: what the
// program does against the physical work it cannot avoid (the decode of the same picture, a
// kernel copy of the same bytes, the reads of the same probes). Machines differ and a shared
// machine is noisy, so only the ratio is compared with its goal, never a time. Each side is
// the median over the repetitions run (--benchmark_repetitions), not the last repetition.
#include <string>
#include <vector>

namespace benchsupport {

enum class Goal { None, AtMost, AtLeast };

// One value of a benchmark: its real time per iteration (`counter` empty) or one of its
// counters, shown under `shownAs` (the counter's name when empty). `benchmark` is the run's
// name as Google Benchmark prints it, without the flags it appends ("/manual_time", ...).
struct Figure {
    std::string benchmark;
    std::string counter = {};
    std::string shownAs = {};
};

struct Ratio {
    std::string label;
    Figure measured;
    Figure baseline;
    // True: baseline / measured, how fast the work goes against its baseline (1 is as fast);
    // false: measured / baseline, how many times the baseline it takes.
    bool speed = false;
    Goal goal = Goal::None;
    double goalValue = 0;
    // Counters shown beside the ratio (each the median of its benchmark's repetitions).
    std::vector<Figure> beside = {};
    // A goal given as a time the measured figure is to stay within (Goal::AtMost, not a
    // speed): the goal ratio is that time over the baseline of the same run, and the time is
    // shown beside.
    double goalSeconds = 0;
};

// Adds a row to the program's table. Returns true, so that a file can add its rows where it
// registers its benchmarks: `const bool added = benchsupport::addRatio({...});`.
bool addRatio(Ratio ratio);

// Runs the benchmarks the command line selects (Google Benchmark's flags), then prints the
// table of ratios. When the environment names a file in BENCH_RATIOS_FILE, the rows are also
// appended to it, one tab-separated line each (scripts/bench gathers the programs' rows):
// label, ratio, goal ("<= 1.3", ">= 0.8" or "-"), met ("yes", "no" or "-"), measured,
// baseline, beside, repetitions.
int runBenchmarks(int argc, char** argv);

}  // namespace benchsupport
