#include "platform/runtime/programmodule.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace platform {

QObject* loadProgramModule(const QString& name, QString& error, QString* file) {
    QPluginLoader loader(name);
    // A module it does not find leaves the loader without a file name, and its error says
    // nothing of what was looked for.
    if (loader.fileName().isEmpty()) {
        error = QStringLiteral("the module %1 is in none of the folders %2")
                    .arg(name, QCoreApplication::libraryPaths().join(QStringLiteral(", ")));
        return nullptr;
    }
    if (file != nullptr)
        *file = loader.fileName();
    QObject* instance = loader.instance();
    if (instance == nullptr)
        error = QStringLiteral("the module %1 does not load: %2").arg(name, loader.errorString());
    return instance;
}

}  // namespace platform
