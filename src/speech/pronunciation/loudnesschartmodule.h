#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <QtPlugin>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QWidget;
QT_END_NAMESPACE

// The pronunciation windows' loudness charts are drawn on Qt Charts, whose library would load
// with every start of the program though most runs never open those windows. They live in a
// module of their own (cp_loudnesscharts in the program folder), loaded the first time a chart
// view is made; this header is all that the rest of the program sees of it.
namespace speech {

// One drawn series of a loudness chart: its rows from row 1 on.
struct LoudnessSeries {
    QString name;
    QColor colour;
    std::vector<double> rows;
};

class LoudnessChartModule {
public:
    virtual ~LoudnessChartModule() = default;

    // A new chart view (a QChartView) of line series at `place` in `parent`, its legend below.
    virtual QWidget* createChartView(QWidget* parent, const QString& name, const QRect& place) = 0;
    // The chart of a view this module made.
    virtual QChart* chartOf(QWidget& view) = 0;
    // Shows the series on a view this module made (charts/loudnesschartview.h).
    virtual void showSeries(QWidget& view, int rowCount, const std::vector<LoudnessSeries>& series) = 0;
};

// The program's module, loaded on the first call and kept for the process; null when it does
// not load, which the log then says, with the reason, once, and `error`, when asked for, at
// every call.
LoudnessChartModule* programLoudnessCharts(QString* error = nullptr);

// A chart view of the module (by default the program's) at `place` in `parent`; without a
// module, a note in its place that says the chart cannot be drawn.
QWidget* makeLoudnessChart(QWidget* parent, const QString& name, const QRect& place);
QWidget* makeLoudnessChart(LoudnessChartModule* module, QWidget* parent, const QString& name, const QRect& place);
// Shows the series on such a view; nothing where the module does not load.
void showLoudnessChart(QWidget& view, int rowCount, const std::vector<LoudnessSeries>& series);

inline constexpr const char* LoudnessChartModuleName = "cp_loudnesscharts";
// What the log and the windows say before the reason where the module does not load.
inline constexpr const char* LoudnessChartsUnavailable =
    "The loudness charts cannot be drawn: their module is not available:";

}  // namespace speech

#define COURSEPLAYER_LOUDNESS_CHART_MODULE_IID "courseplayer.speech.LoudnessChartModule/1"
Q_DECLARE_INTERFACE(speech::LoudnessChartModule, COURSEPLAYER_LOUDNESS_CHART_MODULE_IID)
