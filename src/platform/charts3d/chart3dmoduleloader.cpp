#include "platform/charts3d/chart3dmodule.h"
#include "platform/runtime/programmodule.h"

namespace platform {

Chart3DModule* loadChart3DModule(const QString& name, QString& error) {
    return loadProgramModuleOf<Chart3DModule>(name, "module of charts in depth", error);
}

}  // namespace platform
