#pragma once
#include "learners/progress/progressmodel.h"
#include "platform/charts3d/chart3d.h"

// A progress chart as the chart control draws it in depth: the answer and listening charts as
// bars, one row of bars per series in the series' colour, the progress chart as an area over
// the units fixed at 0 to 100 percent in 4 divisions. Every value is written over its bar or
// point in white (the progress chart's as a percentage, where a unit has one).
namespace learners {

platform::Chart3D chart3DOf(const ProgressChart& chart);

}  // namespace learners
