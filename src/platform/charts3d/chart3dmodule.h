#pragma once
#include <QString>
#include <QtPlugin>

#include "platform/charts3d/chart3d.h"

class QWindow;

// The charts in depth are drawn on Qt Data Visualization, whose libraries (with Qt Quick and
// QML under them) would cost every start of the program some milliseconds and megabytes
// though most runs never show such a chart. They live in a module of their own (cp_charts3d
// in the program folder), loaded the first time a chart in depth is asked for; this header is
// all that the rest of the program sees of it.
namespace platform {

class Chart3DModule {
public:
    virtual ~Chart3DModule() = default;

    // A new graph window for bars or for areas, owned by the caller (usually through the
    // widget container it is put in).
    virtual QWindow* createBarsGraph() = 0;
    virtual QWindow* createAreaGraph() = 0;

    // Draws the chart on a graph this module made for bars, or for areas (module/chart3dview.h).
    virtual void drawBars(QWindow& barsGraph, const Chart3D& chart) = 0;
    virtual void drawArea(QWindow& areaGraph, const Chart3D& chart) = 0;
};

// The module of that name (a file name without its "lib" and suffix), loaded from the
// application's library paths (the program folder among them); null when it is missing or
// broken, with the reason in `error`.
Chart3DModule* loadChart3DModule(const QString& name, QString& error);

// The program's module's name, and the words its loader names the kind with.
inline constexpr const char* Chart3DModuleName = "cp_charts3d";
inline constexpr const char* Chart3DModuleKind = "module of charts in depth";

}  // namespace platform

#define COURSEPLAYER_CHART3D_MODULE_IID "courseplayer.platform.Chart3DModule/1"
Q_DECLARE_INTERFACE(platform::Chart3DModule, COURSEPLAYER_CHART3D_MODULE_IID)
