#pragma once
#include <QRect>
#include <QString>
#include <vector>

#include "speech/pronunciation/loudnesschartmodule.h"

class QChartView;
class QWidget;

// The loudness charts on Qt Charts, inside their module (loudnesschartmodule.h).

namespace speech {

// The step between two ticks of an axis over `span` whole units: 1, 2 or 5 times a power of
// ten, the smallest that needs no more than `maxSteps` steps (at least 1, so that no two ticks
// share a whole-number label).
int wholeTickInterval(double span, int maxSteps);

// A chart view of line series over the rows 1 … rowCount, at `place` in `parent`.
QChartView* makeLoudnessChartView(QWidget* parent, const QString& name, const QRect& place);
// Shows the series (one line each; an empty one has no points) over `rowCount` rows. Both axes
// are labelled in whole numbers, each label once.
void showLoudnessSeries(QChartView& view, int rowCount, const std::vector<LoudnessSeries>& series);

}  // namespace speech
