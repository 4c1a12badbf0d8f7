// The large chart where nothing can be drawn in depth: every chart type is drawn flat, and a
// view just opened is drawn flat without asking the machine at all.
#include "learners/progress/largechartview.h"

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>

#include "learners/progress/progresscharts.h"
#include "platform/charts/flatchartmodule.h"
#include "platform/charts3d/chart3dsupport.h"
#include "support/chartviews.h"

using learners::ChartKind;
using learners::ChartType;

namespace {

TEST(LargeChartView, DrawsFlatWhereNothingIsDrawnInDepth) {
    learners::ProgressChart answers;
    answers.kind = ChartKind::Answers;
    answers.bars = {{"Page one", {3, 1, 0}}};
    learners::ProgressChart progress;
    progress.kind = ChartKind::Progress;
    progress.bars = {{"Unit 1", {75}}, {"Unit 2", {0}, false}, {"Unit 3", {10}}, {"Unit 4", {0}}};
    struct Case {
        const char* what;
        const learners::ProgressChart& chart;
        ChartType type;
        int probes;  // times the machine is asked for OpenGL
        bool area;   // drawn as an area rather than bars
    };
    const Case cases[] = {
        {"answers in depth", answers, ChartType::Bars3D, 1, false},
        {"a view just opened", answers, ChartType::Bars2D, 0, false},
        {"progress in depth", progress, ChartType::Area3D, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int probes = 0;
        platform::Chart3DSupport support({QStringLiteral("xcb"),
                                          [&] {
                                              ++probes;
                                              return false;
                                          },
                                          {}});
        learners::LargeChartView view(support);
        view.present(c.chart, c.type);
        EXPECT_EQ(probes, c.probes);
        EXPECT_EQ(view.bars3D(), nullptr);
        EXPECT_EQ(view.area3D(), nullptr);
        auto* shown = qobject_cast<QChartView*>(view.shown());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, view.flatView());
        const QList<QAbstractSeries*> series = shown->chart()->series();
        ASSERT_FALSE(series.isEmpty());
        EXPECT_EQ(qobject_cast<QAreaSeries*>(series.front()) != nullptr, c.area);
        EXPECT_EQ(qobject_cast<QBarSeries*>(series.front()) != nullptr, !c.area);
    }
}

}  // namespace

// The flat charts come from the program's module in the program folder (on the test programs'
// library path); without a module, the window shows in the chart's place that it cannot be
// drawn.
TEST(ProgressChartsModule, ViewFromTheModuleOrANoteWithoutIt) {
    platform::FlatChartModule* module = platform::programFlatCharts();
    ASSERT_NE(module, nullptr);
    QWidget window;
    QWidget* view = learners::makeProgressChartView(module, &window, Qt::darkBlue);
    ASSERT_NE(qobject_cast<QChartView*>(view), nullptr);
    EXPECT_EQ(testsupport::chartOf(view)->backgroundBrush().color(), QColor(Qt::darkBlue));

    QWidget* note = learners::makeProgressChartView(nullptr, &window, Qt::darkBlue);
    ASSERT_NE(qobject_cast<QLabel*>(note), nullptr);
    EXPECT_EQ(note->parentWidget(), &window);
    EXPECT_EQ(qobject_cast<QLabel*>(note)->text(), QStringLiteral("The chart cannot be drawn."));
}
