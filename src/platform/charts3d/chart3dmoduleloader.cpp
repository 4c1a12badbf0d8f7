/*
 * Loads a module by name through the shared loader, typed as Chart3DModule.
 */
#include "platform/charts3d/chart3dmodule.h"
#include "platform/runtime/programmodule.h"

namespace platform {

Chart3DModule* loadChart3DModule(const QString& name, QString& error) {
    return loadProgramModuleOf<Chart3DModule>(name, Chart3DModuleKind, error);
}

}  // namespace platform
