/*
 * Turns the runs of a benchmark program into a table of ratios with their goals. Rows gather in
 * one static list before the benchmarks run; while they run, the reporter prints as usual and
 * keeps the seconds and counters of each repetition under the run's name. At the end each row
 * looks up its two sides by name, takes their medians and compares the ratio with the goal. Rows
 * must therefore be added before the reporter finishes, and their names must match those of the
 * runs.
 */
#include "common/ratiotable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

namespace benchsupport {
namespace {

// The list is made on first use, because benchmark files add rows while their own statics are
// initialised, in an order between files that C++ leaves open.
std::vector<Ratio>& table() {
    static std::vector<Ratio> rows;
    return rows;
}

// Seconds for a time, the counter's value otherwise.
// Under its name when it has one.
std::string formatValue(const Figure& figure, double value) {
    // The unit is the largest that gives at least 1, down to ns: 0.0025 becomes "2.5 ms". A
    // counter is printed without a unit.
    char text[64];
    if (!figure.counter.empty())
        std::snprintf(text, sizeof text, "%.3g", value);
    else if (value >= 1)
        std::snprintf(text, sizeof text, "%.3g s", value);
    else if (value >= 1e-3)
        std::snprintf(text, sizeof text, "%.3g ms", value * 1e3);
    else if (value >= 1e-6)
        std::snprintf(text, sizeof text, "%.3g us", value * 1e6);
    else
        std::snprintf(text, sizeof text, "%.3g ns", value * 1e9);
    const std::string name = figure.shownAs.empty() ? figure.counter : figure.shownAs;
    return name.empty() ? text : name + " " + text;
}

// Takes a copy, since it sorts. The values must not be empty, which valueOf checks before the
// call. For {4, 1, 3, 2} the two middle values give 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The console report, then the table. Every repetition's own run is kept (aggregates are
// left alone), so the median is ours whatever the display flags say.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Google Benchmark also passes its own mean, median and deviation through here;
            // counted as runs they would distort the median. The iteration count is a divisor
            // below.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            Runs& kept = runs_[run.benchmark_name()];
            // A failed repetition leaves its message but no values, so its partial time cannot
            // enter the median.
            if (run.error_occurred) {
                kept.error = run.error_message;
                continue;
            }
            // The accumulated time covers all iterations of the repetition, so it is divided to
            // give seconds per iteration.
            kept.seconds.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [name, counter] : run.counters)
                kept.counters[name].push_back(counter.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (table().empty())
            return;
        // Opened for appending, so that several programs can add their rows to one file in turn.
        // Without the variable, or when the file cannot be opened, the table goes to the console
        // alone.
        const char* rowsFile = std::getenv("BENCH_RATIOS_FILE");
        std::FILE* out = rowsFile != nullptr && *rowsFile != 0 ? std::fopen(rowsFile, "a") : nullptr;
        std::printf("\n%-58s %8s %8s %4s  %-12s %-12s %s\n", "figure", "ratio", "goal", "met", "measured",
                    "baseline", "beside");
        for (const Ratio& row : table())
            printRow(row, out);
        if (out)
            std::fclose(out);
        std::fflush(stdout);
    }

private:
    struct Runs {
        std::vector<double> seconds;
        std::map<std::string, std::vector<double>> counters;
        std::string error;
    };

    // The runs of a benchmark name: its own, or those whose name continues it with "/..."
    // (the flags Google Benchmark appends, such as "/real_time").
    std::vector<const Runs*> runsOf(const std::string& name) const {
        // The '/' after the prefix keeps arguments apart: "BM_X/records:16" finds
        // "BM_X/records:16/manual_time" but not "BM_X/records:160". The pointers stay valid
        // because runs_ does not change while the table is printed.
        std::vector<const Runs*> found;
        for (const auto& [runName, runs] : runs_)
            if (runName == name || (runName.size() > name.size() && runName.compare(0, name.size(), name) == 0 &&
                                    runName[name.size()] == '/'))
                found.push_back(&runs);
        return found;
    }

    // A figure's median over its repetitions; without one, `error` holds the text shown in its
    // place.
    struct Value {
        std::optional<double> median;
        size_t repetitions = 0;
        std::string error;
    };

