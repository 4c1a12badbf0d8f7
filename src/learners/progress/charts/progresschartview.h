#pragma once
#include <QStringList>

#include "learners/progress/chartlook.h"
#include "learners/progress/progressmodel.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

// Draws the progress charts flat on Qt Charts: bars for the answer and listening charts, an
// area for the progress chart. The window draws them so where they are flat (a view just
// opened) and where the machine draws nothing in depth.
namespace learners {

// The large chart `MSChart1`: on the backdrop colour, one bar group per row with the values as
// white bold data labels standing above their bars, the value axis scaled to the values with
// room for them (`SetBarTexts`); the progress chart as an area over its rows with the
// percentages as labels above its points and the value axis fixed at 0 to 100 in 4 divisions.
// Whatever the chart showed before is removed.
void presentLargeChart(QChart& chart, const ProgressChart& data);

// The small chart `MSChart2`: its one row of two or three values as bars in the series
// colours; nothing when the row is empty.
void presentSmallChart(QChart& chart, const ProgressChart& data);

}  // namespace learners
