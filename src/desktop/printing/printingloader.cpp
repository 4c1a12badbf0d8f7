/*
 * Reaches the printing module through the platform's module loader, so that callers see only the
 * Printing interface.
 */
#include "desktop/logging.h"
#include "desktop/printing/printing.h"
#include "platform/runtime/programmodule.h"

namespace desktop {

namespace {

constexpr const char* PrintingModuleKind = "printing module";

}  // namespace

Printing* programPrinting(QString* error) {
    return platform::programModuleOf<Printing>(PrintingModuleName, PrintingModuleKind, lcDesktop,
                                               PrintingUnavailable, error);
}

// Takes no log category: a failure is told only through `error`.
Printing* loadPrinting(const QString& name, QString& error) {
    return platform::loadProgramModuleOf<Printing>(name, PrintingModuleKind, error);
}

}  // namespace desktop
