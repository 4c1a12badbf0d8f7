// The module that draws the progress window's flat charts on Qt Charts (progresscharts.h).
#include <QChart>
#include <QChartView>
#include <QObject>

#include "learners/progress/charts/progresschartview.h"
#include "learners/progress/progresscharts.h"

namespace learners {

// Puts the Qt Charts drawing behind the ProgressChartsModule interface, so that callers handle
// plain QWidget pointers. The views passed in have to be ones that createChartView() made.
class ProgressChartsPlugin : public QObject, public ProgressChartsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_PROGRESS_CHARTS_MODULE_IID)
    Q_INTERFACES(learners::ProgressChartsModule)
public:
    QWidget* createChartView(QWidget* parent, const QColor& backdrop) override {
        // The parent owns the view and deletes it with itself.
        auto* view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        // Square corners let the backdrop fill the view up to its edges.
        view->chart()->setBackgroundRoundness(0);
        view->chart()->setBackgroundBrush(QBrush(backdrop));
        return view;
    }
    // The cast is unchecked: a widget of another class would be undefined behaviour.
    QChart* chartOf(QWidget& view) override { return static_cast<QChartView&>(view).chart(); }
    void presentLarge(QWidget& view, const ProgressChart& data) override { presentLargeChart(*chartOf(view), data); }
    void presentSmall(QWidget& view, const ProgressChart& data) override { presentSmallChart(*chartOf(view), data); }
};

}  // namespace learners

#include "progresschartsplugin.moc"