    // Pools the values of all matching runs before taking the median. An error message is shown
    // only when no repetition gave a value.
    Value valueOf(const Figure& figure) const {
        Value value;
        std::vector<double> all;
        for (const Runs* runs : runsOf(figure.benchmark)) {
            if (!runs->error.empty())
                value.error = runs->error;
            if (figure.counter.empty()) {
                all.insert(all.end(), runs->seconds.begin(), runs->seconds.end());
            } else if (const auto c = runs->counters.find(figure.counter); c != runs->counters.end()) {
                all.insert(all.end(), c->second.begin(), c->second.end());
            }
        }
        value.repetitions = all.size();
        if (!all.empty())
            value.median = median(all);
        else if (value.error.empty())
            value.error = "not run";
        return value;
    }

    void printRow(const Ratio& row, std::FILE* out) const {
        const Value measured = valueOf(row.measured);
        const Value baseline = valueOf(row.baseline);
        std::string ratioText = "n/a";
        std::string met = "-";
        std::string goalText = "-";
        char buffer[64];
        // Both sides must be positive, since either can be the divisor. Otherwise the ratio stays
        // "n/a" and the goal counts as neither met nor missed.
        const bool known = measured.median && baseline.median && *measured.median > 0 && *baseline.median > 0;
        double goalValue = row.goalValue;
        const bool timeGoal = row.goalSeconds > 0;
        // A limit of 2 s over a baseline of 0.5 s allows a ratio of 4; a measured 1.5 s gives 3
        // and meets it. Without a baseline no such ratio exists, and the goal column shows "-".
        if (timeGoal)
            goalValue = known ? row.goalSeconds / *baseline.median : 0;
        if (row.goal != Goal::None && (!timeGoal || known)) {
            std::snprintf(buffer, sizeof buffer, "%s %.2g", row.goal == Goal::AtMost ? "<=" : ">=", goalValue);
            goalText = buffer;
        }
        if (known) {
            // With 2 ms measured against a baseline of 1.9 ms, a speed row gives 0.95 and the
            // other kind 1.05.
            const double ratio =
                row.speed ? *baseline.median / *measured.median : *measured.median / *baseline.median;
            std::snprintf(buffer, sizeof buffer, "%.2f", ratio);
            ratioText = buffer;
            // Compares the unrounded ratio: 1.304 is printed as 1.30 yet misses a goal of 1.3.
            if (row.goal != Goal::None)
                met = (row.goal == Goal::AtMost ? ratio <= goalValue : ratio >= goalValue) ? "yes" : "no";
        }
        const auto side = [](const Figure& figure, const Value& value) {
            return value.median ? formatValue(figure, *value.median) : "(" + value.error + ")";
        };
        std::string beside;
        if (timeGoal)
            beside = "goal " + formatValue({}, row.goalSeconds);
        for (const Figure& figure : row.beside) {
            const Value value = valueOf(figure);
            beside += (beside.empty() ? "" : ", ") + side(figure, value);
        }
        // The smaller count is written, as the ratio rests on no more repetitions than its weaker
        // side has.
        const size_t repetitions = std::min(measured.repetitions, baseline.repetitions);
        std::printf("%-58s %8s %8s %4s  %-12s %-12s %s\n", row.label.c_str(), ratioText.c_str(), goalText.c_str(),
                    met.c_str(), side(row.measured, measured).c_str(), side(row.baseline, baseline).c_str(),
                    beside.c_str());
        if (out)
            std::fprintf(out, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%zu\n", row.label.c_str(), ratioText.c_str(),
                         goalText.c_str(), met.c_str(), side(row.measured, measured).c_str(),
                         side(row.baseline, baseline).c_str(), beside.c_str(), repetitions);
    }

    std::map<std::string, Runs> runs_;
};

}  // namespace

bool addRatio(Ratio ratio) {
    table().push_back(std::move(ratio));
    return true;
}

int runBenchmarks(int argc, char** argv) {
    // Initialize removes the flags it knows from argv, so whatever is left was mistyped and stops
    // the program before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Missed goals do not change the exit code; they show in the table's "met" column.
    return 0;
}

}  // namespace benchsupport
