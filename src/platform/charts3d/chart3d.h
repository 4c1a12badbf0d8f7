#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A three-dimensional chart as data: what the chart control is asked to draw, without any
// drawing. The series stand one behind the other in depth, each in its own colour; the
// categories run along the floor. Tests read a chart here; the module of chart3dmodule.h draws it.
namespace platform {

struct Chart3D {
    enum class Shape {
        Bars,  // one bar per category and series
        Area,  // one area per series over its categories, extruded in depth
    };
    // The fixed range of the value axis, with its number of segments.
    struct ValueRange {
        double minimum = 0;
        double maximum = 0;
        int segments = 0;
        bool operator==(const ValueRange&) const = default;
    };
    // The text shown over one value, where it stands.
    struct ValueLabel {
        int series = 0;
        int category = 0;
        double value = 0;
        QString text;
        bool operator==(const ValueLabel&) const = default;
    };

    Shape shape = Shape::Bars;
    QStringList seriesNames;
    std::vector<QColor> seriesColours;  // one per series
    QStringList categories;
    std::vector<std::vector<double>> values;  // values[series][category]
    // Empty: the axis scales itself to the values, with room above the highest for its label.
    std::optional<ValueRange> valueRange;
    std::vector<ValueLabel> valueLabels;
    QFont valueLabelFont;
    QColor valueLabelColour = Qt::white;
    // The colour around and behind the chart, and of its grid lines.
    QColor backdrop;
    QColor gridLines;

    int seriesCount() const { return static_cast<int>(values.size()); }
};

}  // namespace platform
