#include "desktop/logging.h"
#include "desktop/printing/printing.h"
#include "platform/runtime/programmodule.h"

namespace desktop {

Printing* programPrinting() {
    return platform::programModuleOf<Printing>(PrintingModuleName, "printing module", lcDesktop,
                                               "Nothing can be printed: the printing module is not available:");
}

}  // namespace desktop
