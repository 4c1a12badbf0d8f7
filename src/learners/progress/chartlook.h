#pragma once
#include <QColor>
#include <QFont>
#include <QStringList>

#include "learners/progress/progressmodel.h"

// How the progress charts look, flat or in depth: the series' names and colours, the
// backdrop and the values' font.
namespace learners {

// The series names of a chart of that kind: "Correct Answers", "Wrong Answers", "Not Answered";
// "Listened", "Not Listened"; none for the progress chart.
QStringList seriesNames(ChartKind kind);

// The series colours (`SetColumnColor`): green, red, yellow.
QColor seriesColour(int series);

// The backdrop of both charts.
QColor chartBackdrop();

// Grid lines run behind the white values: a shade of the backdrop, not a light grey.
QColor chartGridLine();

// The progress chart's area: dark enough for a white percentage that runs over it beside its
// point.
QColor progressAreaColour();
// The same area drawn in depth, lighter: its faces turned from the light darken it.
QColor progressAreaColourInDepth();

// The values over the bars and points: size 20, bold (drawn white).
QFont dataLabelFont();

}  // namespace learners
