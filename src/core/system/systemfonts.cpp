/*
 * Loads one font file from the Windows folder, holding the arrow pointer until the load is done.
 */
#include "core/system/systemfonts.h"

#include "core/startup/startupreports.h"
#include "core/system/files.h"
#include "core/system/mousepointer.h"

namespace core {

int installPersianFont(platform::ProgramFonts& fonts) {
    const ArrowPointerScope arrow;
    return loadProgramFont(fonts, getWindowsFolder() + QStringLiteral("LnKoodak.TTF"));
}

}  // namespace core
