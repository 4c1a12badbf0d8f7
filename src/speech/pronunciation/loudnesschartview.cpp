#include "speech/pronunciation/loudnesschartview.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "platform/charts/flatchartmodule.h"

namespace speech {
namespace {

using platform::FlatChart;

// Both axes count whole things (rows, sample values): at most this many steps each, so that
// their labels stay readable in the small chart.
constexpr int MaxRowSteps = 8;
constexpr int MaxLoudnessSteps = 5;

// Ticks from `from` every `interval`: the labels are whole numbers, each once.
FlatChart::ValueAxis wholeTicks(double from, double to, int interval) {
    FlatChart::ValueAxis axis;
    axis.minimum = from;
    axis.maximum = to;
    axis.tickInterval = interval;
    axis.labelFormat = QStringLiteral("%d");
    return axis;
}

// The view before its first chart: no series, the legend's place below.
FlatChart emptyLoudnessChart() {
    FlatChart chart;
    chart.legendPlace = Qt::AlignBottom;
    return chart;
}

}  // namespace

int wholeTickInterval(double span, int maxSteps) {
    const double wanted = std::max(1.0, span / std::max(1, maxSteps));
    for (double power = 1;; power *= 10) {
        for (int factor : {1, 2, 5}) {
            if (factor * power >= wanted)
                return static_cast<int>(factor * power);
        }
    }
}

FlatChart loudnessFlatChart(int rowCount, const std::vector<LoudnessSeries>& series) {
    FlatChart chart = emptyLoudnessChart();
    chart.kind = FlatChart::Kind::Lines;
    const int lastRow = std::max(2, rowCount);
    chart.across = wholeTicks(1, lastRow, wholeTickInterval(lastRow - 1, MaxRowSteps));
    double top = 1;
    for (const LoudnessSeries& one : series) {
        chart.series.push_back({one.name, one.colour, one.rows, {}});
        for (double value : one.rows)
            top = std::max(top, value);
    }
    // The top is raised to the next tick, so that the highest curve stays under a label.
    const int step = wholeTickInterval(top, MaxLoudnessSteps);
    chart.values = wholeTicks(0, std::ceil(top / step) * step, step);
    return chart;
}

QWidget* makeLoudnessChart(QWidget* parent, const QString& name, const QRect& place) {
    return makeLoudnessChart(platform::programFlatCharts(), parent, name, place);
}

QWidget* makeLoudnessChart(platform::FlatChartModule* module, QWidget* parent, const QString& name,
                           const QRect& place) {
    QWidget* view = nullptr;
    if (module != nullptr) {
        view = module->createView(parent, emptyLoudnessChart());
    } else {
        auto* note = new QLabel(QStringLiteral("The chart cannot be drawn."), parent);
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        view = note;
    }
    view->setObjectName(name);
    view->setGeometry(place);
    return view;
}

void showLoudnessChart(QWidget& view, int rowCount, const std::vector<LoudnessSeries>& series) {
    if (platform::FlatChartModule* module = platform::programFlatCharts())
        module->draw(view, loudnessFlatChart(rowCount, series));
}

}  // namespace speech
