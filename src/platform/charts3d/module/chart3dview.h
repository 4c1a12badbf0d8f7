#pragma once
#include "platform/charts3d/chart3d.h"

QT_BEGIN_NAMESPACE
class Q3DBars;
class Q3DSurface;
QT_END_NAMESPACE

// Draws a three-dimensional chart on Qt Data Visualization. Every call replaces what the
// graph showed before: series, axes, value labels and colours. The graphs are OpenGL windows:
// ask Chart3DSupport before making one.
namespace platform {

// Bars: the categories along the floor, the series one row each behind the other, named on
// the depth axis and coloured by series.
void drawBars3D(Q3DBars& graph, const Chart3D& chart);

// Areas: each series a band over its categories, raised to its values and filled down to the
// floor, in the series' colour.
void drawArea3D(Q3DSurface& graph, const Chart3D& chart);

}  // namespace platform
