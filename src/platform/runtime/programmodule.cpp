#include "platform/runtime/programmodule.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace platform {

QObject* loadProgramModule(const QString& name, QString& error) {
    QPluginLoader loader(name);
    // A module it does not find leaves the loader without a file name, and its error says
    // nothing of what was looked for.
    if (loader.fileName().isEmpty()) {
        error = QStringLiteral("the module %1 is in none of the folders %2")
                    .arg(name, QCoreApplication::libraryPaths().join(QStringLiteral(", ")));
        return nullptr;
    }
    QObject* instance = loader.instance();
    if (instance == nullptr)
        error = loader.errorString();
    return instance;
}

}  // namespace platform
