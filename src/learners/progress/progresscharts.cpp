#include "learners/progress/progresscharts.h"

#include <QLabel>
#include <algorithm>

#include "learners/progress/chartlook.h"
#include "platform/charts/flatchartmodule.h"

namespace learners {
namespace {

using platform::FlatChart;

// The values stand above their bars: the value axis leaves room over the highest bar.
constexpr double kLabelHeadroom = 1.25;

// White words on the backdrop; grid lines run behind the white values in a shade of it.
FlatChart onTheBackdrop() {
    FlatChart chart;
    chart.backdrop = chartBackdrop();
    chart.textColour = QColor(Qt::white);
    chart.gridLines = chartGridLine();
    return chart;
}

FlatChart::ValueAxis valueRange(double minimum, double maximum) {
    FlatChart::ValueAxis axis;
    axis.minimum = minimum;
    axis.maximum = maximum;
    return axis;
}

QStringList rowLabels(const std::vector<ChartBar>& bars) {
    QStringList labels;
    for (const ChartBar& bar : bars)
        labels.append(bar.label);
    return labels;
}

// The percentages are white like every chart's values, and may stand above the top of the plot
// for a full unit; only units with questions get one.
FlatChart progressChart(const ProgressChart& data) {
    FlatChart chart = onTheBackdrop();
    chart.kind = FlatChart::Kind::Area;
    FlatChart::Series area{QStringLiteral("Progress"), progressAreaColour(), {}, {}};
    for (const ChartBar& bar : data.bars) {
        area.values.push_back(bar.hasValue ? static_cast<double>(bar.values.at(0)) : 0.0);
        area.labelled.push_back(bar.hasValue);
    }
    chart.series = {area};
    chart.categories = rowLabels(data.bars);
    chart.values = valueRange(0, 100);
    chart.values->tickCount = 5;  // 4 major divisions
    chart.valueLabels = {true, QStringLiteral("@value%"), dataLabelFont(), Qt::white};
    chart.legendShown = false;
    return chart;
}

}  // namespace

FlatChart largeFlatChart(const ProgressChart& data) {
    if (data.kind == ChartKind::Progress)
        return progressChart(data);
    FlatChart chart = onTheBackdrop();
    chart.kind = FlatChart::Kind::Bars;
    const QStringList names = seriesNames(data.kind);
    qint64 highest = 0;
    for (int s = 0; s < data.seriesCount(); ++s) {
        FlatChart::Series series{names.value(s), seriesColour(s), {}, {}};
        for (const ChartBar& bar : data.bars) {
            const qint64 value = bar.values.at(static_cast<std::size_t>(s));
            series.values.push_back(static_cast<double>(value));
            highest = std::max(highest, value);
        }
        chart.series.push_back(series);
    }
    chart.categories = rowLabels(data.bars);
    chart.values = valueRange(0, std::max(static_cast<double>(highest) * kLabelHeadroom, 1.0));
    chart.values->niceNumbers = true;
    // Above the bars, on the backdrop: white does not read on the green and yellow bars.
    chart.valueLabels = {true, QString(), dataLabelFont(), Qt::white};
    return chart;
}

FlatChart smallFlatChart(const ProgressChart& data) {
    FlatChart chart = onTheBackdrop();
    chart.kind = FlatChart::Kind::Bars;
    chart.legendShown = false;
    if (data.smallChart.empty())
        return chart;
    double highest = 0;
    double lowest = 0;
    for (std::size_t s = 0; s < data.smallChart.size(); ++s) {
        chart.series.push_back({QString(), seriesColour(static_cast<int>(s)), {data.smallChart[s]}, {}});
        highest = std::max(highest, data.smallChart[s]);
        lowest = std::min(lowest, data.smallChart[s]);
    }
    chart.values = valueRange(lowest, highest > lowest ? highest : lowest + 1);
    return chart;
}

QWidget* makeProgressChartView(QWidget* parent, const QColor& backdrop) {
    return makeProgressChartView(platform::programFlatCharts(), parent, backdrop);
}

QWidget* makeProgressChartView(platform::FlatChartModule* module, QWidget* parent, const QColor& backdrop) {
    if (module != nullptr) {
        FlatChart empty;
        empty.backdrop = backdrop;
        return module->createView(parent, empty);
    }
    auto* note = new QLabel(QStringLiteral("The chart cannot be drawn."), parent);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    return note;
}

void drawProgressChart(QWidget& view, const FlatChart& chart) {
    if (platform::FlatChartModule* module = platform::programFlatCharts())
        module->draw(view, chart);
}

}  // namespace learners
