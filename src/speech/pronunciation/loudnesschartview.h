#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <vector>

class QChartView;
class QWidget;

namespace speech {

// One drawn series of a loudness chart: its rows from row 1 on.
struct LoudnessSeries {
    QString name;
    QColor colour;
    std::vector<double> rows;
};

// A chart view of line series over the rows 1 … rowCount, at `place` in `parent`.
QChartView* makeLoudnessChartView(QWidget* parent, const QString& name, const QRect& place);
// Shows the series (one line each; an empty one has no points) over `rowCount` rows.
void showLoudnessSeries(QChartView& view, int rowCount, const std::vector<LoudnessSeries>& series);

}  // namespace speech
