#pragma once
// The chart that a view of the program's module of flat charts shows, for the test programs
// that link Qt Charts to look into what was drawn.
#include <QChart>
#include <QChartView>

namespace testsupport {

// The chart of a chart view (QChartView); null for any other widget, such as the note that a
// chart cannot be drawn.
inline QChart* chartOf(QWidget* view) {
    auto* chartView = qobject_cast<QChartView*>(view);
    return chartView != nullptr ? chartView->chart() : nullptr;
}

}  // namespace testsupport
