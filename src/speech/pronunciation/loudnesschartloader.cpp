#include <QLabel>

#include "platform/runtime/programmodule.h"
#include "speech/logging.h"
#include "speech/pronunciation/loudnesschartmodule.h"

namespace speech {

LoudnessChartModule* programLoudnessCharts() {
    static LoudnessChartModule* const module = [] {
        QString error;
        auto* loaded = platform::loadProgramModuleOf<LoudnessChartModule>(
            QString::fromLatin1(LoudnessChartModuleName), "module of loudness charts", error);
        if (loaded == nullptr)
            qCWarning(lcSpeech).noquote() << "The loudness charts cannot be drawn: their module is not available:"
                                          << error;
        return loaded;
    }();
    return module;
}

QWidget* makeLoudnessChart(QWidget* parent, const QString& name, const QRect& place) {
    return makeLoudnessChart(programLoudnessCharts(), parent, name, place);
}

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

void showLoudnessChart(QWidget& view, int rowCount, const std::vector<LoudnessSeries>& series) {
    if (LoudnessChartModule* module = programLoudnessCharts())
        module->showSeries(view, rowCount, series);
}

}  // namespace speech
