#include "desktop/logging.h"
#include "desktop/printing/printing.h"
#include "platform/runtime/programmodule.h"

namespace desktop {

Printing* programPrinting() {
    static Printing* const printing = [] {
        QString error;
        auto* module = platform::loadProgramModuleOf<Printing>(QString::fromLatin1(PrintingModuleName),
                                                               "printing module", error);
        if (module == nullptr)
            qCWarning(lcDesktop).noquote() << "Nothing can be printed: the printing module is not available:" << error;
        return module;
    }();
    return printing;
}

}  // namespace desktop
