#include "speech/pronunciation/loudnesschartview.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace speech {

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
    rows->setRange(1, std::max(2, rowCount));
    rows->setLabelFormat(QStringLiteral("%d"));
    double top = 1;
    for (const LoudnessSeries& one : series)
        for (double value : one.rows)
            top = std::max(top, value);
    loudness->setRange(0, top);
    loudness->setLabelFormat(QStringLiteral("%d"));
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
