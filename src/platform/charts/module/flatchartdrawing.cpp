/*
 * Rebuilds a QChart from a FlatChart description. A draw empties the chart, sets colours, title
 * and legend, adds the series, and then makes the axes and attaches them to what was drawn. The
 * functions that add series return them, so that the axes reach the invisible label points as well
 * as the curves. Without this, labels and curves would not share one scale.
 */
#include "platform/charts/module/flatchartdrawing.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace platform {
namespace {

void clearChart(QChart& chart) {
    // The series go first, so that none is still attached to an axis when the axis is deleted
    // below. The chart deletes the series itself.
    chart.removeAllSeries();
    // A removed axis is no longer the chart's: it goes with the series it served.
    for (QAbstractAxis* axis : chart.axes()) {
        // removeAxis passes ownership to the caller, so without the delete each redraw would leave
        // the old axes in memory. The loop runs over a list returned by value, which the removal
        // does not disturb.
        chart.removeAxis(axis);
        delete axis;
    }
}

void applyLook(QChart& chart, const FlatChart& data) {
    if (data.backdrop)
        chart.setBackgroundBrush(QBrush(*data.backdrop));
    if (data.textColour) {
        chart.legend()->setLabelColor(*data.textColour);
        chart.setTitleBrush(QBrush(*data.textColour));
    }
    chart.setTitle(data.title);
    chart.legend()->setAlignment(data.legendPlace);
    chart.legend()->setVisible(data.legendShown);
}

void lookOfAxis(QAbstractAxis& axis, const FlatChart& data) {
    if (data.textColour)
        axis.setLabelsColor(*data.textColour);
    if (data.gridLines)
        axis.setGridLineColor(*data.gridLines);
}

QValueAxis* valueAxis(QChart& chart, const FlatChart::ValueAxis& wanted, const FlatChart& data) {
    auto* axis = new QValueAxis(&chart);
    lookOfAxis(*axis, data);
    axis->setRange(wanted.minimum, wanted.maximum);
    // An interval wins over a count. Dynamic ticks are counted from the anchor: with a range of 10
    // to 50 and an interval of 20 they stand at 10, 30 and 50. A count of 1 or less is passed
    // over, since an axis needs a tick at both ends.
    if (wanted.tickInterval > 0) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(wanted.minimum);
        axis->setTickInterval(wanted.tickInterval);
    } else if (wanted.tickCount >= 2) {
        axis->setTickCount(wanted.tickCount);
    }
    if (!wanted.labelFormat.isEmpty())
        axis->setLabelFormat(wanted.labelFormat);
    // This comes after the range and the tick count because it starts from both and may change
    // both.
    if (wanted.niceNumbers)
        axis->applyNiceNumbers();
    return axis;
}

QAbstractAxis* horizontalAxis(QChart& chart, const FlatChart& data) {
    // Categories win where both kinds of axis are given. With neither the result is null, and
    // drawFlatChart puts no axis there.
    if (data.categories) {
        auto* axis = new QBarCategoryAxis(&chart);
        // The chart draws its axis labels as rich text; the names (a page's title from a
        // learner's file among them) show as they are written.
        QStringList names;
        for (const QString& name : *data.categories)
            names.append(name.toHtmlEscaped());
        axis->append(names);
        lookOfAxis(*axis, data);
        return axis;
    }
    return data.across ? valueAxis(chart, *data.across, data) : nullptr;
}

std::vector<QAbstractSeries*> addBars(QChart& chart, const FlatChart& data) {
    const FlatChart::ValueLabels& labels = data.valueLabels;
    // One QBarSeries holds a set per data series, which is what makes the bars of a category stand
    // side by side. The value at index i of a set belongs to the category at index i.
    auto* bars = new QBarSeries(&chart);
    for (const FlatChart::Series& one : data.series) {
        auto* set = new QBarSet(one.name);
        set->setColor(one.colour);
        set->setBorderColor(one.colour);
        if (labels.shown) {
            set->setLabelColor(labels.colour);
            set->setLabelFont(labels.font);
        }
        for (double value : one.values)
            set->append(value);
        // The bar series takes ownership of the set, as the chart does of the bar series in
        // addSeries.
        bars->append(set);
    }
    if (labels.shown) {
        bars->setLabelsVisible(true);
        if (!labels.format.isEmpty())
            bars->setLabelsFormat(labels.format);
        bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    }
    chart.addSeries(bars);
    return {bars};
}

