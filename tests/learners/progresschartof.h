#pragma once

// A progress chart of one kind over the given bars, as the report hands it to the chart control.

#include <utility>
#include <vector>

#include "learners/progress/progressmodel.h"

inline learners::ProgressChart progressChartOf(learners::ChartKind kind, std::vector<learners::ChartBar> bars) {
    learners::ProgressChart chart;
    chart.kind = kind;
    chart.bars = std::move(bars);
    return chart;
}
