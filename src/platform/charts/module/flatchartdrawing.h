#pragma once
#include "platform/charts/flatchart.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

// Draws a flat chart on Qt Charts, inside the module of flatchartmodule.h.
namespace platform {

// Every call replaces the series, the axes, the title and the legend's place that the chart
// showed before; a colour the chart leaves out stays as the chart has it.
void drawFlatChart(QChart& chart, const FlatChart& data);

}  // namespace platform
