#pragma once
#include <QString>
#include <functional>
#include <optional>

// Whether this machine draws three-dimensional charts. They are drawn on OpenGL, in a window
// of the window system: where no OpenGL context can be made, or the platform draws into
// memory only (offscreen, minimal: Data Visualization crashes on its contexts there), the
// charts are drawn flat instead, and the log says so once.
namespace platform {

struct Chart3DProbe {
    QString platformName;                  // QGuiApplication::platformName()
    std::function<bool()> makeGLContext;   // whether an OpenGL context can be made and used
};

class Chart3DSupport {
public:
    explicit Chart3DSupport(Chart3DProbe probe);

    // Decided at the first question; the probe runs at most once.
    bool available();

private:
    Chart3DProbe probe_;
    std::optional<bool> available_;
};

// The probe of this process: its platform and a real OpenGL context made current on an
// offscreen surface.
Chart3DProbe systemChart3DProbe();

// The program's one answer, asked of the system's probe.
Chart3DSupport& programChart3DSupport();

}  // namespace platform
