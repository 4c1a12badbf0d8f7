#pragma once
#include <QString>
#include <QtPlugin>

#include "platform/charts/flatchart.h"

class QWidget;

// The flat charts (the progress report's, the pronunciation windows' loudness charts) are drawn
// on Qt Charts, whose library would load with every start of the program though most runs never
// show a chart. It lives in a module of its own (cp_charts in the program folder), loaded the
// first time a chart view is made; this header and flatchart.h are all that the rest of the
// program sees of it. The caller describes each chart as data; the module draws it.
namespace platform {

class FlatChartModule {
public:
    virtual ~FlatChartModule() = default;

    // A new chart view (a QChartView) in `parent`, antialiased, with square corners, showing
    // `chart` (one without series: the backdrop and legend place until the first chart).
    virtual QWidget* createView(QWidget* parent, const FlatChart& chart) = 0;
    // Draws `chart` on a view this module made, in place of what it showed
    // (module/flatchartdrawing.h).
    virtual void draw(QWidget& view, const FlatChart& chart) = 0;
};

// The program's module, loaded on the first call (from any thread) and kept for the process;
// null when it does not load, which the log then says, with the reason, once, and `error`, when
// asked for, at every call.
FlatChartModule* programFlatCharts(QString* error = nullptr);

inline constexpr const char* FlatChartModuleName = "cp_charts";

}  // namespace platform

#define COURSEPLAYER_FLAT_CHART_MODULE_IID "courseplayer.platform.FlatChartModule/1"
Q_DECLARE_INTERFACE(platform::FlatChartModule, COURSEPLAYER_FLAT_CHART_MODULE_IID)
