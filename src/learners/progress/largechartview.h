#pragma once
#include <QWidget>

#include "learners/progress/progressreport.h"

QT_BEGIN_NAMESPACE
class QStackedLayout;
class QWindow;
QT_END_NAMESPACE

namespace platform {
class Chart3DSupport;
}

namespace learners {

// The progress window's large chart (`MSChart1`): flat on Qt Charts (the program's module of
// flat charts, through progresscharts.h) for a view just opened, bars or an area in depth on Qt
// Data Visualization for the types in depth. Where the machine draws nothing in depth
// (Chart3DSupport), every type is drawn flat. The graphs in depth are OpenGL windows (Q3DBars,
// Q3DSurface) of the module of charts in depth, made the first time one is needed.
class LargeChartView : public QWidget {
    Q_OBJECT
public:
    LargeChartView(platform::Chart3DSupport& support, QWidget* parent = nullptr);
    ~LargeChartView() override;

    void present(const ProgressChart& chart, ChartType type);

    // The flat chart's view (a QChartView), or the note where the module of flat charts does not
    // load.
    QWidget* flatView() const { return flat_; }
    // The graphs in depth; none until one was shown.
    QWindow* bars3D() const { return bars3D_; }
    QWindow* area3D() const { return area3D_; }
    // The part of the view that shows now.
    QWidget* shown() const;

private:
    QWidget* container(QWindow* graph);

    platform::Chart3DSupport& support_;
    QStackedLayout* layout_;
    QWidget* flat_;  // the flat chart's view, or the note that it cannot be drawn
    QWindow* bars3D_ = nullptr;
    QWindow* area3D_ = nullptr;
    QWidget* barsContainer_ = nullptr;
    QWidget* areaContainer_ = nullptr;
};

}  // namespace learners
