#include <QCoreApplication>
#include <QPluginLoader>

#include "platform/charts3d/chart3dmodule.h"

namespace platform {

Chart3DModule* loadChart3DModule(const QString& name, QString& error) {
    QPluginLoader loader(name);
    // A module it does not find leaves the loader without a file name, and its error says
    // nothing of what was looked for.
    if (loader.fileName().isEmpty()) {
        error = QStringLiteral("the module %1 is in none of the folders %2")
                    .arg(name, QCoreApplication::libraryPaths().join(QStringLiteral(", ")));
        return nullptr;
    }
    auto* module = qobject_cast<Chart3DModule*>(loader.instance());
    if (module == nullptr)
        error = loader.errorString();
    return module;
}

}  // namespace platform
