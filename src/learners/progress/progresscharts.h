#pragma once
#include <QColor>
#include <QString>
#include <QtPlugin>

#include "learners/progress/progressmodel.h"

QT_BEGIN_NAMESPACE
class QChart;
class QWidget;
QT_END_NAMESPACE

// The progress window's flat charts are drawn on Qt Charts, whose library would load with every
// start of the program though most runs never open the window. They live in a module of their
// own (cp_progresscharts in the program folder), loaded the first time a chart view is made;
// this header is all that the rest of the program sees of it.
namespace learners {

class ProgressChartsModule {
public:
    virtual ~ProgressChartsModule() = default;

    // A new chart view (a QChartView) in `parent`, antialiased, with square corners, on
    // `backdrop` until its first chart.
    virtual QWidget* createChartView(QWidget* parent, const QColor& backdrop) = 0;
    // The chart of a view this module made.
    virtual QChart* chartOf(QWidget& view) = 0;

    // Draw on a view this module made (charts/progresschartview.h).
    virtual void presentLarge(QWidget& view, const ProgressChart& data) = 0;
    virtual void presentSmall(QWidget& view, const ProgressChart& data) = 0;
};

// The program's module, loaded on the first call and kept for the process; null when it does
// not load, which the log then says, with the reason, once, and `error`, when asked for, at
// every call.
ProgressChartsModule* programProgressCharts(QString* error = nullptr);

// A chart view of the module (by default the program's) in `parent`; without a module, a note in
// its place that says the chart cannot be drawn.
QWidget* makeProgressChartView(QWidget* parent, const QColor& backdrop);
QWidget* makeProgressChartView(ProgressChartsModule* module, QWidget* parent, const QColor& backdrop);

inline constexpr const char* ProgressChartsModuleName = "cp_progresscharts";
// What the log and the windows say before the reason where the module does not load.
inline constexpr const char* ProgressChartsUnavailable =
    "The progress charts cannot be drawn: their module is not available:";

}  // namespace learners

#define COURSEPLAYER_PROGRESS_CHARTS_MODULE_IID "courseplayer.learners.ProgressChartsModule/1"
Q_DECLARE_INTERFACE(learners::ProgressChartsModule, COURSEPLAYER_PROGRESS_CHARTS_MODULE_IID)
