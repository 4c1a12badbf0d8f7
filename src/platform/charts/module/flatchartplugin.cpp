// The module that draws the flat charts on Qt Charts (flatchartmodule.h).
#include <QChart>
#include <QChartView>
#include <QObject>

#include "platform/charts/flatchartmodule.h"
#include "platform/charts/module/flatchartdrawing.h"

namespace platform {

// Makes chart views and redraws them through the same drawFlatChart, so first and later pictures
// are built alike. The macros let Qt load the class as a plugin and find FlatChartModule in it by
// its IID.
class FlatChartPlugin : public QObject, public FlatChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_FLAT_CHART_MODULE_IID)
    Q_INTERFACES(platform::FlatChartModule)
public:
    QWidget* createView(QWidget* parent, const FlatChart& chart) override {
        auto* view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        view->chart()->setBackgroundRoundness(0);
        drawFlatChart(*view->chart(), chart);
        return view;
    }
    void draw(QWidget& view, const FlatChart& chart) override {
        // The cast is unchecked: `view` has to be one that createView returned.
        drawFlatChart(*static_cast<QChartView&>(view).chart(), chart);
    }
};

}  // namespace platform

#include "flatchartplugin.moc"
