#include "core/system/systemfonts.h"

#include <QCursor>
#include <QGuiApplication>

#include "core/startup/startupreports.h"
#include "core/system/files.h"

namespace core {

int installPersianFont(platform::ProgramFonts& fonts) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const int added = loadProgramFont(fonts, getWindowsFolder() + QStringLiteral("LnKoodak.TTF"));
    QGuiApplication::restoreOverrideCursor();
    return added;
}

}  // namespace core
