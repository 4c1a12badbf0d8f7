#include <QLabel>

#include "learners/logging.h"
#include "learners/progress/progresscharts.h"
#include "platform/runtime/programmodule.h"

namespace learners {

ProgressChartsModule* programProgressCharts() {
    static ProgressChartsModule* const module = [] {
        QString error;
        auto* loaded = platform::loadProgramModuleOf<ProgressChartsModule>(
            QString::fromLatin1(ProgressChartsModuleName), "module of progress charts", error);
        if (loaded == nullptr)
            qCWarning(lcLearners).noquote() << "The progress charts cannot be drawn: their module is not available:"
                                            << error;
        return loaded;
    }();
    return module;
}

QWidget* makeProgressChartView(QWidget* parent, const QColor& backdrop) {
    return makeProgressChartView(programProgressCharts(), parent, backdrop);
}

QWidget* makeProgressChartView(ProgressChartsModule* module, QWidget* parent, const QColor& backdrop) {
    if (module != nullptr)
        return module->createChartView(parent, backdrop);
    auto* note = new QLabel(QStringLiteral("The chart cannot be drawn."), parent);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    return note;
}

}  // namespace learners
