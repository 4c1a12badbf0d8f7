/*
 * Connects the pronunciation windows to the separately loaded chart module: one function finds the
 * module, the others make a view and fill it, with a text label standing in where there is no
 * module.
 */
#include <QLabel>

#include "platform/runtime/programmodule.h"
#include "speech/logging.h"
#include "speech/pronunciation/loudnesschartmodule.h"

namespace speech {

LoudnessChartModule* programLoudnessCharts(QString* error) {
    return platform::programModuleOf<LoudnessChartModule>(
        LoudnessChartModuleName, "module of loudness charts", lcSpeech, LoudnessChartsUnavailable, error);
}

QWidget* makeLoudnessChart(QWidget* parent, const QString& name, const QRect& place) {
    return makeLoudnessChart(programLoudnessCharts(), parent, name, place);
}

// The label takes the same name, place and parent as the chart view would, so the caller can treat
// either as the same widget.
QWidget* makeLoudnessChart(LoudnessChartModule* module, QWidget* parent, const QString& name, const QRect& place) {
    if (module != nullptr)
        return module->createChartView(parent, name, place);
    auto* note = new QLabel(QStringLiteral("The chart cannot be drawn."), parent);
    note->setObjectName(name);
    note->setGeometry(place);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    return note;
}

// Asks for the program's module again, so `view` has to come from that module; without it the
// label stays as it is.
void showLoudnessChart(QWidget& view, int rowCount, const std::vector<LoudnessSeries>& series) {
    if (LoudnessChartModule* module = programLoudnessCharts())
        module->showSeries(view, rowCount, series);
}

}  // namespace speech
