// The flat charts as the module draws them: drawn one after another on one chart, each chart
// holds what its data says and nothing of the one before, every series on every axis; and the
// program's module makes its views and draws on them.
#include "platform/charts/module/flatchartdrawing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "platform/charts/flatchartmodule.h"
#include "support/shownnames.h"

namespace {

using platform::FlatChart;

FlatChart::ValueAxis axisOf(double minimum, double maximum) {
    FlatChart::ValueAxis axis;
    axis.minimum = minimum;
    axis.maximum = maximum;
    return axis;
}

FlatChart barsChart() {
    FlatChart chart;
    chart.kind = FlatChart::Kind::Bars;
    chart.series = {{QStringLiteral("Correct"), Qt::green, {5, 1}, {}},
                    {QStringLiteral("Wrong"), Qt::red, {0, 4}, {}},
                    {QStringLiteral("Not answered"), Qt::yellow, {3, 4}, {}}};
    chart.categories = QStringList{QStringLiteral("Unit 1"), QStringLiteral("Unit 2")};
    chart.values = axisOf(0, 6);
    chart.values->niceNumbers = true;
    chart.valueLabels.shown = true;
    chart.backdrop = QColor(32, 69, 110);
    chart.textColour = QColor(Qt::white);
    chart.gridLines = QColor(80, 110, 150);
    return chart;
}

FlatChart areaChart() {
    FlatChart chart;
    chart.kind = FlatChart::Kind::Area;
    chart.series = {{QStringLiteral("Progress"), Qt::blue, {75, 0, 10, 0}, {true, false, true, true}}};
    chart.categories = QStringList{"Unit 1", "Unit 2", "Unit 3", "Unit 4"};
    chart.values = axisOf(0, 100);
    chart.values->tickCount = 5;
    chart.valueLabels = {true, QStringLiteral("@value%"), QFont(), Qt::white};
    chart.legendShown = false;
    return chart;
}

FlatChart linesChart() {
    FlatChart chart;
    chart.kind = FlatChart::Kind::Lines;
    chart.series = {{QStringLiteral("Model"), Qt::darkGreen, {0, 900, 400, 0}, {}},
                    {QStringLiteral("My voice"), Qt::blue, {}, {}}};
    chart.across = axisOf(1, 4);
    chart.across->tickInterval = 1;
    chart.across->labelFormat = QStringLiteral("%d");
    chart.values = axisOf(0, 1000);
    chart.values->tickInterval = 200;
    chart.values->labelFormat = QStringLiteral("%d");
    chart.legendPlace = Qt::AlignBottom;
    return chart;
}

// The points of the chart's series of that type, series by series.
template <typename Series>
QList<QList<QPointF>> pointsOf(const QChart& chart) {
    QList<QList<QPointF>> points;
    for (QAbstractSeries* series : chart.series())
        if (auto* typed = qobject_cast<Series*>(series))
            points << typed->points();
    return points;
}

TEST(FlatChartDrawing, EachChartHoldsItsDataAndNothingOfTheOneBefore) {
    QChart chart;
    const QColor backdrop(32, 69, 110);

    // Bars: one group per category, a set per series in its colour, the values written above.
    platform::drawFlatChart(chart, barsChart());
    ASSERT_EQ(chart.series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(chart.series()[0]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 3);
    EXPECT_EQ(bars->barSets()[1]->label(), QStringLiteral("Wrong"));
    EXPECT_EQ(bars->barSets()[1]->color(), QColor(Qt::red));
    EXPECT_EQ(bars->barSets()[2]->at(1), 4);
    EXPECT_TRUE(bars->isLabelsVisible());
    EXPECT_EQ(chart.backgroundBrush().color(), backdrop);
    EXPECT_EQ(chart.legend()->labelColor(), QColor(Qt::white));
    auto* categories = qobject_cast<QBarCategoryAxis*>(chart.axes(Qt::Horizontal).value(0));
    ASSERT_NE(categories, nullptr);
    EXPECT_EQ(categories->categories(), barsChart().categories.value());
    EXPECT_EQ(categories->labelsColor(), QColor(Qt::white));

    // An area: its labels only over the values that have one, as percentages, the points that
    // carry them kept out of the legend.
    platform::drawFlatChart(chart, areaChart());
    ASSERT_EQ(chart.series().size(), 2);
    ASSERT_NE(qobject_cast<QAreaSeries*>(chart.series()[0]), nullptr);
    EXPECT_EQ(qobject_cast<QAreaSeries*>(chart.series()[0])->upperSeries()->count(), 4);
    EXPECT_EQ(pointsOf<QScatterSeries>(chart),
              (QList<QList<QPointF>>{{QPointF(0, 75), QPointF(2, 10), QPointF(3, 0)}}));
    auto* labels = qobject_cast<QScatterSeries*>(chart.series()[1]);
    EXPECT_EQ(labels->pointLabelsFormat(), QStringLiteral("@yPoint%"));
    EXPECT_FALSE(chart.legend()->markers(labels).value(0)->isVisible());
    EXPECT_FALSE(chart.legend()->isVisible());
    EXPECT_EQ(qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).value(0))->tickCount(), 5);
    // A colour the chart leaves out stays as it was.
    EXPECT_EQ(chart.backgroundBrush().color(), backdrop);

