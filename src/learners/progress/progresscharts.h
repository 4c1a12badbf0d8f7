#pragma once
#include <QColor>

#include "learners/progress/progressmodel.h"
#include "platform/charts/flatchart.h"

namespace platform {
class FlatChartModule;
}

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// The progress window's flat charts: what they show and how they look, as data that the
// program's chart module draws (platform/charts/flatchartmodule.h), and the views it draws on.
namespace learners {

// The large chart `MSChart1`: on the backdrop colour, one bar group per row with the values as
// white bold data labels standing above their bars, the value axis scaled to the values with
// room for them (`SetBarTexts`); the progress chart as an area over its rows with the
// percentages as labels above its points (only the rows that have one) and the value axis fixed
// at 0 to 100 in 4 divisions. Grid lines in a shade of the backdrop, words in white.
platform::FlatChart largeFlatChart(const ProgressChart& chart);

// The small chart `MSChart2`: its one row of two or three values as bars in the series colours
// on the backdrop, without legend or categories; nothing when the row is empty.
platform::FlatChart smallFlatChart(const ProgressChart& chart);

// A chart view of the module (by default the program's) in `parent`, on `backdrop` until its
// first chart; without a module, a note in its place that says the chart cannot be drawn.
QWidget* makeProgressChartView(QWidget* parent, const QColor& backdrop);
QWidget* makeProgressChartView(platform::FlatChartModule* module, QWidget* parent, const QColor& backdrop);
// Draws the chart on such a view; nothing where the program's module does not load.
void drawProgressChart(QWidget& view, const platform::FlatChart& chart);

// What the windows say before the reason where the module does not load.
inline constexpr const char* ProgressChartsUnavailable =
    "The progress charts cannot be drawn: their module is not available:";

}  // namespace learners
