// The module that draws the pronunciation windows' loudness charts on Qt Charts
// (loudnesschartmodule.h).
#include <QChart>
#include <QChartView>
#include <QObject>

#include "speech/pronunciation/charts/loudnesschartview.h"
#include "speech/pronunciation/loudnesschartmodule.h"

namespace speech {

// Offers the loudness chart functions as a Qt plugin, so that callers work through the
// LoudnessChartModule interface and plain widgets. chartOf() and showSeries() cast the widget back
// without a check, so they must be given a view that createChartView() made. The moc include at
// the end is needed because this Q_OBJECT class is declared in a source file.
class LoudnessChartPlugin : public QObject, public LoudnessChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_LOUDNESS_CHART_MODULE_IID)
    Q_INTERFACES(speech::LoudnessChartModule)
public:
    QWidget* createChartView(QWidget* parent, const QString& name, const QRect& place) override {
        return makeLoudnessChartView(parent, name, place);
    }
    QChart* chartOf(QWidget& view) override { return static_cast<QChartView&>(view).chart(); }
    void showSeries(QWidget& view, int rowCount, const std::vector<LoudnessSeries>& series) override {
        showLoudnessSeries(static_cast<QChartView&>(view), rowCount, series);
    }
};

}  // namespace speech

#include "loudnesschartplugin.moc"
