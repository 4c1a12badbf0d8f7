#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A flat chart as data: what the chart control is asked to draw, without any drawing. The
// caller says what the chart shows and how it looks; the module of flatchartmodule.h draws it.
// Tests read a chart here.
namespace platform {

struct FlatChart {
    enum class Kind {
        Bars,   // per category a group of bars, one of each series
        Area,   // each series an area over the categories, from the floor up to its values
        Lines,  // each series a line through its values, at 1, 2, 3 ... of the horizontal axis
    };
    struct Series {
        QString name;   // in the legend
        QColor colour;  // of its bars, area or line and of their borders
        std::vector<double> values;
        // Areas and lines: which values are written over their points (none when empty). Bars
        // write every value where the chart's values are written.
        std::vector<bool> labelled;
        bool operator==(const Series&) const = default;
    };
    // An axis of values.
    struct ValueAxis {
        double minimum = 0;
        double maximum = 1;
        // A tick every `tickInterval` from the minimum, where it is above 0; else `tickCount`
        // ticks spread over the range, where it is 2 or more; else the axis's own ticks.
        double tickInterval = 0;
        int tickCount = 0;
        // The range widened to round numbers of its ticks.
        bool niceNumbers = false;
        // As printf writes a number ("%d"); empty: the axis's own.
        QString labelFormat;
        bool operator==(const ValueAxis&) const = default;
    };
    // The values written over their bars or points.
    struct ValueLabels {
        bool shown = false;
        // "@value" stands for the value ("@value%"); empty: the value alone.
        QString format;
        QFont font;
        QColor colour = Qt::white;
        bool operator==(const ValueLabels&) const = default;
    };

    Kind kind = Kind::Bars;
    QString title;  // above the chart; none when empty
    std::vector<Series> series;
    // The horizontal axis. Bars and areas: the categories' names, in the order of the values;
    // lines: an axis of values. None of either: no axis there.
    std::optional<QStringList> categories;
    std::optional<ValueAxis> across;
    // The vertical axis, on the left. None: no axis there.
    std::optional<ValueAxis> values;
    ValueLabels valueLabels;
    // Where the legend stands (Qt::AlignTop, AlignBottom, AlignLeft or AlignRight).
    bool legendShown = true;
    Qt::Alignment legendPlace = Qt::AlignTop;
    // The colours around and behind the chart, of its words (the title's, the legend's and the
    // axes' labels) and of its grid lines. None: as the view has them, the chart's own until a
    // colour is given.
    std::optional<QColor> backdrop;
    std::optional<QColor> textColour;
    std::optional<QColor> gridLines;

    bool operator==(const FlatChart&) const = default;
};

}  // namespace platform
