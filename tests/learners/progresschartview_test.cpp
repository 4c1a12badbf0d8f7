// The values the progress charts write in white read: every pixel that a value's label
// changes has behind it (the same chart drawn without the labels) a colour that white meets
// with the contrast ratio for body text. Answer charts with bars of all three colours side by
// side and of many heights, a listening chart, and progress charts with a full and an empty
// unit, drawn at the size of the progress window's large chart.
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QScatterSeries>

#include "learners/progress/progresscharts.h"
#include "platform/charts/module/flatchartdrawing.h"
#include "support/contrast.h"

namespace {

using learners::ChartBar;
using learners::ChartKind;
using learners::ProgressChart;

constexpr QSize kLargeChart(789, 597);

ProgressChart unitRowsChart(ChartKind kind, const std::vector<std::vector<qint64>>& rows) {
    ProgressChart chart;
    chart.kind = kind;
    for (std::size_t r = 0; r < rows.size(); ++r)
        chart.bars.push_back({QStringLiteral("Unit %1").arg(r + 1), rows[r], true});
    return chart;
}

void showLabels(QChart& chart, bool shown) {
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
            bars->setLabelsVisible(shown);
        else if (auto* points = qobject_cast<QScatterSeries*>(series))
            points->setPointLabelsVisible(shown);
    }
}

QImage drawn(QChartView& view) {
    QApplication::processEvents();
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ProgressChartView, TheValuesReadOnWhatIsBehindThem) {
    struct Case {
        const char* what;
        ProgressChart chart;
    };
    const Case cases[] = {
        {"answers", unitRowsChart(ChartKind::Answers, {{5, 0, 3}, {1, 4, 4}, {8, 8, 8}, {0, 2, 7}})},
        {"one answer row", unitRowsChart(ChartKind::Answers, {{0, 0, 5}, {0, 0, 3}})},
        {"listening", unitRowsChart(ChartKind::Listening, {{40, 20}, {12, 60}, {75, 0}})},
        {"progress", unitRowsChart(ChartKind::Progress, {{100}, {0}, {55}, {75}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QChartView view;
        view.setRenderHint(QPainter::Antialiasing);
        view.resize(kLargeChart);
        platform::drawFlatChart(*view.chart(), learners::largeFlatChart(c.chart));
        view.show();
        const QImage withLabels = drawn(view);
        showLabels(*view.chart(), false);
        const QImage behind = drawn(view);
        ASSERT_EQ(withLabels.size(), behind.size());
        int labelPixels = 0;
        double lowest = 21.0;
        for (int y = 0; y < behind.height(); ++y)
            for (int x = 0; x < behind.width(); ++x)
                if (withLabels.pixel(x, y) != behind.pixel(x, y)) {
                    ++labelPixels;
                    lowest =
                        std::min(lowest, testsupport::contrastRatio(Qt::white, QColor(behind.pixel(x, y))));
                }
        EXPECT_GT(labelPixels, 0);
        EXPECT_GE(lowest, testsupport::ReadableTextContrast);
    }
}

}  // namespace