    // Lines: from 1 on, an empty series without points, whole-number ticks on both axes.
    platform::drawFlatChart(chart, linesChart());
    EXPECT_EQ(pointsOf<QLineSeries>(chart),
              (QList<QList<QPointF>>{{QPointF(1, 0), QPointF(2, 900), QPointF(3, 400), QPointF(4, 0)}, {}}));
    EXPECT_EQ(chart.series().size(), 2);
    EXPECT_TRUE(chart.legend()->isVisible());
    EXPECT_EQ(chart.legend()->alignment(), Qt::AlignBottom);
    for (QAbstractAxis* abstract : chart.axes()) {
        auto* axis = qobject_cast<QValueAxis*>(abstract);
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(axis->tickAnchor(), axis->min());
        EXPECT_EQ(axis->labelFormat(), QStringLiteral("%d"));
    }
    EXPECT_EQ(qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).value(0))->tickInterval(), 200);

    // Nothing: no series, not even an empty group of bars, and no axis.
    platform::drawFlatChart(chart, FlatChart{});
    EXPECT_TRUE(chart.series().isEmpty());
    EXPECT_TRUE(chart.axes().isEmpty());
}

// Whatever was drawn, one axis along the bottom and one on the left at most, and every series
// on each of them.
TEST(FlatChartDrawing, EverySeriesStandsOnEveryAxis) {
    QChart chart;
    for (const FlatChart& data : {barsChart(), areaChart(), linesChart(), barsChart()}) {
        platform::drawFlatChart(chart, data);
        SCOPED_TRACE(static_cast<int>(data.kind));
        EXPECT_EQ(chart.axes(Qt::Horizontal).size(), 1);
        EXPECT_EQ(chart.axes(Qt::Vertical).size(), 1);
        for (QAbstractSeries* series : chart.series())
            EXPECT_EQ(series->attachedAxes().size(), 2);
    }
}

// The program's module (in the program folder, on the test programs' library path) makes chart
// views that show the chart they were made with, and draws on them.
TEST(FlatChartModule, MakesViewsAndDrawsOnThem) {
    platform::FlatChartModule* module = platform::programFlatCharts();
    ASSERT_NE(module, nullptr);
    FlatChart first;
    first.backdrop = QColor(Qt::darkBlue);
    first.legendPlace = Qt::AlignBottom;
    QWidget window;
    QWidget* view = module->createView(&window, first);
    EXPECT_EQ(view->parentWidget(), &window);
    auto* chartView = qobject_cast<QChartView*>(view);
    ASSERT_NE(chartView, nullptr);
    EXPECT_TRUE(chartView->renderHints().testFlag(QPainter::Antialiasing));
    EXPECT_EQ(chartView->chart()->backgroundRoundness(), 0);
    EXPECT_EQ(chartView->chart()->backgroundBrush().color(), QColor(Qt::darkBlue));
    EXPECT_EQ(chartView->chart()->legend()->alignment(), Qt::AlignBottom);
    EXPECT_TRUE(chartView->chart()->series().isEmpty());
    module->draw(*view, linesChart());
    EXPECT_EQ(chartView->chart()->series().size(), 2);
}

}  // namespace

// The chart draws its axis labels as rich text: names with markup or an ampersand (a page's
// title from a crafted file) show as they are written.
TEST(FlatChartDrawing, CategoryNamesShowAsTheyAreWritten) {
    FlatChart data = barsChart();
    const QStringList names{testsupport::MarkupName, QStringLiteral("Tom & Jerry")};
    data.categories = names;
    QChartView view;
    view.resize(600, 400);
    platform::drawFlatChart(*view.chart(), data);
    view.show();
    QApplication::processEvents();
    QStringList shown;
    for (const QGraphicsItem* item : view.scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            shown.append(text->toPlainText());
    }
    for (const QString& name : names)
        EXPECT_TRUE(shown.contains(name)) << name.toStdString() << " among " << shown.join(u'|').toStdString();
}
