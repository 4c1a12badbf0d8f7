/*
 * The resolved path must name an existing regular file before it is opened, so a folder called
 * "Help.dll" gives nullptr too.
 */
#include "player/window/helplibrary.h"

#include <QFileInfo>

#include "core/paths/pathmanager.h"
#include "platform/files/winpath.h"
#include "platform/winlib/resourcelibrary.h"

namespace player {

std::shared_ptr<platform::ResourceLibrary> openHelpLibrary(const core::PathManager& paths) {
    const QString path = platform::resolvePath(paths.filePath(QStringLiteral("Help.dll")));
    return QFileInfo(path).isFile() ? platform::ResourceLibrary::open(path) : nullptr;
}

}  // namespace player
