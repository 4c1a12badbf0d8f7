#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/charts/flatchart.h"

namespace platform {
class FlatChartModule;
}

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// The pronunciation windows' loudness charts: what they show, as data that the program's chart
// module draws (platform/charts/flatchartmodule.h), and the views it draws on.
namespace speech {

// One drawn series of a loudness chart: its rows from row 1 on.
struct LoudnessSeries {
    QString name;
    QColor colour;
    std::vector<double> rows;
};

// The step between two ticks of an axis over `span` whole units: 1, 2 or 5 times a power of
// ten, the smallest that needs no more than `maxSteps` steps (at least 1, so that no two ticks
// share a whole-number label).
int wholeTickInterval(double span, int maxSteps);

// The series (one line each; an empty one has no points) over the rows 1 ... rowCount (at least
// 2), the legend below. Both axes are labelled in whole numbers, each label once; the loudness
// axis rises to the tick over the highest value.
platform::FlatChart loudnessFlatChart(int rowCount, const std::vector<LoudnessSeries>& series);

// A chart view of the module (by default the program's) at `place` in `parent`; without a
// module, a note in its place that says the chart cannot be drawn.
QWidget* makeLoudnessChart(QWidget* parent, const QString& name, const QRect& place);
QWidget* makeLoudnessChart(platform::FlatChartModule* module, QWidget* parent, const QString& name,
                           const QRect& place);
// Shows the series on such a view; nothing where the program's module does not load.
void showLoudnessChart(QWidget& view, int rowCount, const std::vector<LoudnessSeries>& series);

// What the windows say before the reason where the module does not load.
inline constexpr const char* LoudnessChartsUnavailable =
    "The loudness charts cannot be drawn: their module is not available:";

}  // namespace speech
