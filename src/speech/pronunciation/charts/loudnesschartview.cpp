#include "speech/pronunciation/charts/loudnesschartview.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace speech {
namespace {

// Both axes count whole things (rows, sample values): at most this many steps each, so that
// their labels stay readable in the small chart.
constexpr int MaxRowSteps = 8;
constexpr int MaxLoudnessSteps = 5;

// Ticks from `from` every `interval`: the labels are whole numbers, each once.
void setWholeTicks(QValueAxis& axis, double from, double to, int interval) {
    axis.setRange(from, to);
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(from);
    axis.setTickInterval(interval);
    axis.setLabelFormat(QStringLiteral("%d"));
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

QChartView* makeLoudnessChartView(QWidget* parent, const QString& name, const QRect& place) {
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setGeometry(place);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->setBackgroundRoundness(0);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    return view;
}

void showLoudnessSeries(QChartView& view, int rowCount, const std::vector<LoudnessSeries>& series) {
    QChart* chart = view.chart();
    chart->removeAllSeries();
    // A removed axis is no longer the chart's: it goes with the series it served.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* rows = new QValueAxis(chart);
    auto* loudness = new QValueAxis(chart);
    const int lastRow = std::max(2, rowCount);
    setWholeTicks(*rows, 1, lastRow, wholeTickInterval(lastRow - 1, MaxRowSteps));
    double top = 1;
    for (const LoudnessSeries& one : series)
        for (double value : one.rows)
            top = std::max(top, value);
    // The top is raised to the next tick, so that the highest curve stays under a label.
    const int step = wholeTickInterval(top, MaxLoudnessSteps);
    setWholeTicks(*loudness, 0, std::ceil(top / step) * step, step);
    chart->addAxis(rows, Qt::AlignBottom);
    chart->addAxis(loudness, Qt::AlignLeft);
    for (const LoudnessSeries& one : series) {
        auto* line = new QLineSeries(chart);
        line->setName(one.name);
        line->setColor(one.colour);
        for (size_t row = 0; row < one.rows.size(); ++row)
            line->append(double(row + 1), one.rows[row]);
        chart->addSeries(line);
        line->attachAxis(rows);
        line->attachAxis(loudness);
    }
}

}  // namespace speech
