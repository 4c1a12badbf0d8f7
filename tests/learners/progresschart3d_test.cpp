// The progress charts as the chart control draws them in depth: each kind's series, names and
// colours, its categories and values, the fixed or self-scaling value axis and the labels
// written over the values.
#include "learners/progress/progresschart3d.h"

#include <gtest/gtest.h>

using learners::ChartBar;
using learners::ChartKind;
using learners::ProgressChart;
using platform::Chart3D;

namespace {

// Sets only the kind and the bars and leaves every other field at its default, so each expectation
// below must follow from these two.
ProgressChart chart3D(ChartKind kind, std::vector<ChartBar> bars) {
    ProgressChart chart;
    chart.kind = kind;
    chart.bars = std::move(bars);
    return chart;
}

TEST(ProgressChart3D, EachKindWithItsSeriesValuesAndLabels) {
    const QColor green(0, 255, 0), red(255, 0, 0), yellow(255, 255, 0);
    struct Case {
        const char* what;
        ProgressChart chart;
        Chart3D::Shape shape;
        QStringList seriesNames;
        std::vector<QColor> colours;
        std::optional<Chart3D::ValueRange> range;
    };
    // The rows cover what could get lost on the way: a row with only unanswered questions, an
    // empty label, a chart without rows that still names and colours its three series, and a
    // percentage of 0 beside a unit that has no percentage.
    const Case cases[] = {
        {"answers, a row never answered among them",
         chart3D(ChartKind::Answers, {{"Page one", {3, 1, 0}}, {"Page two", {0, 0, 5}}, {"", {12, 0, 2}}}),
         Chart3D::Shape::Bars,
         {"Correct Answers", "Wrong Answers", "Not Answered"},
         {green, red, yellow},
         std::nullopt},
        {"answers without rows", chart3D(ChartKind::Answers, {}), Chart3D::Shape::Bars,
         {"Correct Answers", "Wrong Answers", "Not Answered"}, {green, red, yellow}, std::nullopt},
        {"listening", chart3D(ChartKind::Listening, {{"Unit  1", {40, 20}}, {"Unit  2", {0, 75}}}),
         Chart3D::Shape::Bars, {"Listened", "Not Listened"}, {green, red}, std::nullopt},
        {"progress, unit 6 without questions",
         chart3D(ChartKind::Progress,
                 {{"Unit 5", {75}}, {"Unit 6", {0}, false}, {"Unit 7", {0}}, {"Unit 8", {100}}}),
         Chart3D::Shape::Area, {}, {QColor(70, 150, 230)}, Chart3D::ValueRange{0, 100, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Chart3D drawn = learners::chart3DOf(c.chart);
        EXPECT_EQ(drawn.shape, c.shape);
        EXPECT_EQ(drawn.seriesNames, c.seriesNames);
        EXPECT_EQ(drawn.seriesColours, c.colours);
        EXPECT_EQ(drawn.valueRange, c.range);
        EXPECT_EQ(drawn.backdrop, QColor(32, 69, 110));
        EXPECT_EQ(drawn.valueLabelColour, QColor(Qt::white));
        EXPECT_TRUE(drawn.valueLabelFont.bold());
        EXPECT_EQ(drawn.valueLabelFont.pointSize(), 20);

        // These size checks are ASSERTs because the loops below index the drawn categories and
        // values by the source chart's rows; going on after a mismatch would read past the end.
        ASSERT_EQ(drawn.seriesCount(), c.chart.seriesCount());
        ASSERT_EQ(drawn.categories.size(), static_cast<qsizetype>(c.chart.bars.size()));
        // The labels are expected series by series, with all rows of series 0 first. In the first
        // case series 0 gives 3, 0 and 12 before series 1 begins, and the final comparison depends
        // on that order.
        std::vector<Chart3D::ValueLabel> expectedLabels;
        for (int s = 0; s < drawn.seriesCount(); ++s) {
            const std::vector<double>& values = drawn.values[static_cast<std::size_t>(s)];
            ASSERT_EQ(values.size(), c.chart.bars.size());
            for (std::size_t row = 0; row < c.chart.bars.size(); ++row) {
                const ChartBar& bar = c.chart.bars[row];
                // Labels pass through unchanged, the empty one and the two spaces in "Unit  1"
                // included.
                EXPECT_EQ(drawn.categories[static_cast<qsizetype>(row)], bar.label);
                // A unit without a percentage lies on the floor and is not labelled.
                const qint64 value = bar.hasValue ? bar.values[static_cast<std::size_t>(s)] : 0;
                EXPECT_EQ(values[row], static_cast<double>(value));
                // Having no value is not the same as a value of 0. The progress case expects
                // "75%", "0%" and "100%" at rows 0, 2 and 3: Unit 6 is skipped, but the rows after
                // it keep their index.
                if (!bar.hasValue)
                    continue;
                const QString text = c.chart.kind == ChartKind::Progress ? QString::number(value) + "%"
                                                                         : QString::number(value);
                expectedLabels.push_back({s, static_cast<int>(row), static_cast<double>(value), text});
            }
        }
        // Comparing the whole list also catches a label too many. For the chart without rows the
        // inner loop never runs, so no label may be drawn.
        EXPECT_EQ(drawn.valueLabels, expectedLabels);
    }
}

}  // namespace
