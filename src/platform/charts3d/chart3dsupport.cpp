/*
 * Decides whether charts in depth can be drawn and hands out the module that draws them. The
 * platform name, an OpenGL context and the module are tested in that order, and the first failure
 * ends the search and becomes the logged reason.
 */
#include "platform/charts3d/chart3dsupport.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include "platform/charts3d/chart3dmodule.h"
#include "platform/logging.h"
#include "platform/runtime/programmodule.h"

namespace platform {
namespace {

bool drawsIntoMemoryOnly(const QString& platformName) {
    return platformName == u"offscreen" || platformName == u"minimal";
}

bool glContextCanBeMade() {
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    // The surface takes the format the context really got, as makeCurrent needs the two to be
    // compatible.
    surface.setFormat(context.format());
    surface.create();
    const bool usable = surface.isValid() && context.makeCurrent(&surface);
    if (usable)
        context.doneCurrent();
    return usable;
}

}  // namespace

Chart3DSupport::Chart3DSupport(Chart3DProbe probe) : probe_(std::move(probe)) {
}

bool Chart3DSupport::available() {
    // The optional is set after a failure too, so a false answer is neither probed nor logged
    // again.
    if (available_)
        return *available_;
    QString reason;
    // An empty reason means success. A probe function that was not supplied counts as a failure.
    if (drawsIntoMemoryOnly(probe_.platformName))
        reason = QStringLiteral("the %1 platform has no window to draw OpenGL in").arg(probe_.platformName);
    else if (!probe_.makeGLContext || !probe_.makeGLContext())
        reason = QStringLiteral("no OpenGL context can be made");
    else if (QString error; !probe_.loadModule || (module_ = probe_.loadModule(error)) == nullptr)
        reason = QStringLiteral("the module that draws them is not available: %1").arg(error);
    available_ = reason.isEmpty();
    if (!*available_)
        qCWarning(lcPlatform).noquote() << "three-dimensional charts are drawn in two dimensions:" << reason;
    return *available_;
}

Chart3DModule* Chart3DSupport::module() {
    // available() runs first because it is what fills module_.
    return available() ? module_ : nullptr;
}

Chart3DProbe systemChart3DProbe() {
    return {QGuiApplication::platformName(), glContextCanBeMade, [](QString& error) {
                return programModuleOf<Chart3DModule>(Chart3DModuleName, Chart3DModuleKind, lcPlatform,
                                                      "the module of charts in depth does not load:", &error);
            }};
}

Chart3DSupport& programChart3DSupport() {
    // The platform name is read on the first call, so the QGuiApplication must exist by then.
    static Chart3DSupport support(systemChart3DProbe());
    return support;
}

}  // namespace platform
