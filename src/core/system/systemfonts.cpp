#include "core/system/systemfonts.h"

#include <QCursor>
#include <QGuiApplication>

#include "core/system/files.h"

namespace core {

int installPersianFont(const std::function<int(const QString& fontPath)>& loadProgramFont) {
    if (!loadProgramFont)
        return 0;
    const bool pointerSet = qGuiApp != nullptr;
    if (pointerSet)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int added = loadProgramFont(getWindowsFolder() + QStringLiteral("LnKoodak.TTF"));
    if (pointerSet)
        QGuiApplication::restoreOverrideCursor();
    return added;
}

}  // namespace core
