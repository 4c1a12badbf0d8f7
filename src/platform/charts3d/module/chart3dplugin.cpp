// The module that draws the charts in depth on Qt Data Visualization (chart3dmodule.h).
#include <QObject>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DSurface>

#include "platform/charts3d/chart3dmodule.h"
#include "platform/charts3d/module/chart3dview.h"

namespace platform {

// Joins the plain QWindow interface to the two graph types: Q3DBars for bars, Q3DSurface for
// areas. Callers thus need no Data Visualization headers.
class Chart3DPlugin : public QObject, public Chart3DModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_CHART3D_MODULE_IID)
    Q_INTERFACES(platform::Chart3DModule)
public:
    QWindow* createBarsGraph() override { return new Q3DBars; }
    QWindow* createAreaGraph() override { return new Q3DSurface; }
    // The cast is not checked at run time, so a window from createBarsGraph belongs here and one
    // from createAreaGraph in drawArea.
    void drawBars(QWindow& barsGraph, const Chart3D& chart) override {
        drawBars3D(static_cast<Q3DBars&>(barsGraph), chart);
    }
    void drawArea(QWindow& areaGraph, const Chart3D& chart) override {
        drawArea3D(static_cast<Q3DSurface&>(areaGraph), chart);
    }
};

}  // namespace platform

#include "chart3dplugin.moc"
