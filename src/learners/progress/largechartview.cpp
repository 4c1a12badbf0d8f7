/*
 * Keeps up to three pages in a stacked layout, a flat view made at construction and two graphs in
 * depth made on demand, and brings one to the front for each chart. present() picks the page,
 * draws on it and only then makes it current. A graph once made is kept and redrawn by later
 * calls.
 */
#include "learners/progress/largechartview.h"

#include <QStackedLayout>

#include "learners/progress/chartlook.h"
#include "learners/progress/progresschart3d.h"
#include "learners/progress/progresscharts.h"
#include "platform/charts3d/chart3dmodule.h"
#include "platform/charts3d/chart3dsupport.h"

namespace learners {

LargeChartView::LargeChartView(platform::Chart3DSupport& support, QWidget* parent)
    : QWidget(parent),
      support_(support),
      layout_(new QStackedLayout(this)),
      // The backdrop of every chart, from the start: a window may show before its first chart.
      flat_(makeProgressChartView(nullptr, chartBackdrop())) {
    layout_->setContentsMargins(0, 0, 0, 0);
    // The first widget added to an empty QStackedLayout becomes its current one, so shown() has
    // the flat view to return before present() has run.
    layout_->addWidget(flat_);
}

LargeChartView::~LargeChartView() = default;

QWidget* LargeChartView::shown() const {
    return layout_->currentWidget();
}

QWidget* LargeChartView::container(QWindow* graph) {
    QWidget* holder = QWidget::createWindowContainer(graph, this);
    layout_->addWidget(holder);
    return holder;
}

void LargeChartView::present(const ProgressChart& chart, ChartType type) {
    // Bars2D settles the choice without asking support_, and module() is dereferenced only where
    // available() was true.
    const bool inDepth = type != ChartType::Bars2D && support_.available();
    if (!inDepth) {
        drawProgressChart(*flat_, largeFlatChart(chart));
        layout_->setCurrentWidget(flat_);
        return;
    }
    platform::Chart3DModule& module = *support_.module();
    const platform::Chart3D drawn = chart3DOf(chart);
    if (type == ChartType::Area3D) {
        if (area3D_ == nullptr) {
            area3D_ = module.createAreaGraph();
            areaContainer_ = container(area3D_);
        }
        module.drawArea(*area3D_, drawn);
        layout_->setCurrentWidget(areaContainer_);
    } else {
        if (bars3D_ == nullptr) {
            bars3D_ = module.createBarsGraph();
            barsContainer_ = container(bars3D_);
        }
        module.drawBars(*bars3D_, drawn);
        layout_->setCurrentWidget(barsContainer_);
    }
}

}  // namespace learners
