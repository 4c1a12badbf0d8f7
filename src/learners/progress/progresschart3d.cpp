/*
 * Turns a ProgressChart into the data that a graph in depth is drawn from: look and axis first,
 * then the categories, then for each series its colour, its values and their labels.
 */
#include "learners/progress/progresschart3d.h"

#include "learners/progress/chartlook.h"

namespace learners {

platform::Chart3D chart3DOf(const ProgressChart& chart) {
    platform::Chart3D drawn;
    const bool progress = chart.kind == ChartKind::Progress;
    drawn.shape = progress ? platform::Chart3D::Shape::Area : platform::Chart3D::Shape::Bars;
    drawn.seriesNames = seriesNames(chart.kind);
    drawn.backdrop = chartBackdrop();
    drawn.gridLines = chartGridLine();
    drawn.valueLabelFont = dataLabelFont();
    drawn.valueLabelColour = Qt::white;
    if (progress)
        drawn.valueRange = platform::Chart3D::ValueRange{0, 100, 4};
    for (const ChartBar& bar : chart.bars)
        drawn.categories << bar.label;
    for (int s = 0; s < chart.seriesCount(); ++s) {
        drawn.seriesColours.push_back(progress ? progressAreaColourInDepth() : seriesColour(s));
        std::vector<double>& values = drawn.values.emplace_back();
        for (int row = 0; row < static_cast<int>(chart.bars.size()); ++row) {
            const ChartBar& bar = chart.bars[static_cast<std::size_t>(row)];
            // A row without a value still adds a 0, so that each series holds one value per
            // category and later rows keep their places; it gets no label. Progress values 50,
            // none, 80 become 50, 0, 80 with labels on rows 0 and 2.
            const qint64 value = bar.hasValue ? bar.values.at(static_cast<std::size_t>(s)) : 0;
            values.push_back(static_cast<double>(value));
            if (!bar.hasValue)
                continue;
            const QString text = progress ? QStringLiteral("%1%").arg(value) : QString::number(value);
            drawn.valueLabels.push_back({s, row, static_cast<double>(value), text});
        }
    }
    return drawn;
}

}  // namespace learners
