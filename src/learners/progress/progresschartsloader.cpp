/*
 * Fetches the module of progress charts through programModuleOf() and makes the chart views from
 * it, with a plain label as the fallback.
 */
#include <QLabel>

#include "learners/logging.h"
#include "learners/progress/progresscharts.h"
#include "platform/runtime/programmodule.h"

namespace learners {

ProgressChartsModule* programProgressCharts(QString* error) {
    return platform::programModuleOf<ProgressChartsModule>(
        ProgressChartsModuleName, "module of progress charts", lcLearners, ProgressChartsUnavailable, error);
}

QWidget* makeProgressChartView(QWidget* parent, const QColor& backdrop) {
    return makeProgressChartView(programProgressCharts(), parent, backdrop);
}

QWidget* makeProgressChartView(ProgressChartsModule* module, QWidget* parent, const QColor& backdrop) {
    // A null module is an ordinary input: the caller still gets a widget that it can put into a
    // layout.
    if (module != nullptr)
        return module->createChartView(parent, backdrop);
    auto* note = new QLabel(QStringLiteral("The chart cannot be drawn."), parent);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    return note;
}

}  // namespace learners
