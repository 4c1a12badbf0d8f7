/*
 * Fetches the flat chart module through the shared program module code, supplying its name and the
 * words for the log.
 */
#include "platform/charts/flatchartmodule.h"
#include "platform/logging.h"
#include "platform/runtime/programmodule.h"

namespace platform {

FlatChartModule* programFlatCharts(QString* error) {
    return programModuleOf<FlatChartModule>(
        FlatChartModuleName, "module of flat charts", lcPlatform,
        "The flat charts cannot be drawn: their module is not available:", error);
}

}  // namespace platform
