#include "learners/progress/charts/progresschartview.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace learners {
namespace {

// The values stand above their bars: the value axis leaves room over the highest bar.
constexpr double kLabelHeadroom = 1.25;

void clearChart(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

void useBackdrop(QChart& chart) {
    chart.setBackgroundBrush(QBrush(chartBackdrop()));
    chart.legend()->setLabelColor(Qt::white);
}

QBarCategoryAxis* categoryAxis(const std::vector<ChartBar>& bars) {
    auto* axis = new QBarCategoryAxis;
    for (const ChartBar& bar : bars)
        axis->append(bar.label);
    axis->setLabelsColor(Qt::white);
    axis->setGridLineColor(chartGridLine());
    return axis;
}

QValueAxis* valueAxis() {
    auto* axis = new QValueAxis;
    axis->setLabelsColor(Qt::white);
    axis->setGridLineColor(chartGridLine());
    return axis;
}

// The percentages are white like every chart's values: the view keeps the backdrop the other
// views set, and the labels may stand above the top of the plot for a full unit.
void presentProgress(QChart& chart, const ProgressChart& data) {
    useBackdrop(chart);
    auto* upper = new QLineSeries;
    // Only units with questions get a percentage label.
    auto* labelled = new QScatterSeries;
    for (std::size_t row = 0; row < data.bars.size(); ++row) {
        const ChartBar& bar = data.bars[row];
        const double value = bar.hasValue ? static_cast<double>(bar.values.at(0)) : 0.0;
        upper->append(static_cast<double>(row), value);
        if (bar.hasValue)
            labelled->append(static_cast<double>(row), value);
    }
    // The area series does not own its line: as its child, the line goes when the chart
    // deletes the area (clearChart), rather than once per chart shown.
    auto* area = new QAreaSeries(upper);
    upper->setParent(area);
    area->setName(QStringLiteral("Progress"));
    area->setColor(progressAreaColour());
    area->setBorderColor(progressAreaColour());
    labelled->setMarkerSize(1);
    labelled->setColor(Qt::transparent);
    labelled->setBorderColor(Qt::transparent);
    labelled->setPointLabelsVisible(true);
    labelled->setPointLabelsFormat(QStringLiteral("@yPoint%"));
    labelled->setPointLabelsColor(Qt::white);
    labelled->setPointLabelsFont(dataLabelFont());
    labelled->setPointLabelsClipping(false);
    chart.addSeries(area);
    chart.addSeries(labelled);
    chart.legend()->hide();

    QBarCategoryAxis* categories = categoryAxis(data.bars);
    QValueAxis* values = valueAxis();
    values->setRange(0, 100);
    values->setTickCount(5);  // 4 major divisions
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(area), static_cast<QAbstractSeries*>(labelled)}) {
        series->attachAxis(categories);
        series->attachAxis(values);
    }
}

}  // namespace

void presentLargeChart(QChart& chart, const ProgressChart& data) {
    clearChart(chart);
    if (data.kind == ChartKind::Progress) {
        presentProgress(chart, data);
        return;
    }
    useBackdrop(chart);
    chart.legend()->show();
    auto* series = new QBarSeries;
    const QStringList names = seriesNames(data.kind);
    qint64 highest = 0;
    for (int s = 0; s < data.seriesCount(); ++s) {
        auto* set = new QBarSet(names.value(s));
        set->setColor(seriesColour(s));
        set->setBorderColor(seriesColour(s));
        set->setLabelColor(Qt::white);
        set->setLabelFont(dataLabelFont());
        for (const ChartBar& bar : data.bars) {
            const qint64 value = bar.values.at(static_cast<std::size_t>(s));
            set->append(static_cast<double>(value));
            highest = std::max(highest, value);
        }
        series->append(set);
    }
    // Above the bars, on the backdrop: white does not read on the green and yellow bars.
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart.addSeries(series);

    QBarCategoryAxis* categories = categoryAxis(data.bars);
    QValueAxis* values = valueAxis();
    values->setRange(0, std::max(static_cast<double>(highest) * kLabelHeadroom, 1.0));
    values->applyNiceNumbers();
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
}

void presentSmallChart(QChart& chart, const ProgressChart& data) {
    clearChart(chart);
    chart.setBackgroundBrush(QBrush(chartBackdrop()));
    chart.legend()->hide();
    if (data.smallChart.empty())
        return;
    auto* series = new QBarSeries;
    double highest = 0;
    double lowest = 0;
    for (std::size_t s = 0; s < data.smallChart.size(); ++s) {
        auto* set = new QBarSet(QString());
        set->setColor(seriesColour(static_cast<int>(s)));
        set->setBorderColor(seriesColour(static_cast<int>(s)));
        set->append(data.smallChart[s]);
        highest = std::max(highest, data.smallChart[s]);
        lowest = std::min(lowest, data.smallChart[s]);
        series->append(set);
    }
    chart.addSeries(series);
    QValueAxis* values = valueAxis();
    values->setRange(lowest, highest > lowest ? highest : lowest + 1);
    chart.addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
}

}  // namespace learners