// The labelled values of a series as invisible points that carry their labels, which may
// stand above the top of the plot.
QScatterSeries* labelPoints(QChart& chart, const FlatChart::Series& one, const FlatChart& data,
                            double firstX) {
    const FlatChart::ValueLabels& labels = data.valueLabels;
    auto* points = new QScatterSeries(&chart);
    // Both lengths are checked, so values beyond the end of `labelled` get no label. With values
    // 5, 8, 6, flags false, true, false and firstX 1, the single point stands at x 2, y 8, right
    // on the curve.
    for (std::size_t i = 0; i < one.values.size() && i < one.labelled.size(); ++i)
        if (one.labelled[i])
            points->append(firstX + static_cast<double>(i), one.values[i]);
    points->setMarkerSize(1);
    points->setColor(Qt::transparent);
    points->setBorderColor(Qt::transparent);
    points->setPointLabelsVisible(true);
    QString format = labels.format.isEmpty() ? QStringLiteral("@value") : labels.format;
    // Point labels know "@yPoint" and not "@value", the word used in the chart's data, so
    // "@value%" becomes "@yPoint%" here.
    points->setPointLabelsFormat(format.replace(QStringLiteral("@value"), QStringLiteral("@yPoint")));
    points->setPointLabelsColor(labels.colour);
    points->setPointLabelsFont(labels.font);
    points->setPointLabelsClipping(false);
    return points;
}

// Areas and lines: each series through its values from `firstX` on, its labels after it.
std::vector<QAbstractSeries*> addCurves(QChart& chart, const FlatChart& data, double firstX) {
    std::vector<QAbstractSeries*> added;
    for (const FlatChart::Series& one : data.series) {
        auto* line = new QLineSeries(&chart);
        for (std::size_t i = 0; i < one.values.size(); ++i)
            line->append(firstX + static_cast<double>(i), one.values[i]);
        QAbstractSeries* curve = line;
        if (data.kind == FlatChart::Kind::Area) {
            // The area does not own its line: as its child, the line goes with the area.
            auto* area = new QAreaSeries(line);
            line->setParent(area);
            area->setColor(one.colour);
            area->setBorderColor(one.colour);
            curve = area;
        } else {
            line->setColor(one.colour);
        }
        // The name is set on the curve that goes into the chart, which for an area is the area and
        // not its line, because the legend shows that one.
        curve->setName(one.name);
        chart.addSeries(curve);
        added.push_back(curve);
    }
    // The label points follow in a second pass, after all the curves have been added. They use the
    // same firstX as the curves, or the labels would stand beside their values.
    if (data.valueLabels.shown) {
        for (const FlatChart::Series& one : data.series) {
            QScatterSeries* points = labelPoints(chart, one, data, firstX);
            chart.addSeries(points);
            // The legend has markers for a series once it is in the chart, so they are hidden
            // after addSeries. Left visible, they would add a nameless entry for each series.
            for (QLegendMarker* marker : chart.legend()->markers(points))
                marker->setVisible(false);
            added.push_back(points);
        }
    }
    return added;
}

std::vector<QAbstractSeries*> addSeries(QChart& chart, const FlatChart& data) {
    // A chart without series draws none, not even an empty group of bars.
    if (data.series.empty())
        return {};
    // The last argument is the x of the first value. A category axis centres its categories on 0,
    // 1, 2, so areas start at 0; lines start at 1, which puts three values at 1, 2 and 3.
    switch (data.kind) {
        case FlatChart::Kind::Bars: return addBars(chart, data);
        case FlatChart::Kind::Area: return addCurves(chart, data, 0);
        case FlatChart::Kind::Lines: break;
    }
    return addCurves(chart, data, 1);
}

}  // namespace

void drawFlatChart(QChart& chart, const FlatChart& data) {
    clearChart(chart);
    applyLook(chart, data);
    // The series must be in the chart before the axes are attached, since attachAxis refuses a
    // series that belongs to no chart.
    const std::vector<QAbstractSeries*> drawn = addSeries(chart, data);
    QAbstractAxis* across = horizontalAxis(chart, data);
    QAbstractAxis* up = data.values ? valueAxis(chart, *data.values, data) : nullptr;
    for (const auto& [axis, side] : {std::pair{across, Qt::AlignBottom}, std::pair{up, Qt::AlignLeft}}) {
        if (axis == nullptr)
            continue;
        // The axis too has to be in the chart before attachAxis. A chart without series still gets
        // its axes; there is just nothing to attach.
        chart.addAxis(axis, side);
        for (QAbstractSeries* series : drawn)
            series->attachAxis(axis);
    }
}

}  // namespace platform
