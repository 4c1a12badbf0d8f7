#pragma once
#include <QString>
#include <functional>
#include <optional>

// Whether this machine draws three-dimensional charts. They are drawn on OpenGL, in a window
// of the window system, by the module of chart3dmodule.h: where no OpenGL context can be made,
// the platform draws into memory only (offscreen, minimal: Data Visualization crashes on its
// contexts there), or the module does not load, the charts are drawn flat instead, and the
// log says so once, with the reason.
namespace platform {

class Chart3DModule;

struct Chart3DProbe {
    QString platformName;                  // QGuiApplication::platformName()
    std::function<bool()> makeGLContext;   // whether an OpenGL context can be made and used
    // The module that draws the charts, loaded on the first question that gets this far;
    // null with the reason in `error` where it does not load.
    std::function<Chart3DModule*(QString& error)> loadModule;
};

class Chart3DSupport {
public:
    explicit Chart3DSupport(Chart3DProbe probe);

    // Decided at the first question; the probe runs at most once.
    bool available();
    // The module that draws them; null where they are not available.
    Chart3DModule* module();

private:
    Chart3DProbe probe_;
    std::optional<bool> available_;
    Chart3DModule* module_ = nullptr;
};

// The probe of this process: its platform, a real OpenGL context made current on an
// offscreen surface, and the program's module (Chart3DModuleName), loaded and kept as every
// module of the program is (platform/runtime/programmodule.h).
Chart3DProbe systemChart3DProbe();

// The program's one answer, asked of the system's probe.
Chart3DSupport& programChart3DSupport();

}  // namespace platform
